#pragma once

#include "Disegno.h"
#include "DriverFinestra.h"
#include "Messaggio.h"

#include <memory>
#include <string_view>

// A backend's toolkit: its windows, message boxes and fatal errors. The backend's Applicazione
// sets it up for its life.
class Piattaforma {
  public:
    // The one in use; set while an Applicazione lives.
    static Piattaforma &Attiva();
    static void Imposta(Piattaforma *piattaforma);

    virtual std::unique_ptr<DriverFinestra> CreaFinestra(const DisegnoFinestra &disegno,
                                                         EventiFinestra &eventi) = 0;
    // Shows the box and calls `poi` once with its answer, before returning if the toolkit's boxes
    // wait, else when the box is answered.
    virtual void MsgBox(DriverFinestra *padre, std::string_view testo, Messaggio::Icona icona,
                        Messaggio::Pulsanti pulsanti, std::string_view titolo,
                        Messaggio::Seguito poi) = 0;
    // Ends the event loop at once; every window goes with it.
    virtual void Fine() = 0;
    // Reports a programming error and ends the program, as the platform's own fatal errors do.
    [[noreturn]] virtual void ErroreFatale(std::string_view cosa) = 0;

  protected:
    ~Piattaforma() = default;
};
