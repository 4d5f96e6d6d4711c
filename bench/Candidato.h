#pragma once

#include "ServizioSuono.h"

#include <memory>

// The sound service a candidate's build measures; each candidate's source defines it.
std::unique_ptr<ServizioSuono> CreaCandidato();
