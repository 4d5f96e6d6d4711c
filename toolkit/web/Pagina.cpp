#include "Pagina.h"

#include "Tasto.h"
#include "Twips.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdint>

extern "C" EMSCRIPTEN_KEEPALIVE void velmora_evento(Pagina::Ricevente *ricevente, int evento,
                                                    int codice, int tab) {
    ricevente->Ricevi(static_cast<Pagina::Evento>(evento), codice, tab);
}

// The code of the key that types the character `carattere`, for a box's text typed with no key;
// a character no Italian key types, from another keyboard, stands for itself.
extern "C" EMSCRIPTEN_KEEPALIVE int velmora_tasto(int carattere) {
    const int codice = Tasto::DelCarattere(static_cast<char32_t>(carattere)).codice;
    return codice ? codice : carattere;
}

// The page's handler of each Pagina::Evento, on Module for Ascolta to find: it passes the event
// to the receiver bound to the element it was added to.
EM_JS(void, velmora_gestori, (), {
    // `codice`, if given, stands for the event's own key code.
    const passa = function(evento, tipo, tab, codice) {
        _velmora_evento(evento.currentTarget.velmora, tipo, codice || evento.keyCode || 0, tab);
    };
    // The key typing `testo`'s last character, in `box`: pressed (the box's key-down, which
    // empties it), the character then alone in the box, and let go (its key-up, judged).
    const digita = function(box, testo, giu, su) {
        const codice = _velmora_tasto(testo.charCodeAt(testo.length - 1));
        if (giu)
            _velmora_evento(box.velmora, 1, codice, 0);
        box.value = testo.slice(-1);
        if (su)
            _velmora_evento(box.velmora, 2, codice, 0);
    };
    // The page's own digit keys type through this, as the key of their digit.
    Module.velmoraDigita = digita;
    Module.velmoraGestori = [
        function(evento) { passa(evento, 0, 0); },
        // A box's key-down and key-up: it remembers whether its last key-down named its key, and
        // then the key-up is judged. An on-screen keyboard often names none (key code 229) or
        // sends its text alone: the key typing the text's last character is then judged as the
        // text arrives (the last handler), after the key-down that empties the box if none came.
        function(evento) {
            evento.currentTarget.velmoraTasto =
                evento.keyCode == 229 ? "senza codice" : "con codice";
            passa(evento, 1, 0);
        },
        function(evento) {
            if (evento.keyCode == 229)
                return;
            evento.currentTarget.velmoraTasto = null;
            passa(evento, 2, 0);
        },
        // Tab without Ctrl or Alt, as it leaves any control (a box has reported its key-down by
        // then): the program's to handle, since the page's own order would leave the window.
        function(evento) {
            if (evento.key != "Tab" || evento.ctrlKey || evento.altKey || evento.defaultPrevented)
                return;
            evento.preventDefault();
            passa(evento, 3, evento.shiftKey ? -1 : 1);
        },
        function(evento) {
            // The box answers and goes itself: Esc would otherwise close it unanswered.
            evento.preventDefault();
            passa(evento, 4, 0);
        },
        // A box's text typed with no key, and the start of a composition. A keyboard that
        // composes words sends the whole word so far at each key ("3", then "32") and commits it
        // at the end: each key types the word's last character, and the commit of the word typed
        // so far types nothing again.
        function(evento) {
            const box = evento.currentTarget;
            const tasto = box.velmoraTasto;
            if (evento.type == "compositionstart" || tasto == "con codice" || !evento.data) {
                box.velmoraParola = null;
                return;
            }
            box.velmoraTasto = null;
            const giaScritta = evento.data == box.velmoraParola;
            const parola = evento.isComposing || evento.inputType.includes("Composition");
            box.velmoraParola = parola && !giaScritta ? evento.data : null;
            if (giaScritta)
                box.value = evento.data.slice(-1);
            else
                digita(box, evento.data, !tasto, true);
        },
    ];
    // A press on what a click gives no focus on the desktop (a label, a picture, a disabled
    // control, the window's background, the menu bar, a message box's own face or the page
    // dimmed behind it) leaves the focus where it is; so does one on the meadow or a lamb in
    // it, which a child touches to count while the answer box stays open.
    Module.velmoraSenzaFuoco = function(evento) {
        if (!evento.target.closest(".area input:enabled, .area button:enabled, dialog button"))
            evento.preventDefault();
    };
    // The menu bar from the keyboard, as on the desktop: F10, or Alt pressed and let go alone,
    // opens it once the key has reached the box as any key does (on the window's key-ups).
    Module.velmoraApriMenu = function(evento) {
        const sezione = evento.currentTarget;
        const voce = sezione.querySelector(".menu [role=menuitem]");
        if (evento.type == "keydown") {
            sezione.velmoraAltSolo = evento.key == "Alt";
            // The browser's own menu would take F10.
            if (evento.keyCode == 121)
                evento.preventDefault();
        } else if (voce && !voce.parentNode.contains(document.activeElement) &&
                   (evento.keyCode == 121 || (evento.key == "Alt" && sezione.velmoraAltSolo))) {
            evento.preventDefault();
            voce.parentNode.velmoraRitorno = document.activeElement;
            voce.focus();
        }
    };
    // In the open menu bar (its key-downs): Left and Right move along it, Enter or Space runs a
    // command from where the focus was, and Esc, Tab, F10 or Alt go back there.
    Module.velmoraNelMenu = function(evento) {
        const menu = evento.currentTarget;
        const voci = Array.from(menu.querySelectorAll("[role=menuitem]"));
        const qui = voci.indexOf(document.activeElement);
        const torna = function() {
            const ritorno = menu.velmoraRitorno;
            if (ritorno && ritorno.isConnected)
                ritorno.focus();
            else
                document.activeElement.blur();
        };
        if (qui < 0)
            return;
        if (evento.key == "ArrowRight" || evento.key == "ArrowLeft") {
            const passo = evento.key == "ArrowRight" ? 1 : voci.length - 1;
            voci[(qui + passo) % voci.length].focus();
        } else if (evento.key == "Enter" || evento.key == " ") {
            torna();
            voci[qui].click();
        } else if ("Escape Tab F10 Alt".split(" ").includes(evento.key)) {
            torna();
        } else {
            return;
        }
        evento.preventDefault();
        evento.stopPropagation();
    };
});

