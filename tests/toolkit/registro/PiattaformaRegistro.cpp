#include "PiattaformaRegistro.h"

#include "FinestraRegistro.h"

std::unique_ptr<DriverFinestra> PiattaformaRegistro::CreaFinestra(const DisegnoFinestra &disegno,
                                                                  EventiFinestra &eventi) {
    return std::make_unique<FinestraRegistro>(disegno, eventi);
}

void PiattaformaRegistro::MsgBox(DriverFinestra *, std::string_view testo, Messaggio::Icona icona,
                                 Messaggio::Pulsanti pulsanti, std::string_view titolo,
                                 Messaggio::Seguito poi) {
    boxes.push_back({std::string(testo), std::string(titolo), icona, pulsanti});
    if (rinvia) {
        inAttesa = std::move(poi);
        return;
    }
    if (risposte.empty())
        return poi(pulsanti == Messaggio::Pulsanti::SiNo ? Messaggio::Risposta::Si
                                                         : Messaggio::Risposta::Ok);
    const Messaggio::Risposta risposta = risposte.front();
    risposte.pop_front();
    poi(risposta);
}

void PiattaformaRegistro::ErroreFatale(std::string_view cosa) {
    throw ErroreDisegno(std::string(cosa));
}
