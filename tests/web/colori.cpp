// The program's first draw for each seed on the command line, the seed handed over as the web page
// hands it: its digits put in the page's velmoraSeme, read back by the toolkit's SemeDato, the
// generator seeded with it and the start window's colour drawn. One line a seed: the seed, the
// draw times 2^24 (its 24 bits), and the colour as the window is painted with it; "none" for a
// seed the toolkit does not take.
//   node velmora_colori.js SEED...
#include "Applicazione.h"
#include "GeneratoreCasuale.h"
#include "ModuloColoriSuoni.h"
#include "Pagina.h"
#include "ServizioSuonoFinto.h"

#include <emscripten/val.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char **argv) {
    Applicazione applicazione;
    ServizioSuonoFinto suono;
    for (int i = 1; i < argc; ++i) {
        emscripten::val::global().set("velmoraSeme", std::string(argv[i]));
        const std::optional<std::uint64_t> seme = Applicazione::SemeDato();
        if (!seme) {
            std::cout << argv[i] << " none\n";
            continue;
        }
        GeneratoreCasuale generatore;
        generatore.Randomize(*seme);
        float estrazione = 0;
        ModuloColoriSuoni moduli([&] { return estrazione = generatore.Rnd(); }, suono, ".");
        const std::string colore = Pagina::Css(Colore::Bgr(moduli.ColoreCasuale()));
        std::cout << argv[i] << ' ' << static_cast<std::uint32_t>(estrazione * 16777216.0f) << ' '
                  << colore << '\n';
    }
    return 0;
}
