// The forms' Tab cases on the page's own backend, for tab.js to walk with real key presses in
// Chromium. velmora_prepara(n) builds case n's window in the page, shown and prepared, and
// writes on the page's body where the focus starts (data-da, none for the focus on no control),
// the way (data-indietro) and where Tab must take it (data-atteso); it returns how many cases
// there are.
#include "Applicazione.h"
#include "CasiTab.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace {

struct Prova : Finestra {
    Prova() : Finestra({3000, 3000, Immagine::IconaSorriso, "prova"}) {}
};

Prova *finestra = nullptr;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int velmora_prepara(int n) {
    const std::vector<CasoTab> casi = CasiTab();
    const CasoTab &caso = casi.at(static_cast<std::size_t>(n));
    delete finestra;
    finestra = new Prova;
    finestra->Costruisci(DisegnoTab(), OrdineTab());
    finestra->Mostra();
    if (caso.prepara)
        caso.prepara(*finestra);
    emscripten::val corpo = emscripten::val::global("document")["body"];
    corpo.call<void>("setAttribute", std::string("data-cosa"), std::string(caso.cosa));
    corpo.call<void>("setAttribute", std::string("data-da"), std::string(caso.da ? caso.da : ""));
    corpo.call<void>("setAttribute", std::string("data-indietro"),
                     std::string(caso.indietro ? "1" : ""));
    corpo.call<void>("setAttribute", std::string("data-atteso"), std::string(caso.atteso));
    return static_cast<int>(casi.size());
}

int main() {
    Applicazione applicazione;
    return applicazione.Esegui();
}
