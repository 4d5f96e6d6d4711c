#pragma once

#include <string_view>

// A toolkit operation that failed: shows the report and ends the program, as the platform's
// own fatal errors do.
[[noreturn]] void ErroreFatale(std::string_view cosa);
