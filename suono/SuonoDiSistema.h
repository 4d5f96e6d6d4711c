#pragma once

#include "ServizioSuono.h"

#include <memory>

// The platform's own sound service, for the program; tests make theirs.
std::unique_ptr<ServizioSuono> CreaSuonoDiSistema();
