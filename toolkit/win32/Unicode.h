#pragma once

#include <string>
#include <string_view>

// The forms' UTF-8 texts and the Windows API's UTF-16 ones.
namespace Unicode {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

} // namespace Unicode
