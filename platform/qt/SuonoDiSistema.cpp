/*
 * Builds the SDL-backed sound service, which the caller then owns.
 */
#include "SuonoDiSistema.h"

#include "SuonoSdl.h"

std::unique_ptr<ServizioSuono> CreaSuonoDiSistema() {
    return std::make_unique<SuonoSdl>();
}
