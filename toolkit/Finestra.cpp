#include "Finestra.h"

#include "AccessoDriver.h"
#include "FuocoFinestra.h"
#include "Gestore.h"
#include "Piattaforma.h"
#include "VoceControllo.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace {

// The windows not yet deleted, oldest first.
std::vector<Finestra *> &Aperte() {
    static std::vector<Finestra *> aperte;
    return aperte;
}

[[noreturn]] void Errore(const std::string &cosa) {
    Piattaforma::Attiva().ErroreFatale(cosa);
    // The compiler cannot see that a call through the interface does not return.
    std::abort();
}

} // namespace

struct Finestra::Stato final : EventiFinestra {
    Stato(Finestra &proprietaria, const DisegnoFinestra &disegno)
        : finestra(proprietaria), driver(Piattaforma::Attiva().CreaFinestra(disegno, *this)) {}

    void Comando(std::size_t numero) override { Gestore::Chiama(comandi.at(numero)); }
    void Chiusa() override { delete &finestra; }
    void Tab(bool indietro) override {
        // Once the program is ending the focus stays where it is, as no handler runs.
        if (Gestore::fermo)
            return;
        VoceControllo *voce = fuoco.ConFuoco();
        fuoco.Sposta(voce, indietro);
        // Once the focus has gone, Tab's release reaches the control that took it, never this
        // box, which reports it now: each key-down a box reports has its key-up there.
        if (voce && voce->tipo == Tipo::Casella && !voce->driver->HaFuoco())
            voce->TastoSu(Tasto::Tab);
    }

    Finestra &finestra;
    std::map<std::string, std::unique_ptr<VoceControllo>, std::less<>> controlli;
    std::vector<std::function<void()>> comandi;
    FuocoFinestra fuoco;
    std::function<void()> alCaricamento;
    std::function<void()> allAttivazione;
    bool caricata = false;
    bool attivata = false;
    // Last, so it goes first: its controls report to the records above.
    std::unique_ptr<DriverFinestra> driver;
};

Finestra::Finestra(const DisegnoFinestra &disegno)
    : stato_(std::make_unique<Stato>(*this, disegno)) {
    Aperte().push_back(this);
}

Finestra::~Finestra() {
    std::erase(Aperte(), this);
}

void Finestra::Costruisci(const std::vector<VoceDisegno> &disegno,
                          const std::vector<std::string> &ordineTab) {
    Stato &s = *stato_;
    // The whole table is checked before any control is made.
    std::map<std::string, Tipo, std::less<>> nuovi;
    const auto tipoDi = [&](std::string_view nome) -> std::optional<Tipo> {
        if (const auto c = s.controlli.find(nome); c != s.controlli.end())
            return c->second->tipo;
        if (const auto c = nuovi.find(nome); c != nuovi.end())
            return c->second;
        return std::nullopt;
    };
    for (const VoceDisegno &voce : disegno) {
        const std::string nome = NomeControllo(voce.nome, voce.indice);
        if (tipoDi(nome))
            Errore("the control " + nome + " is in the window's design twice");
        if (voce.contenitore && tipoDi(voce.contenitore) != Tipo::Riquadro)
            Errore("the control " + nome + " lies in " + voce.contenitore +
                   ", which is no picture box before it in the window's design");
        nuovi.emplace(nome, voce.tipo);
    }
    for (const std::string &nome : ordineTab)
        if (!tipoDi(nome))
            Errore("the tab order names " + nome + ", which is not in the window's design");

    for (const VoceDisegno &voce : disegno) {
        auto record =
            std::make_unique<VoceControllo>(voce.tipo, static_cast<std::int16_t>(voce.indice));
        record->contenitore =
            voce.contenitore ? s.controlli.find(voce.contenitore)->second.get() : nullptr;
        record->driver = &s.driver->CreaControllo(
            voce, record->contenitore ? record->contenitore->driver : nullptr, *record);
        record->fuoco = &s.fuoco;
        s.controlli.emplace(NomeControllo(voce.nome, voce.indice), std::move(record));
    }
    for (const std::string &nome : ordineTab)
        s.fuoco.ordine.push_back(s.controlli.find(nome)->second.get());
}

Controllo Finestra::Trova(const char *nome, int indice) const {
    const auto trovato = stato_->controlli.find(NomeControllo(nome, indice));
    if (trovato == stato_->controlli.end())
        Errore("no control " + NomeControllo(nome, indice) + " in the window's design");
    return Controllo(trovato->second.get());
}

void Finestra::ImpostaColore(Colore colore) {
    stato_->driver->ImpostaColore(colore);
}

void Finestra::AggiungiComando(const char *nome, const char *caption, std::function<void()> clic) {
    stato_->comandi.push_back(std::move(clic));
    stato_->driver->AggiungiComando(nome, caption, stato_->comandi.size() - 1);
}

void Finestra::Mostra() {
    Stato &s = *stato_;
    if (!s.caricata) {
        s.caricata = true;
        Gestore::Chiama(s.alCaricamento);
        s.driver->Caricata();
    }
    s.driver->Mostra();
    // Activation is raised here, once, rather than on the window system's own activation:
    // that comes again whenever a message box closes or the user comes back from another
    // program, and never at all where no window manager hands out the focus.
    if (!s.attivata) {
        s.attivata = true;
        // As in a dialog, the first control that can take the focus has it, unless the load
        // handler gave it to one.
        if (!s.fuoco.dato)
            s.fuoco.Sposta(nullptr, false);
        Gestore::Chiama(s.allAttivazione);
    }
}

void Finestra::Chiudi() {
    stato_->driver->Chiudi();
}

void Finestra::Annuncia(std::string_view testo) {
    stato_->driver->Annuncia(testo);
}

void Finestra::AlCaricamento(std::function<void()> gestore) {
    stato_->alCaricamento = std::move(gestore);
}

void Finestra::AllAttivazione(std::function<void()> gestore) {
    stato_->allAttivazione = std::move(gestore);
}

void EliminaFinestreAperte() {
    while (!Aperte().empty())
        delete Aperte().back();
}

DriverFinestra &AccessoDriver::Di(const Finestra &finestra) {
    return *finestra.stato_->driver;
}

DriverControllo &AccessoDriver::Di(const Controllo &controllo) {
    return *controllo.voce_->driver;
}

const std::vector<Finestra *> &AccessoDriver::Aperte() {
    return ::Aperte();
}

std::function<void()> AccessoDriver::RitornoDelFuoco(const Finestra &finestra) {
    return [aperta = &finestra, voce = finestra.stato_->fuoco.ConFuoco()] {
        // A window closed meanwhile has no control left to take it.
        if (voce && std::find(::Aperte().begin(), ::Aperte().end(), aperta) != ::Aperte().end() &&
            voce->PrendeFuoco())
            Controllo(voce).DaiFuoco();
    };
}