namespace Pagina {

val Crea(const char *tag, const char *classe) {
    val elemento = val::global("document").call<val>("createElement", std::string(tag));
    if (classe)
        elemento.set("className", std::string(classe));
    return elemento;
}

val Radice() {
    return val::global("document").call<val>("getElementById", std::string("velmora"));
}

std::string Px(int twips) {
    return std::to_string(Twips::Pixel(twips)) + "px";
}

void Posiziona(val &elemento, int left, int top, int width, int height) {
    val stile = elemento["style"];
    stile.set("left", Px(left));
    stile.set("top", Px(top));
    stile.set("width", Px(width));
    stile.set("height", Px(height));
}

std::string Css(Colore colore) {
    return "rgb(" + std::to_string(colore.rosso) + ", " + std::to_string(colore.verde) + ", " +
           std::to_string(colore.blu) + ")";
}

std::string Font(const Carattere &carattere) {
    // The window's own face is the wide sans serif of the desktops, whose letters keep a column
    // header's FUORI clear of the line before it, as Qt's does.
    const std::string famiglia = carattere.famiglia
                                     ? "\"" + std::string(carattere.famiglia) + "\", sans-serif"
                                     : std::string("Verdana, \"DejaVu Sans\", sans-serif");
    return "bold " + std::to_string(carattere.punti) + "pt " + famiglia;
}

void Lega(val &elemento, Ricevente &ricevente) {
    elemento.set("velmora", reinterpret_cast<std::uintptr_t>(&ricevente));
}

namespace {

// The handlers on Module, made the first time one is asked for.
val Gestore(const char *nome) {
    static const bool pronti = (velmora_gestori(), true);
    (void)pronti;
    return val::module_property(nome);
}

val Annunci() {
    return val::global("document").call<val>("getElementById", std::string("annunci"));
}

} // namespace

void Ascolta(val &elemento, const char *nome, Evento evento) {
    elemento.call<void>("addEventListener", std::string(nome),
                        Gestore("velmoraGestori")[static_cast<int>(evento)]);
}

void FuocoComeSulDesktop(val &finestra) {
    finestra.call<void>("addEventListener", std::string("mousedown"), Gestore("velmoraSenzaFuoco"));
}

void MenuDaTastiera(val &finestra, val &menu) {
    for (const char *evento : {"keydown", "keyup"})
        finestra.call<void>("addEventListener", std::string(evento), Gestore("velmoraApriMenu"));
    menu.call<void>("addEventListener", std::string("keydown"), Gestore("velmoraNelMenu"));
}

void Annuncia(std::string_view testo) {
    // The text goes into the region emptied last time, and the other is emptied: a reader is
    // told of text appearing where there was none. In the second region it ends in a no-break
    // space, which is not heard: Orca drops a live text equal to the last one it was told, so the
    // same announcement twice in a row reaches it as two texts.
    static int prossima = 0;
    val regioni = Annunci()["children"];
    regioni[prossima].set("textContent", std::string(testo) + (prossima ? "\u00A0" : ""));
    regioni[1 - prossima].set("textContent", std::string());
    prossima = 1 - prossima;
}

void Taci() {
    val regioni = Annunci()["children"];
    for (int i = 0; i < regioni["length"].as<int>(); ++i)
        regioni[i].set("textContent", std::string());
}

void Dopo(void (*funzione)(void *), void *argomento) {
    emscripten_set_timeout(funzione, 0, argomento);
}

} // namespace Pagina
