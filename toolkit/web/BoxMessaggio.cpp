#include "BoxMessaggio.h"

#include <string>

using emscripten::val;
using Messaggio::Risposta;

BoxMessaggio::BoxMessaggio(Messaggio::Seguito poi)
    : dialogo_(Pagina::Crea("dialog", "messaggio")), poi_(std::move(poi)) {}

void BoxMessaggio::Apri(const ContenutoBox &contenuto, Messaggio::Seguito poi) {
    // Owned by the page until answered.
    auto *box = new BoxMessaggio(std::move(poi));
    // What answers `risposta`: each button's click, and Esc with the last button's.
    const auto risponde = [box](Risposta risposta) -> Pagina::Ricevente & {
        return *box->risposte_.emplace_back(
            std::make_unique<Pagina::Azione>([box, risposta] { box->Rispondi(risposta); }));
    };
    val &dialogo = box->dialogo_;
    dialogo.call<void>("setAttribute", std::string("aria-label"), std::string(contenuto.titolo));
    if (contenuto.icona != Messaggio::Icona::Nessuna) {
        val simbolo = Pagina::Crea("span", "icona");
        simbolo.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        simbolo.set("textContent",
                    std::string(contenuto.icona == Messaggio::Icona::Domanda ? "?" : "i"));
        dialogo.call<void>("append", simbolo);
    }
    // The text describes the box, as a desktop reader reads it after the title.
    static int aperti = 0;
    const std::string id = "velmora-messaggio-" + std::to_string(++aperti);
    val paragrafo = Pagina::Crea("p", "testo");
    paragrafo.set("id", id);
    // "\n" breaks the line; the text keeps its blanks.
    paragrafo.set("textContent", contenuto.testo);
    dialogo.call<void>("setAttribute", std::string("aria-describedby"), id);
    dialogo.call<void>("append", paragrafo);

    val fila = Pagina::Crea("div", "pulsanti");
    // An application, as the window is: a reader in focus mode stays in it on the buttons and
    // passes Return, Tab and Esc to the box (Orca 48 reads a page's other buttons in browse mode).
    fila.call<void>("setAttribute", std::string("role"), std::string("application"));
    for (const ContenutoBox::Pulsante &scelta : contenuto.pulsanti) {
        val pulsante = Pagina::Crea("button");
        pulsante.set("type", std::string("button"));
        // The page has no access keys: the & that marks one goes.
        std::string dicitura(scelta.dicitura);
        std::erase(dicitura, '&');
        pulsante.set("textContent", dicitura);
        Pagina::Lega(pulsante, risponde(scelta.risposta));
        Pagina::Ascolta(pulsante, "click", Pagina::Evento::Clic);
        fila.call<void>("append", pulsante);
    }
    dialogo.call<void>("append", fila);
    Pagina::Lega(dialogo, risponde(contenuto.pulsanti.back().risposta));
    Pagina::Ascolta(dialogo, "cancel", Pagina::Evento::Annulla);
    // A press beside the buttons leaves the focus on the one that has it, for Enter and Space.
    Pagina::FuocoComeSulDesktop(dialogo);
    // An alert dialog: a reader speaks its name and text as it opens, as a desktop one.
    dialogo.call<void>("setAttribute", std::string("role"), std::string("alertdialog"));
    val::global("document")["body"].call<void>("append", dialogo);
    dialogo.call<void>("showModal");
    fila["firstElementChild"].call<void>("focus");
}

void BoxMessaggio::Rispondi(Risposta risposta) {
    dialogo_.call<void>("close");
    dialogo_.call<void>("remove");
    const Messaggio::Seguito poi = std::move(poi_);
    delete this;
    if (poi)
        poi(risposta);
}
