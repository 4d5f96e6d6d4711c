#include "Messaggio.h"

#include "AccessoDriver.h"
#include "Gestore.h"
#include "Piattaforma.h"

#include <array>
#include <functional>
#include <utility>

namespace Messaggio {

namespace {
constexpr std::array SiNo{ContenutoBox::Pulsante{"&S\u00EC", Risposta::Si},
                          ContenutoBox::Pulsante{"&No", Risposta::No}};
constexpr std::array Ok{ContenutoBox::Pulsante{"OK", Risposta::Ok}};

// CR LF, the forms' line break, as one "\n".
std::string Righe(std::string_view testo) {
    std::string righe(testo);
    for (auto i = righe.find("\r\n"); i != std::string::npos; i = righe.find("\r\n", i))
        righe.erase(i, 1);
    return righe;
}
} // namespace

void MsgBox(Finestra *padre, std::string_view testo, Icona icona, Pulsanti pulsanti,
            std::string_view titolo, Seguito poi) {
    const ContenutoBox box{Righe(testo), titolo, icona,
                           pulsanti == Pulsanti::SiNo
                               ? std::span<const ContenutoBox::Pulsante>(SiNo)
                               : std::span<const ContenutoBox::Pulsante>(Ok)};
    // The box takes the focus from the window below while it is open, and a toolkit may give it
    // back to the window itself rather than to a control: the control that had it has it back
    // once the box is answered, before the answer is acted on. The answer is a handler like any
    // other: none runs once the program is ending.
    std::function<void()> ridai =
        padre ? AccessoDriver::RitornoDelFuoco(*padre) : std::function<void()>();
    Piattaforma::Attiva().MsgBox(
        padre ? &AccessoDriver::Di(*padre) : nullptr, box,
        [ridai = std::move(ridai), poi = std::move(poi)](Risposta risposta) {
            if (ridai && !Gestore::fermo)
                ridai();
            Gestore::Chiama(poi, risposta);
        });
}

} // namespace Messaggio
