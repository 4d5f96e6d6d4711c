/*
 * Creates recording windows, logs message boxes and turns a fatal error into an exception. A box's
 * continuation runs inside MsgBox unless rinvia is set, when it waits in inAttesa for Rispondi.
 * Closed windows are reported when Consegna runs.
 */
#include "PiattaformaRegistro.h"

#include "AccessoDriver.h"
#include "FinestraRegistro.h"

std::unique_ptr<Piattaforma> Piattaforma::Crea() {
    return std::make_unique<PiattaformaRegistro>();
}

PiattaformaRegistro &PiattaformaRegistro::Di() {
    return static_cast<PiattaformaRegistro &>(Piattaforma::Attiva());
}

void PiattaformaRegistro::Consegna() {
    // Iterates over a copy, since reporting a close can change which windows are open.
    const std::vector<Finestra *> aperte = AccessoDriver::Aperte();
    for (Finestra *finestra : aperte)
        static_cast<FinestraRegistro &>(AccessoDriver::Di(*finestra)).Consegna();
}

std::unique_ptr<DriverFinestra> PiattaformaRegistro::CreaFinestra(const DisegnoFinestra &disegno,
                                                                  EventiFinestra &eventi) {
    return std::make_unique<FinestraRegistro>(disegno, eventi);
}

void PiattaformaRegistro::MsgBox(DriverFinestra *padre, const ContenutoBox &box,
                                 Messaggio::Seguito poi) {
    if (padre)
        static_cast<FinestraRegistro *>(padre)->CopertaDaUnBox();
    std::vector<std::string> pulsanti;
    std::vector<Messaggio::Risposta> valori;
    for (const ContenutoBox::Pulsante &pulsante : box.pulsanti) {
        pulsanti.emplace_back(pulsante.dicitura);
        valori.push_back(pulsante.risposta);
    }
    boxes.push_back(
        {box.testo, std::string(box.titolo), box.icona, std::move(pulsanti), std::move(valori)});
    if (rinvia) {
        // There is one slot: a second box deferred before Rispondi replaces this continuation.
        inAttesa = std::move(poi);
        return;
    }
    if (risposte.empty())
        return poi(box.pulsanti.front().risposta);
    const Messaggio::Risposta risposta = risposte.front();
    // Removed before poi runs, as poi may open another box: with Si, No queued, the outer box gets
    // Si and the nested one No.
    risposte.pop_front();
    poi(risposta);
}

void PiattaformaRegistro::ErroreFatale(std::string_view cosa) {
    throw ErroreDisegno(std::string(cosa));
}
