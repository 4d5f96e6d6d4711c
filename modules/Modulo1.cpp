#include "Modulo1.h"

#include "Applicazione.h"
#include "Autore.h"
#include "Messaggio.h"

namespace Modulo1 {

namespace {
constexpr const char *Titolo = "Velmora";
}

void MostraInformazioni(Finestra *padre) {
    Messaggio::MsgBox(padre,
                      VELMORA_AUTORE "  \r\n"
                                     " ----------------------- \r\n" VELMORA_SITO "\r\n"
                                     "mail: " VELMORA_POSTA,
                      Messaggio::Informazione | Messaggio::SoloOk, Titolo);
}

void ChiediUscita(Finestra *padre) {
    if (Messaggio::MsgBox(padre, "Vuoi uscire dal programma?", Messaggio::Domanda | Messaggio::SiNo,
                          Titolo) == Messaggio::Si)
        Applicazione::Fine();
}

} // namespace Modulo1
