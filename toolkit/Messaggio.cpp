#include "Messaggio.h"

#include "AccessoDriver.h"
#include "Gestore.h"
#include "Piattaforma.h"

#include <utility>

namespace Messaggio {

void MsgBox(Finestra *padre, std::string_view testo, Icona icona, Pulsanti pulsanti,
            std::string_view titolo, Seguito poi) {
    // The answer is a handler like any other: none runs once the program is ending.
    Piattaforma::Attiva().MsgBox(
        padre ? &AccessoDriver::Di(*padre) : nullptr, testo, icona, pulsanti, titolo,
        [poi = std::move(poi)](Risposta risposta) { Gestore::Chiama(poi, risposta); });
}

} // namespace Messaggio
