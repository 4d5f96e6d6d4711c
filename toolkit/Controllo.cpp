#include "Controllo.h"

#include "VoceControllo.h"

namespace {

bool HaTesto(Tipo tipo) {
    return tipo == Tipo::Etichetta || tipo == Tipo::Casella || tipo == Tipo::Pulsante;
}

// Whether the control has the focus: only one that can take it is asked (a page's answer costs a
// call into the browser, and a round sets every control).
bool TieneIlFuoco(const Controllo::Voce &voce) {
    return voce.PrendeFuoco() && voce.driver->HaFuoco();
}

} // namespace

void Controllo::ImpostaTesto(std::string_view testo) {
    // The same text again would still move a box's caret to the end.
    if (HaTesto(voce_->tipo) && voce_->driver->Testo() != testo)
        voce_->driver->ImpostaTesto(testo);
}

std::string Controllo::Testo() const {
    return HaTesto(voce_->tipo) ? voce_->driver->Testo() : std::string();
}

void Controllo::Abilita(bool abilitato) {
    const bool lascia = !abilitato && TieneIlFuoco(*voce_);
    voce_->abilitato = abilitato;
    voce_->driver->Abilita(abilitato);
    if (lascia)
        voce_->finestra->Lasciato(*voce_);
}

void Controllo::Mostra(bool visibile) {
    const bool lascia = !visibile && TieneIlFuoco(*voce_);
    voce_->visibile = visibile;
    voce_->driver->Mostra(visibile);
    if (lascia)
        voce_->finestra->Lasciato(*voce_);
}

void Controllo::DaiFuoco() {
    voce_->finestra->Dato();
    voce_->driver->DaiFuoco();
}

void Controllo::AdattaAlTesto() {
    if (voce_->tipo == Tipo::Etichetta)
        voce_->driver->AdattaAlTesto();
}

void Controllo::ImpostaColore(Colore colore) {
    if (voce_->tipo == Tipo::Pulsante)
        voce_->driver->ImpostaColore(colore);
}

void Controllo::AlClic(std::function<void()> gestore) {
    if (voce_->tipo == Tipo::Pulsante)
        voce_->clic = std::move(gestore);
}

void Controllo::AlTastoGiu(std::function<void(std::int16_t, Tasto)> gestore) {
    if (voce_->tipo == Tipo::Casella)
        voce_->tastoGiu = std::move(gestore);
}

void Controllo::AlTastoSu(std::function<void(std::int16_t, Tasto)> gestore) {
    if (voce_->tipo == Tipo::Casella)
        voce_->tastoSu = std::move(gestore);
}
