#include "Controllo.h"

#include "FuocoFinestra.h"
#include "VoceControllo.h"

namespace {

bool HaTesto(Tipo tipo) {
    return tipo == Tipo::Etichetta || tipo == Tipo::Casella || tipo == Tipo::Pulsante;
}

// Whether the control has the focus: only one that can take it is asked (a page's answer costs a
// call into the browser, and a round sets every control).
bool TieneIlFuoco(const VoceControllo &voce) {
    return voce.PrendeFuoco() && voce.driver->HaFuoco();
}

// Sets the record's `stato` to `valore`, and the control's through `operazione`; disabled or
// hidden with the focus, the control hands it to its window to move on.
void Cambia(VoceControllo &voce, bool VoceControllo::*stato, bool valore,
            void (DriverControllo::*operazione)(bool)) {
    const bool lascia = !valore && TieneIlFuoco(voce);
    voce.*stato = valore;
    (voce.driver->*operazione)(valore);
    if (lascia)
        voce.fuoco->Lasciato(voce);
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
    Cambia(*voce_, &VoceControllo::abilitato, abilitato, &DriverControllo::Abilita);
}

void Controllo::Mostra(bool visibile) {
    Cambia(*voce_, &VoceControllo::visibile, visibile, &DriverControllo::Mostra);
}

void Controllo::DaiFuoco() {
    voce_->fuoco->Dato();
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
