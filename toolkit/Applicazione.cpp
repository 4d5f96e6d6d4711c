#include "Applicazione.h"

#include "Gestore.h"
#include "Piattaforma.h"

void Applicazione::Fine() {
    // No handler runs from here on, whatever the event loop still delivers.
    Gestore::fermo = true;
    Piattaforma::Attiva().Fine();
}
