#include "PiattaformaWeb.h"

#include "BoxMessaggio.h"
#include "FinestraWeb.h"
#include "Pagina.h"

#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdlib>
#include <string>

using emscripten::val;

std::unique_ptr<Piattaforma> Piattaforma::Crea() {
    return std::make_unique<PiattaformaWeb>();
}

int PiattaformaWeb::Esegui() {
    emscripten_exit_with_live_runtime();
}

std::optional<std::uint64_t> PiattaformaWeb::SemeDato() {
    const val dato = val::global("velmoraSeme");
    if (!dato.isString())
        return std::nullopt;
    const std::string cifre = dato.as<std::string>();
    const char *fine = cifre.data() + cifre.size();
    std::uint64_t seme = 0;
    const auto [letto, errore] = std::from_chars(cifre.data(), fine, seme);
    if (errore != std::errc() || letto != fine)
        return std::nullopt;
    return seme;
}

std::unique_ptr<DriverFinestra> PiattaformaWeb::CreaFinestra(const DisegnoFinestra &disegno,
                                                             EventiFinestra &eventi) {
    return std::make_unique<FinestraWeb>(disegno, eventi);
}

void PiattaformaWeb::MsgBox(DriverFinestra *, const ContenutoBox &box, Messaggio::Seguito poi) {
    // Modal to the whole page: the window below needs no naming.
    BoxMessaggio::Apri(box, std::move(poi));
}

void PiattaformaWeb::Fine() {
    val fine = Pagina::Crea("main", "finito");
    val testo = Pagina::Crea("p");
    testo.set("textContent", std::string("Il gioco è finito."));
    // Loading the page again starts the game again: a plain link, as a reload would.
    val ancora = Pagina::Crea("a", "ancora");
    ancora.set("href", std::string("./"));
    ancora.set("textContent", std::string("Gioca ancora"));
    fine.call<void>("append", testo, ancora);
    Pagina::Radice().call<void>("replaceChildren", fine);
    // Enter follows the link at once, and a reader finds no verdict of the game that has gone.
    ancora.call<void>("focus");
    Pagina::Taci();
    // The windows' objects go once the running handler has returned.
    Pagina::Dopo([](void *) { EliminaFinestreAperte(); }, nullptr);
}

void PiattaformaWeb::ErroreFatale(std::string_view cosa) {
    val::global("console").call<void>("error", "Velmora: " + std::string(cosa));
    std::abort();
}
