#pragma once

#include "Piattaforma.h"

// The toolkit over the Windows API: its message loop, windows, the system's message boxes with
// Italian buttons, and its fatal error report.
class PiattaformaWin32 final : public Piattaforma {
  public:
    // Registers the window classes.
    PiattaformaWin32();

    int Esegui() override;
    std::filesystem::path Cartella() override;
    std::unique_ptr<DriverFinestra> CreaFinestra(const DisegnoFinestra &disegno,
                                                 EventiFinestra &eventi) override;
    void MsgBox(DriverFinestra *padre, const ContenutoBox &box, Messaggio::Seguito poi) override;
    void Fine() override;
    [[noreturn]] void ErroreFatale(std::string_view cosa) override;
};
