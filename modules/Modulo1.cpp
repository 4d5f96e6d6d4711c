#include "Modulo1.h"

#include "Autore.h"
#include "Messaggio.h"

#include <QString>

namespace Modulo1 {

namespace {
const QString Titolo = QStringLiteral("Velmora");
}

void MostraInformazioni(QWidget *padre) {
    const QString testo =
        QStringLiteral(VELMORA_AUTORE "  \r\n"
                                      " ----------------------- \r\n" VELMORA_SITO "\r\n"
                                      "mail: " VELMORA_POSTA);
    Messaggio::MsgBox(padre, testo, Messaggio::Informazione | Messaggio::SoloOk, Titolo);
}

void ChiediUscita(QWidget *padre) {
    if (Messaggio::MsgBox(padre, QStringLiteral("Vuoi uscire dal programma?"),
                          Messaggio::Domanda | Messaggio::SiNo, Titolo) == Messaggio::Si)
        Messaggio::Fine();
}

} // namespace Modulo1
