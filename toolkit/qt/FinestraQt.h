#pragma once

#include "Annunci.h"
#include "ControlloQt.h"
#include "DriverFinestra.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <vector>

// A form's window over Qt: a main window whose central widget is the client area, and the
// controls built into it. Once closed, it reports so when control is back in the event loop
// that was running when it closed, and the toolkit deletes it then.
class FinestraQt final : public QMainWindow, public DriverFinestra {
  public:
    FinestraQt(const DisegnoFinestra &disegno, EventiFinestra &eventi);

    DriverControllo &CreaControllo(const VoceDisegno &voce, DriverControllo *contenitore,
                                   EventiControllo &eventi) override;
    void ImpostaColore(Colore colore) override;
    void AggiungiComando(const char *nome, const char *caption, std::size_t numero) override;
    void Caricata() override;
    void Mostra() override;
    void Chiudi() override;
    void Annuncia(std::string_view testo) override;

    // The client area below the menu bar: the container of the window's controls.
    QWidget *const area;

  protected:
    bool event(QEvent *evento) override;
    bool focusNextPrevChild(bool avanti) override;
    void closeEvent(QCloseEvent *evento) override;

  private:
    EventiFinestra &eventi_;
    const DisegnoFinestra disegno_;
    std::vector<std::unique_ptr<ControlloQt>> controlli_;
    Annunci annunci_;
    // The control the menu bar last took the focus from.
    QPointer<QWidget> primaDelMenu_;
};
