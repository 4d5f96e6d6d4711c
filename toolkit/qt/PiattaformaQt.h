#pragma once

#include "Piattaforma.h"

#include <memory>

class QApplication;

// The toolkit over Qt Widgets: its event loop, windows and message boxes, qFatal for a
// programming error.
class PiattaformaQt final : public Piattaforma {
  public:
    // Over `qt`, which it then owns; without, over the QApplication the caller made.
    explicit PiattaformaQt(std::unique_ptr<QApplication> qt = {});
    ~PiattaformaQt() override;

    int Esegui() override;
    std::filesystem::path Cartella() override;
    std::unique_ptr<DriverFinestra> CreaFinestra(const DisegnoFinestra &disegno,
                                                 EventiFinestra &eventi) override;
    void MsgBox(DriverFinestra *padre, const ContenutoBox &box, Messaggio::Seguito poi) override;
    void Fine() override;
    [[noreturn]] void ErroreFatale(std::string_view cosa) override;

  private:
    std::unique_ptr<QApplication> qt_;
};
