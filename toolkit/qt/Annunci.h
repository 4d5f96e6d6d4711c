#pragma once

#include <QString>
#include <QWidget>

// Hands a window's announcements to screen readers, politely. Qt 6.8 and later carry them as
// they are (AT-SPI's announcement); an older Qt has no such event, so an unseen notification
// object of the window appears again, named by each text, as a desktop notification does.
class Annunci {
  public:
    explicit Annunci(QWidget *finestra);
    void Annuncia(const QString &testo);

  private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget *finestra_;
#else
    QWidget *notifica_;
#endif
};
