#include "Messaggio.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace Messaggio {

int MsgBox(QWidget *padre, const QString &testo, int stile, const QString &titolo) {
    QMessageBox box(padre);
    // Hands the activation back to the window below once the box closes: where no window
    // manager does it, the window would keep taking keys but read as inactive.
    const auto ridaiAttivazione = qScopeGuard([padre] {
        if (padre)
            padre->activateWindow();
    });
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(titolo);
    box.setText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setTextFormat(Qt::PlainText);
    box.setIcon((stile & 0x70) == Domanda        ? QMessageBox::Question
                : (stile & 0x70) == Informazione ? QMessageBox::Information
                                                 : QMessageBox::NoIcon);
    if ((stile & 0x0F) == SiNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Si : No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Ok;
}

void Fine() {
    for (QWidget *finestra : QApplication::topLevelWidgets())
        finestra->hide();
    QCoreApplication::exit(0);
}

} // namespace Messaggio
