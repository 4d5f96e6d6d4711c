/*
 * Both functions hand their text, icon and buttons to Messaggio::MsgBox under one shared title;
 * the exit question also passes a callback that acts on the answer.
 */
#include "Modulo1.h"

#include "Applicazione.h"
#include "Autore.h"
#include "Messaggio.h"

namespace Modulo1 {

namespace {
constexpr const char *Titolo = "Velmora";
}

void MostraInformazioni(Finestra *padre) {
    // The macros are joined to the literals beside them at compile time, so each must expand to a
    // string literal.
    Messaggio::MsgBox(padre,
                      VELMORA_AUTORE "  \r\n"
                                     " ----------------------- \r\n" VELMORA_SITO "\r\n"
                                     "mail: " VELMORA_POSTA,
                      Messaggio::Icona::Informazione, Messaggio::Pulsanti::Ok, Titolo);
}

void ChiediUscita(Finestra *padre) {
    Messaggio::MsgBox(padre, "Vuoi uscire dal programma?", Messaggio::Icona::Domanda,
                      Messaggio::Pulsanti::SiNo, Titolo, [](Messaggio::Risposta risposta) {
                          // Only Si is tested, so any other answer leaves the program running.
                          if (risposta == Messaggio::Risposta::Si)
                              Applicazione::Fine();
                      });
}

} // namespace Modulo1
