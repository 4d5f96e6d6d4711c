#include "Applicazione.h"
#include "FormAvvio.h"
#include "GeneratoreCasuale.h"
#include "ModuloColoriSuoni.h"
#include "SuonoDiSistema.h"

namespace Modulo1 {

// The program's start: seeds the one generator and shows the start window without waiting.
void Main(GeneratoreCasuale &generatore, const SorgenteCasuale &casuale,
          ModuloColoriSuoni &moduli) {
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
