/*
 * Carries out a control's operations on the native window behind nativo_, whose tipo decides which
 * of them apply. Where a method checks the type, a mismatch returns with no effect, or with empty
 * text. Text is converted to UTF-16 for Windows and back to UTF-8, while event handlers are only
 * stored here.
 */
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
    if (Unicode::Utf16(Testo()) == nuovo)
        return;
    SetWindowTextW(nativo_->hwnd, nuovo.c_str());
    nativo_->Ridisegna();
}

std::string Controllo::Testo() const {
    if (nativo_->tipo == Tipo::Immagine || nativo_->tipo == Tipo::Linea ||
        nativo_->tipo == Tipo::Riquadro)
        return {};
    // The extra place holds the terminator GetWindowTextW writes; its return value leaves that
    // out, so "Ciao" takes 5 places and is cut to 4.
    std::wstring testo(static_cast<std::size_t>(GetWindowTextLengthW(nativo_->hwnd)) + 1, L'\0');
    testo.resize(static_cast<std::size_t>(
        GetWindowTextW(nativo_->hwnd, testo.data(), static_cast<int>(testo.size()))));
    return Unicode::Utf8(testo);
}

void Controllo::Abilita(bool abilitato) {
    EnableWindow(nativo_->hwnd, abilitato);
}

void Controllo::Mostra(bool visibile) {
    // Tests the control's own style bit: IsWindowVisible would also answer false while a parent is
    // hidden.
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

// Keeps one handler per button: a later call replaces it, and an empty function clears it.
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
