/*
 * Turns the bytes of the built-in pictures into blob URLs that the browser can load, and into CSS
 * cursor values made from those URLs.
 */
#include "ImmaginiWeb.h"

#include "IconaDecodificata.h"

#include <emscripten/val.h>

#include <array>

using emscripten::val;

namespace ImmaginiWeb {

const std::string &Url(Immagine immagine) {
    static std::array<std::string, NumeroImmagini> url;
    std::string &indirizzo = url.at(static_cast<std::size_t>(immagine));
    // An empty slot means that no URL has been made yet; later calls return the stored one, so
    // each picture gets a single Blob.
    if (indirizzo.empty()) {
        const auto dati = Immagini::Dati(immagine);
        // The Blob copies the bytes out of the program's memory.
        val parti = val::array();
        parti.call<void>("push", val(emscripten::typed_memory_view(dati.size(), dati.data())));
        val tipo = val::object();
        tipo.set("type", std::string(Immagini::Jpeg(dati) ? "image/jpeg" : "image/x-icon"));
        indirizzo = val::global("URL").call<std::string>("createObjectURL",
                                                         val::global("Blob").new_(parti, tipo));
    }
    return indirizzo;
}

std::string Puntatore(Immagine immagine) {
    const auto icona = IconaDecodificata::Da(Immagini::Dati(immagine));
    // Without a decoded icon the pointer clicks at its top-left corner, 0 0. A point of 4, 2 would
    // end the value in "4 2, auto", where auto is the fallback CSS requires.
    const int x = icona ? icona->puntaX : 0;
    const int y = icona ? icona->puntaY : 0;
    return "url(\"" + Url(immagine) + "\") " + std::to_string(x) + " " + std::to_string(y) +
           ", auto";
}

} // namespace ImmaginiWeb
