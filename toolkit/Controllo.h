#pragma once

#include "Colore.h"
#include "Tasto.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct VoceControllo; // the window's record of the control

// A handle on one control of a window: label, text box, graphical button, image box, picture
// box or line. Copies name the same control; the window owns the control and its events.
// Texts are UTF-8. An operation a kind does not have (text of a line) does nothing.
class Controllo {
  public:
    Controllo() = default; // names no control until a window's Trova gives it one

    // Caption of a label or button, text of a text box. A label with an accessible name of
    // its own shows a value: screen readers hear the new caption as its description. Giving a
    // control the text it already holds changes nothing (a box's caret stays where it is).
    void ImpostaTesto(std::string_view testo);
    std::string Testo() const;
    // Disabled or hidden, the control with the focus keeps it until the running handler returns;
    // then, unless the handler gave it to another control, it goes on along the tab order, past
    // a picture box while another control can take it. So the focus goes straight from a judged
    // box to the box the answer opened, or to the button it enabled.
    void Abilita(bool abilitato);
    void Mostra(bool visibile);
    // Gives the keyboard focus; the caller makes sure the control is visible and enabled.
    void DaiFuoco();
    // Widens a label to the right, keeping its place, so its whole caption shows on one line.
    void AdattaAlTesto();
    // The face colour of a button.
    void ImpostaColore(Colore colore);

    // A click on a button.
    void AlClic(std::function<void()> gestore);
    // Key-down in a text box, before the key's character enters it; repeats while held.
    // Carries the element index and the key.
    void AlTastoGiu(std::function<void(std::int16_t indice, Tasto tasto)> gestore);
    // Key-up in a text box, after its character entered it; a held key gives one key-up.
    void AlTastoSu(std::function<void(std::int16_t indice, Tasto tasto)> gestore);

  private:
    friend class Finestra;
    friend struct AccessoDriver;
    explicit Controllo(VoceControllo *voce) : voce_(voce) {}

    VoceControllo *voce_ = nullptr;
};
