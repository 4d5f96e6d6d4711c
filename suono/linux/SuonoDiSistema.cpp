/*
 * Builds the sound service that plays through libcanberra.
 */
#include "SuonoDiSistema.h"

#include "SuonoInSottofondo.h"
#include "UscitaCanberra.h"

std::unique_ptr<ServizioSuono> CreaSuonoDiSistema() {
    // Apri is passed uncalled, because opening the output is slow.
    return std::make_unique<SuonoInSottofondo>(UscitaCanberra::Apri,
                                               SuonoInSottofondo::AttesaAvvio);
}
