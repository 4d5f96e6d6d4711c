/*
 * Builds the Web Audio service, whose constructor installs the page's gesture listeners.
 */
#include "SuonoDiSistema.h"

#include "SuonoWeb.h"

std::unique_ptr<ServizioSuono> CreaSuonoDiSistema() {
    return std::make_unique<SuonoWeb>();
}
