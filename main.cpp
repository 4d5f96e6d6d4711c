#include "FormAvvio.h"
#include "GeneratoreCasuale.h"
#include "Lingua.h"
#include "ModuloColoriSuoni.h"
#include "SuonoSdl.h"

#include <QApplication>
#include <QFile>

namespace Modulo1 {

// The program's start: seeds the one generator and shows the start window without waiting.
void Main(GeneratoreCasuale &generatore, const SorgenteCasuale &casuale,
          ModuloColoriSuoni &moduli) {
    generatore.Randomize();
    auto *avvio = new FormAvvio(casuale, moduli);
    avvio->Mostra();
}

} // namespace Modulo1

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ParlaItaliano();

    SuonoSdl suono;
    GeneratoreCasuale generatore;
    const SorgenteCasuale casuale = [&generatore] { return generatore.Rnd(); };
    ModuloColoriSuoni moduli(
        casuale, suono, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    Modulo1::Main(generatore, casuale, moduli);
    return QApplication::exec();
}
