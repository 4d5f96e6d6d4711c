// The libcanberra candidate: the service the game ships.
#include "Candidato.h"
#include "SuonoInSottofondo.h"
#include "UscitaCanberra.h"

std::unique_ptr<ServizioSuono> CreaCandidato() {
    return std::make_unique<SuonoInSottofondo>(UscitaCanberra::Apri,
                                               SuonoInSottofondo::AttesaAvvio);
}
