#pragma once

#include "Colore.h"
#include "Controllo.h"
#include "Disegno.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DriverFinestra;

// A top-level window with a fixed client area given in twips, a background colour, an optional
// menu bar of plain commands, and the load and activation events of a form. Created with new;
// once closed, by Chiudi or by the window system, the toolkit deletes it after the running
// handler returns, and deletes those still open when the event loop ends.
class Finestra {
  public:
    explicit Finestra(const DisegnoFinestra &disegno);
    virtual ~Finestra();
    Finestra(const Finestra &) = delete;
    Finestra &operator=(const Finestra &) = delete;

    // Creates the design's controls in table order, so later ones lie above earlier ones, then
    // chains the tab order through `ordineTab`'s names ("Text1(3)", "BtFuori"). A name given
    // twice, a container that is no earlier picture box or a tab order naming no control is
    // a programming error: the program ends with a message naming the control.
    void Costruisci(const std::vector<VoceDisegno> &disegno,
                    const std::vector<std::string> &ordineTab);
    // The control of that name and element; a name not in the design is a programming error.
    Controllo Trova(const char *nome, int indice = -1) const;
    // Paints the client area in `colore`.
    void ImpostaColore(Colore colore);
    // Adds a top-level command to the menu bar; it runs `clic` directly when chosen.
    void AggiungiComando(const char *nome, const char *caption, std::function<void()> clic);
    // Loads the window on the first call (Caricamento), shows it without waiting, makes it the
    // active window and, the first time only, raises Attivazione.
    void Mostra();
    // Closes the window; the toolkit deletes it once the running handler has returned.
    void Chiudi();
    // Has screen readers say `testo` politely, after what they are saying; moves no focus and
    // shows nothing. Costs nothing when no assistive technology listens.
    void Annuncia(std::string_view testo);

    // The window is being loaded: before it is first shown.
    void AlCaricamento(std::function<void()> gestore);
    // The window became the program's active window after being shown by the program: once.
    // Returning from a message box or from another program is no activation.
    void AllAttivazione(std::function<void()> gestore);

  private:
    friend struct AccessoDriver;
    struct Stato;
    std::unique_ptr<Stato> stato_;
};
