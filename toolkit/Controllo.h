#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A handle on one control of a window: label, text box, graphical button, image box, picture
// box or line. Copies name the same control; the window owns the control and its events.
// Texts are UTF-8. An operation a kind does not have (text of a line) does nothing.
class Controllo {
  public:
    struct Nativo;         // the backend's control
    Controllo() = default; // names no control until a window's Trova gives it one
    explicit Controllo(Nativo *nativo) : nativo_(nativo) {}

    // Caption of a label or button, text of a text box. A label with an accessible name of
    // its own shows a value: screen readers hear the new caption as its description. Giving a
    // text box the text it already holds changes nothing (its caret stays where it is).
    void ImpostaTesto(std::string_view testo);
    std::string Testo() const;
    void Abilita(bool abilitato);
    void Mostra(bool visibile);
    // Gives the keyboard focus; the caller makes sure the control is visible and enabled.
    void DaiFuoco();
    // Widens a label to the right, keeping its place, so its whole caption shows on one line.
    void AdattaAlTesto();
    // The face colour of a button, as 0x00BBGGRR.
    void ImpostaColore(std::uint32_t bbggrr);

    // A click on a button.
    void AlClic(std::function<void()> gestore);
    // Key-down in a text box, before the key's character enters it; repeats while held.
    // Carries the element index and the Windows virtual-key code.
    void AlTastoGiu(std::function<void(std::int16_t indice, std::int16_t codice)> gestore);
    // Key-up in a text box, after its character entered it; a held key gives one key-up.
    void AlTastoSu(std::function<void(std::int16_t indice, std::int16_t codice)> gestore);

    Nativo *Nativo_() const { return nativo_; }

  private:
    Nativo *nativo_ = nullptr;
};
