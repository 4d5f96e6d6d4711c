#include "Applicazione.h"

#include "FinestraRegistro.h"
#include "Gestore.h"
#include "PiattaformaRegistro.h"

#include "AccessoDriver.h"

namespace {
PiattaformaRegistro piattaforma;
}

PiattaformaRegistro &PiattaformaRegistro::Di() {
    return piattaforma;
}

Applicazione::Applicazione() {
    Piattaforma::Imposta(&piattaforma);
}

Applicazione::~Applicazione() {
    EliminaFinestreAperte();
    Piattaforma::Imposta(nullptr);
}

int Applicazione::Esegui() {
    // What the event loop does once the running handler has returned: closed windows go.
    const std::vector<Finestra *> aperte = AccessoDriver::Aperte();
    for (Finestra *finestra : aperte)
        static_cast<FinestraRegistro &>(AccessoDriver::Di(*finestra)).Consegna();
    return 0;
}

std::filesystem::path Applicazione::Cartella() {
    return "/velmora";
}

void Applicazione::Fine() {
    Gestore::fermo = true;
    piattaforma.fine = true;
}
