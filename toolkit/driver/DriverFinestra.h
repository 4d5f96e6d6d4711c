#pragma once

#include "DriverControllo.h"

#include <cstddef>
#include <string_view>

struct Colore;
struct DisegnoFinestra;
struct VoceDisegno;

// What a window's events reach: its menu's handlers, and the toolkit that deletes it.
struct EventiFinestra {
    // The menu command added `numero`-th, from 0, was chosen; chosen from the keyboard, the
    // focus is back on the control the menu bar took it from.
    virtual void Comando(std::size_t numero) = 0;
    // Tab, or Shift+Tab (`indietro`), was pressed, after the control with the focus, if any,
    // reported its key-down: the toolkit moves the focus along the tab order from the control
    // that has it (HaFuoco) now.
    virtual void Tab(bool indietro) = 0;
    // The window is gone, closed by the program or by the window system; called from the event
    // loop, never inside a handler. The toolkit deletes the window's driver here.
    virtual void Chiusa() = 0;

  protected:
    ~EventiFinestra() = default;
};

// One window as a backend shows it, with the controls it creates and owns.
class DriverFinestra {
  public:
    virtual ~DriverFinestra() = default;
    // Creates the control of design row `voce` in `contenitore`, a picture box of this window,
    // or in the client area when that is nullptr; it lies above those created before.
    virtual DriverControllo &CreaControllo(const VoceDisegno &voce, DriverControllo *contenitore,
                                           EventiControllo &eventi) = 0;
    virtual void ImpostaColore(Colore colore) = 0;
    // Adds the `numero`-th command, from 0, to the menu bar.
    virtual void AggiungiComando(const char *nome, const char *caption, std::size_t numero) = 0;
    // The load handler has run: the window takes its final size.
    virtual void Caricata() = 0;
    // Shows the window and makes it the active one.
    virtual void Mostra() = 0;
    // Closes the window once the running handler has returned; Chiusa follows.
    virtual void Chiudi() = 0;
    // Hands `testo` to the screen readers as a polite announcement, the same text twice in a row
    // included; it moves no focus and shows nothing.
    virtual void Annuncia(std::string_view testo) = 0;
};

// Deletes every window still open, as the event loop ends.
void EliminaFinestreAperte();
