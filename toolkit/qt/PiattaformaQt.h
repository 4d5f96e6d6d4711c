#pragma once

#include "Piattaforma.h"

// The toolkit over Qt Widgets: its windows, its message boxes, qFatal for a programming error.
class PiattaformaQt final : public Piattaforma {
  public:
    std::unique_ptr<DriverFinestra> CreaFinestra(const DisegnoFinestra &disegno,
                                                 EventiFinestra &eventi) override;
    void MsgBox(DriverFinestra *padre, const ContenutoBox &box, Messaggio::Seguito poi) override;
    void Fine() override;
    [[noreturn]] void ErroreFatale(std::string_view cosa) override;
};
