// Writes the release's index.html: the page with the start window in it as the program builds it,
// so a browser shows the window at once and the program takes its place when it has loaded. Run
// under node on a page of its own making (anteprima.js); the window is built and left unshown, so
// it keeps its designed colour: the program draws another as it shows its own.
//   node velmora_anteprima.js PAGE OUTPUT
#include "Applicazione.h"
#include "FormAvvio.h"
#include "ModuloColoriSuoni.h"
#include "SuonoDiSistema.h"

#include <emscripten/val.h>

#include <memory>

int main() {
    Applicazione applicazione;
    const std::unique_ptr<ServizioSuono> suono = CreaSuonoDiSistema();
    // Building the window draws nothing.
    ModuloColoriSuoni moduli([] { return 0.0f; }, *suono, Applicazione::Cartella());
    // Owned by the application, which closes it as it ends.
    new FormAvvio([] { return 0.0f; }, moduli);
    return emscripten::val::global("velmoraScriviPagina")().as<int>();
}
