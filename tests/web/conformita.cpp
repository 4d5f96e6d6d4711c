// The conformance suite on the page's own backend, for conformita.js to make each case's gestures
// with real key presses and clicks in Chromium. velmora_prepara(n) makes case n's window in the
// page and writes on the page's body the case's name (data-nome) and its gestures as JSON
// (data-gesti); velmora_giudica() reads what conformita.js wrote there once they were made, the
// control with the focus (data-fuoco) and the latest announcement (data-annuncio), and writes
// what did not hold (data-giudizio, empty when all did). velmora_casi() is how many there are.
#include "Applicazione.h"
#include "Conformita.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<Conformita> suite;

emscripten::val Corpo() {
    return emscripten::val::global("document")["body"];
}

// `testo` as a JSON string.
std::string Json(const std::string &testo) {
    std::string json = "\"";
    for (const char c : testo) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    return json + '"';
}

std::string Json(const Gesto &gesto) {
    static const char *const cose[] = {"Tab",   "TabIndietro", "Sfuoca", "Giu", "Ripeti",
                                       "Su",    "Comando",     "Invio",  "Esc", "Clic"};
    std::string json = "{\"cosa\":\"" + std::string(cose[gesto.cosa]) +
                       "\",\"tasto\":" + std::to_string(gesto.tasto.codice);
    if (gesto.carattere)
        json += ",\"carattere\":" + Json(std::string(1, *gesto.carattere));
    if (gesto.nome)
        json += ",\"nome\":" + Json(gesto.nome);
    return json + "}";
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int velmora_casi() {
    return static_cast<int>(Conformita::Nomi().size());
}

extern "C" EMSCRIPTEN_KEEPALIVE void velmora_prepara(int n) {
    if (!suite)
        suite = std::make_unique<Conformita>();
    std::string gesti = "[";
    for (const Gesto &gesto : suite->Prepara(static_cast<std::size_t>(n)))
        gesti += (gesti.size() > 1 ? "," : "") + Json(gesto);
    emscripten::val corpo = Corpo();
    corpo.call<void>("setAttribute", std::string("data-nome"),
                     Conformita::Nomi().at(static_cast<std::size_t>(n)));
    corpo.call<void>("setAttribute", std::string("data-gesti"), gesti + "]");
}

extern "C" EMSCRIPTEN_KEEPALIVE void velmora_giudica() {
    emscripten::val dati = Corpo()["dataset"];
    const Conformita::Osservato visto{dati["fuoco"].as<std::string>(),
                                      dati["annuncio"].as<std::string>()};
    Corpo().call<void>("setAttribute", std::string("data-giudizio"), suite->Giudica(visto));
}

int main() {
    Applicazione applicazione;
    return applicazione.Esegui();
}
