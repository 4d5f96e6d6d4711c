#include "Applicazione.h"
#include "FormAvvio.h"
#include "GeneratoreCasuale.h"
#include "ModuloColoriSuoni.h"
#include "SuonoDiSistema.h"

#include <cstdint>
#include <optional>

namespace Modulo1 {

// The program's start: seeds the one generator and shows the start window without waiting. The
// seed is the host's where it has drawn the start window's colour with it already (a web page),
// so that the window's own first draw keeps that colour; else the clock's.
void Main(GeneratoreCasuale &generatore, const SorgenteCasuale &casuale,
          ModuloColoriSuoni &moduli) {
    if (const std::optional<std::uint64_t> seme = Applicazione::SemeDato())
        generatore.Randomize(*seme);
    else
        generatore.Randomize();
    auto *avvio = new FormAvvio(casuale, moduli);
    avvio->Mostra();
}

} // namespace Modulo1

int main() {
    Applicazione applicazione;
    const std::unique_ptr<ServizioSuono> suono = CreaSuonoDiSistema();
    GeneratoreCasuale generatore;
    const SorgenteCasuale casuale = [&generatore] { return generatore.Rnd(); };
    ModuloColoriSuoni moduli(casuale, *suono, Applicazione::Cartella());
    Modulo1::Main(generatore, casuale, moduli);
    return applicazione.Esegui();
}
