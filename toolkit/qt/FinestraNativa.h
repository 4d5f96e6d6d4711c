#pragma once

#include "Controllo.h"
#include "Finestra.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

// A form's window over Qt: a main window whose central widget is the client area, and the
// controls built into it. It belongs to its Finestra: once closed, it deletes the Finestra when
// control is back in the event loop that was running when it closed.
struct Finestra::Nativa : QMainWindow {
    Nativa(Finestra &proprietaria, int larghezzaTwips, int altezzaTwips);

    // The control of that object name ("Text1(3)"), or nullptr when there is none.
    Controllo::Nativo *Cerca(const QString &nome) const;
    // Deletes every form whose window is still there, and so its window.
    static void EliminaTutte();

    Finestra &finestra;
    // The client area below the menu bar: the container of the window's controls.
    QWidget *area;
    std::vector<std::unique_ptr<Controllo::Nativo>> controlli;
    std::function<void()> alCaricamento;
    std::function<void()> allAttivazione;
    bool caricata = false;
    bool attivata = false;

  protected:
    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
};
