#pragma once

#include "Colore.h"
#include "Disegno.h"

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The page the windows live in, as the web backend builds on it: elements, their places in CSS
// pixels, and the event handlers that call back into the program.
namespace Pagina {

using emscripten::val;

// A new element `tag` of class `classe` (none for nullptr), not yet in the page.
val Crea(const char *tag, const char *classe = nullptr);
// `#velmora`, which holds the windows.
val Radice();
// "12px": the twips as CSS pixels at 96 dots per inch.
std::string Px(int twips);
// Places `elemento` at (left, top) with size (width, height), in twips, in its container.
void Posiziona(val &elemento, int left, int top, int width, int height);
// "rgb(r, g, b)".
std::string Css(Colore colore);
// The CSS font: bold, in its family if it names one, else the window's own face, at its size.
std::string Font(const Carattere &carattere);

// What the page's events reach in the program. Each event handler passes its event to the
// receiver bound to the element it was added to. Testo, on a box's "input", reaches it as a
// key-down and a key-up where the key typing the text named no code of its own; on its
// "compositionstart", it begins a word that a composing keyboard sends whole at each key.
enum class Evento { Clic, TastoGiu, TastoSu, Tab, Annulla, Testo };
struct Ricevente {
    // `codice` is the key's code for the key events. `tab`, on Tab, is 1 for the focus to move on
    // (Tab without Ctrl or Alt), -1 back (with Shift); the page does not move the focus itself.
    virtual void Ricevi(Evento evento, int codice, int tab) = 0;

  protected:
    ~Ricevente() = default;
};
// A receiver that runs `azione` at its element's one event: a menu command's, a box button's, Esc.
struct Azione final : Ricevente {
    explicit Azione(std::function<void()> a) : azione(std::move(a)) {}
    void Ricevi(Evento, int, int) override { azione(); }
    const std::function<void()> azione;
};
// Binds `elemento` to `ricevente`, for the handlers added to it.
void Lega(val &elemento, Ricevente &ricevente);
// Passes `elemento`'s event `nome` (a DOM event type) on to its receiver as `evento`.
void Ascolta(val &elemento, const char *nome, Evento evento);
// A click in `finestra`, a window or a message box, moves the focus only onto an enabled box,
// button or picture box of a client area or a message box's button: elsewhere, the menu bar and
// the page behind a message box included, it leaves the focus where it is.
void FuocoComeSulDesktop(val &finestra);
// `menu`, the menu bar of `finestra`, opens from the keyboard with F10 or Alt alone, after the
// key has reached the control with the focus; its commands are run with the arrows and Enter,
// and Esc leaves it for where the focus was.
void MenuDaTastiera(val &finestra, val &menu);
// Puts `testo` alone in one of the page's two polite live regions, the children of `#annunci`,
// taking them in turn, for screen readers to say.
void Annuncia(std::string_view testo);
// Empties the live regions: a reader finds nothing there any more.
void Taci();
// Runs `funzione(argomento)` from the page's event loop, after the running handler returns.
void Dopo(void (*funzione)(void *), void *argomento);

} // namespace Pagina
