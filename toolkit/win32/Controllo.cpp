#include "Controllo.h"

#include "ControlloNativo.h"
#include "Unicode.h"

#include <windows.h>

void Controllo::ImpostaTesto(std::string_view testo) {
    if (nativo_->tipo == Tipo::Immagine || nativo_->tipo == Tipo::Linea ||
        nativo_->tipo == Tipo::Riquadro)
        return;
    const std::wstring nuovo = Unicode::Utf16(testo);
    // The same text again would still move a box's caret to the end.
    if (nativo_->Testo() == nuovo)
        return;
    SetWindowTextW(nativo_->hwnd, nuovo.c_str());
    nativo_->Ridisegna();
}

std::string Controllo::Testo() const {
    if (nativo_->tipo == Tipo::Immagine || nativo_->tipo == Tipo::Linea ||
        nativo_->tipo == Tipo::Riquadro)
        return {};
    return Unicode::Utf8(nativo_->Testo());
}

void Controllo::Abilita(bool abilitato) {
    // A control disabled with the focus would leave the window with none, and Tab dead: the
    // focus moves on along the tab order, as it does in the other toolkit.
    const bool conFuoco = !abilitato && GetFocus() == nativo_->hwnd;
    EnableWindow(nativo_->hwnd, abilitato);
    if (conFuoco)
        nativo_->finestra.Tab(nativo_->hwnd, false);
}

void Controllo::Mostra(bool visibile) {
    if (static_cast<bool>(GetWindowLongW(nativo_->hwnd, GWL_STYLE) & WS_VISIBLE) == visibile)
        return;
    ShowWindow(nativo_->hwnd, visibile ? SW_SHOWNA : SW_HIDE);
    nativo_->Ridisegna();
}

void Controllo::DaiFuoco() {
    SetFocus(nativo_->hwnd);
}

void Controllo::AdattaAlTesto() {
    if (nativo_->tipo != Tipo::Etichetta)
        return;
    nativo_->Ridisegna();
    nativo_->adatta = true;
    nativo_->Disponi();
    nativo_->Ridisegna();
}

void Controllo::ImpostaColore(std::uint32_t bbggrr) {
    if (nativo_->tipo != Tipo::Pulsante)
        return;
    nativo_->faccia = bbggrr;
    nativo_->Ridisegna();
}

void Controllo::AlClic(std::function<void()> gestore) {
    if (nativo_->tipo == Tipo::Pulsante)
        nativo_->clic = std::move(gestore);
}

void Controllo::AlTastoGiu(std::function<void(std::int16_t, std::int16_t)> gestore) {
    if (nativo_->tipo == Tipo::Casella)
        nativo_->tastoGiu = std::move(gestore);
}

void Controllo::AlTastoSu(std::function<void(std::int16_t, std::int16_t)> gestore) {
    if (nativo_->tipo == Tipo::Casella)
        nativo_->tastoSu = std::move(gestore);
}
