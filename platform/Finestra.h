#pragma once

#include <QMainWindow>

#include <cstdint>

class QAction;

// A top-level window with a fixed client area given in twips, an optional menu bar of commands
// with no entries below them, and the load and activation events of a form.
class Finestra : public QMainWindow {
    Q_OBJECT

  public:
    Finestra(int larghezzaTwips, int altezzaTwips);

    // The client area below the menu bar: the container of the window's controls.
    QWidget *Area() const { return area_; }
    // Paints the client area in a colour stored as 0x00BBGGRR.
    void ImpostaColore(std::uint32_t bbggrr);
    // Adds a top-level command to the menu bar; it runs directly when clicked.
    QAction *AggiungiComando(const QString &caption);
    // Loads the window on the first call (Caricamento), shows it without waiting, makes it the
    // active window and, the first time, raises Attivazione.
    void Mostra();

  signals:
    // The window is being loaded: before it is first shown.
    void Caricamento();
    // The window became the program's active window after being shown by another window of the
    // program. Returning from a message box or from another program is no activation.
    void Attivazione();

  private:
    QWidget *area_;
    bool caricata_ = false;
    bool attivata_ = false;
};
