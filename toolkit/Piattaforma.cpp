/*
 * Shares one backend pointer, never deleted here.
 */
#include "Piattaforma.h"

namespace {
Piattaforma *attiva = nullptr;
}

Piattaforma &Piattaforma::Attiva() {
    // Needs a prior Imposta with a non-null pointer.
    return *attiva;
}

void Piattaforma::Imposta(Piattaforma *piattaforma) {
    attiva = piattaforma;
}
