// Writes the release's index.html: the page with the start window in it as the program builds it,
// so a browser shows the window at once and the program takes its place when it has loaded. Run
// under node on a page of its own making (anteprima.js); the window is built and left unshown, in
// its designed colour, with the palette written on it: the page paints it with the program's first
// draw from that palette, as the program's own window will be.
//   node velmora_anteprima.js PAGE OUTPUT
#include "Applicazione.h"
#include "FormAvvio.h"
#include "ModuloColoriSuoni.h"
#include "Pagina.h"
#include "SuonoDiSistema.h"

#include <emscripten/val.h>

#include <cstdint>
#include <memory>

int main() {
    Applicazione applicazione;
    const std::unique_ptr<ServizioSuono> suono = CreaSuonoDiSistema();
    // Building the window draws nothing.
    ModuloColoriSuoni moduli([] { return 0.0f; }, *suono, Applicazione::Cartella());
    // Owned by the application, which closes it as it ends.
    new FormAvvio([] { return 0.0f; }, moduli);
    // Each entry as the program paints a window with it.
    emscripten::val tavolozza = emscripten::val::array();
    for (const std::uint32_t colore : ModuloColoriSuoni::Tavolozza())
        tavolozza.call<void>("push", Pagina::Css(Colore::Bgr(colore)));
    return emscripten::val::global("velmoraScriviPagina")(tavolozza).as<int>();
}
