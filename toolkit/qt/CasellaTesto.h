#pragma once

#include <QLineEdit>
#include <QTimer>

#include <cstdint>

// A one-line text box, element of a control array, that reports each key stroke with its
// Windows virtual-key code: TastoGiu before the key's character enters the box, TastoSu after.
// The keyboard's ways to the box's menu, the Menu key and Shift+F10, are reported as any key,
// and the menu opens after their TastoSu if that left the box open.
class CasellaTesto : public QLineEdit {
    Q_OBJECT

  public:
    // The box of element `indice` of its control array; text centred, no length limit of ours.
    CasellaTesto(std::int16_t indice, QWidget *padre = nullptr);

  signals:
    // A key went down, or repeats while held; the box still holds its text from before.
    void TastoGiu(std::int16_t indice, std::int16_t codice);
    // A key came up; the character it typed is already in the box. A held key gives one TastoSu.
    void TastoSu(std::int16_t indice, std::int16_t codice);

  protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

  private:
    // Emits the release held back, if any.
    void Rilascia();
    // Emits TastoSu for the release of `tasto`; then opens the menu the key asked for, if any.
    void Riferisci(int tasto, std::int16_t codice);

    const std::int16_t indice_;
    // The key last pressed, when, and whether it is repeating: only a release that comes after
    // the server's repeat delay can be a repeat.
    unsigned ritardoRipetizione_ = 0;
    int tastoPremuto_ = 0;
    quint64 tempoPremuto_ = 0;
    bool ripete_ = false;
    // The key last pressed asks for the box's menu at its release.
    bool menuAlRilascio_ = false;
    // A release held back for a moment where the window system may send a held key's repeats
    // as release-press pairs: a press of the same key at the same time stamp cancels it.
    QTimer attesa_;
    bool sospeso_ = false;
    int tastoSospeso_ = 0;
    std::int16_t codiceSospeso_ = 0;
    quint64 tempoSospeso_ = 0;
};
