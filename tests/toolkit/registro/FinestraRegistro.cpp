/*
 * Stores a window's controls and menu commands, and turns a test's calls into the events a user
 * would cause. Each control is created with the window's focus record, so the window knows the
 * holder without asking them. Closing only sets a flag, which Consegna later reports.
 */
#include "FinestraRegistro.h"

#include <algorithm>
#include <stdexcept>

FinestraRegistro::FinestraRegistro(const DisegnoFinestra &disegnoFinestra, EventiFinestra &eventi)
    : disegno(disegnoFinestra), eventi_(eventi) {}

DriverControllo &FinestraRegistro::CreaControllo(const VoceDisegno &voce, DriverControllo *,
                                                 EventiControllo &eventi) {
    return *controlli_.emplace_back(std::make_unique<ControlloRegistro>(fuoco_, voce, eventi));
}

void FinestraRegistro::AggiungiComando(const char *nome, const char *caption, std::size_t numero) {
    // A command's number is its position in comandi_, which Scegli hands back, so numbers must
    // arrive as 0, 1, 2 without gaps.
    if (numero != comandi_.size())
        throw std::logic_error("menu commands numbered out of order");
    comandi_.push_back({nome, caption});
}

void FinestraRegistro::Scegli(const std::string &nome) {
    const auto comando = std::find_if(comandi_.begin(), comandi_.end(),
                                      [&nome](const Comando &c) { return c.nome == nome; });
    if (comando == comandi_.end())
        throw std::logic_error("no menu command " + nome);
    eventi_.Comando(static_cast<std::size_t>(comando - comandi_.begin()));
}

ControlloRegistro &FinestraRegistro::Controllo(const std::string &nome) const {
    for (const auto &controllo : controlli_)
        if (NomeControllo(controllo->voce.nome, controllo->voce.indice) == nome)
            return *controllo;
    throw std::logic_error("no control " + nome);
}

void FinestraRegistro::DaiFuoco(ControlloRegistro *controllo) {
    if (controllo)
        controllo->DaiFuoco();
    else
        fuoco_.dove = nullptr;
}

void FinestraRegistro::Tab(bool indietro) {
    if (fuoco_.dove)
        fuoco_.dove->Premi(Tasto::Tab, true);
    eventi_.Tab(indietro);
    // Read again because the handlers may have moved the focus: the release goes to the new
    // holder, or nowhere if there is none.
    if (fuoco_.dove)
        fuoco_.dove->Premi(Tasto::Tab, false);
}

void FinestraRegistro::Consegna() {
    if (chiusa_)
        eventi_.Chiusa();
}
