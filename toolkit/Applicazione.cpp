#include "Applicazione.h"

#include "DriverFinestra.h"
#include "Gestore.h"
#include "Piattaforma.h"

Applicazione::Applicazione() : piattaforma_(Piattaforma::Crea()) {
    Piattaforma::Imposta(piattaforma_.get());
}

Applicazione::~Applicazione() {
    // The windows still open go before the toolkit under them.
    EliminaFinestreAperte();
    Piattaforma::Imposta(nullptr);
}

int Applicazione::Esegui() {
    const int esito = piattaforma_->Esegui();
    // After Fine, or with no window left: those still there go now.
    EliminaFinestreAperte();
    return esito;
}

std::filesystem::path Applicazione::Cartella() {
    return Piattaforma::Attiva().Cartella();
}

std::optional<std::uint64_t> Applicazione::SemeDato() {
    return Piattaforma::Attiva().SemeDato();
}

void Applicazione::Fine() {
    // No handler runs from here on, whatever the event loop still delivers.
    Gestore::fermo = true;
    Piattaforma::Attiva().Fine();
}
