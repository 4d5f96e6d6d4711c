#pragma once

#include "Piattaforma.h"

// The toolkit over the Windows API: its windows, the system's message boxes with Italian
// buttons, and its fatal error report.
class PiattaformaWin32 final : public Piattaforma {
  public:
    std::unique_ptr<DriverFinestra> CreaFinestra(const DisegnoFinestra &disegno,
                                                 EventiFinestra &eventi) override;
    void MsgBox(DriverFinestra *padre, std::string_view testo, Messaggio::Icona icona,
                Messaggio::Pulsanti pulsanti, std::string_view titolo,
                Messaggio::Seguito poi) override;
    void Fine() override;
    [[noreturn]] void ErroreFatale(std::string_view cosa) override;
};
