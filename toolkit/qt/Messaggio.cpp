#include "Messaggio.h"

#include "FinestraNativa.h"

#include <QMessageBox>
#include <QScopeGuard>

namespace Messaggio {

namespace {
QString Testo(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}
} // namespace

int MsgBox(Finestra *padre, std::string_view testo, int stile, std::string_view titolo) {
    QWidget *sotto = padre ? &padre->Nativa_() : nullptr;
    QMessageBox box(sotto);
    // Hands the activation back to the window below once the box closes: where no window
    // manager does it, the window would keep taking keys but read as inactive.
    const auto ridaiAttivazione = qScopeGuard([sotto] {
        if (sotto)
            sotto->activateWindow();
    });
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(Testo(titolo));
    box.setText(Testo(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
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

} // namespace Messaggio
