#include "FinestraWeb.h"

#include "ImmaginiWeb.h"
#include "Twips.h"

using emscripten::val;

FinestraWeb::FinestraWeb(const DisegnoFinestra &disegno, EventiFinestra &eventi)
    : eventi_(eventi), disegno_(disegno), puntatore_(ImmaginiWeb::Puntatore(disegno.puntatore)),
      sezione_(Pagina::Crea("section", "finestra nascosta")), menu_(val::null()),
      area_(Pagina::Crea("div", "area")) {
    sezione_.call<void>("setAttribute", std::string("aria-label"),
                        std::string(disegno.nomeAccessibile));
    // A window is an application, not a document: a reader passes its keys on (focus mode), so
    // digits, Space and Return reach the game, and the names and roles inside stay as they are.
    sezione_.call<void>("setAttribute", std::string("role"), std::string("application"));
    area_["style"].set("width", Pagina::Px(disegno.larghezza));
    area_["style"].set("height", Pagina::Px(disegno.altezza));
    sezione_["style"].set("font", Pagina::Font(disegno.carattere));
    sezione_.call<void>("append", area_);
    Pagina::Lega(sezione_, *this);
    Pagina::Ascolta(sezione_, "keydown", Pagina::Evento::Tab);
    Pagina::FuocoComeSulDesktop(sezione_);
    Pagina::Radice().call<void>("append", sezione_);
}

FinestraWeb::~FinestraWeb() {
    // After Chiudi the section is already out of the page, and removing it again does nothing.
    sezione_.call<void>("remove");
}

DriverControllo &FinestraWeb::CreaControllo(const VoceDisegno &voce, DriverControllo *contenitore,
                                            EventiControllo &eventi) {
    val &dentro = contenitore ? static_cast<ControlloWeb *>(contenitore)->elemento : area_;
    return *controlli_.emplace_back(
        std::make_unique<ControlloWeb>(voce, dentro, puntatore_, eventi));
}

void FinestraWeb::ImpostaColore(Colore colore) {
    area_["style"].set("backgroundColor", Pagina::Css(colore));
}

void FinestraWeb::AggiungiComando(const char *nome, const char *caption, std::size_t numero) {
    if (menu_.isNull()) {
        menu_ = Pagina::Crea("div", "menu");
        menu_.call<void>("setAttribute", std::string("role"), std::string("menubar"));
        sezione_.call<void>("prepend", menu_);
        Pagina::MenuDaTastiera(sezione_, menu_);
    }
    val voce = Pagina::Crea("button");
    voce.set("type", std::string("button"));
    voce.call<void>("setAttribute", std::string("role"), std::string("menuitem"));
    voce.call<void>("setAttribute", std::string("data-nome"), std::string(nome));
    voce.set("textContent", std::string(caption));
    Pagina::Lega(voce, *comandi_.emplace_back(std::make_unique<Pagina::Azione>(
                           [this, numero] { eventi_.Comando(numero); })));
    Pagina::Ascolta(voce, "click", Pagina::Evento::Clic);
    // The keys stay with the open box, during the command and after the box it may show; Tab
    // passes the menu by, which the keyboard reaches with F10 or Alt.
    voce.set("tabIndex", -1);
    menu_.call<void>("append", voce);
}

void FinestraWeb::Mostra() {
    sezione_["classList"].call<void>("remove", std::string("nascosta"));
    // The page's icon is the active window's.
    val icona = val::global("document").call<val>("querySelector", std::string("link[rel=icon]"));
    if (!icona.isNull())
        icona.set("href", ImmaginiWeb::Url(disegno_.icona));
}

void FinestraWeb::Chiudi() {
    if (chiusa_)
        return;
    chiusa_ = true;
    sezione_.call<void>("remove");
    // Passes the address of eventi_'s object, not this: the callback does not touch the window,
    // which may be gone by then, but the receiver must still exist.
    Pagina::Dopo([](void *eventi) { static_cast<EventiFinestra *>(eventi)->Chiusa(); }, &eventi_);
}
