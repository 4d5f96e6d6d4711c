#include "Messaggio.h"

#include "AccessoDriver.h"
#include "Piattaforma.h"

namespace Messaggio {

Risposta MsgBox(Finestra *padre, std::string_view testo, Icona icona, Pulsanti pulsanti,
                std::string_view titolo) {
    return Piattaforma::Attiva().MsgBox(padre ? &AccessoDriver::Di(*padre) : nullptr, testo, icona,
                                        pulsanti, titolo);
}

} // namespace Messaggio
