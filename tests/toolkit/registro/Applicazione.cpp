#include "Applicazione.h"

#include "AccessoDriver.h"
#include "FinestraRegistro.h"
#include "PiattaformaRegistro.h"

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

// No event loop to run: the test gives the events itself. This does what the loop does once a
// handler has returned: the windows closed meanwhile go.
int Applicazione::Esegui() {
    const std::vector<Finestra *> aperte = AccessoDriver::Aperte();
    for (Finestra *finestra : aperte)
        static_cast<FinestraRegistro &>(AccessoDriver::Di(*finestra)).Consegna();
    return 0;
}

std::filesystem::path Applicazione::Cartella() {
    return "/velmora";
}
