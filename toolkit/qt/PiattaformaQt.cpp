#include "PiattaformaQt.h"

#include "FinestraQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace {
QString Testo(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// Shows the box and waits for its answer.
Messaggio::Risposta Chiedi(DriverFinestra *padre, std::string_view testo, Messaggio::Icona icona,
                           Messaggio::Pulsanti pulsanti, std::string_view titolo) {
    using namespace Messaggio;
    QWidget *sotto = static_cast<FinestraQt *>(padre);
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
    box.setIcon(icona == Icona::Domanda        ? QMessageBox::Question
                : icona == Icona::Informazione ? QMessageBox::Information
                                               : QMessageBox::NoIcon);
    if (pulsanti == Pulsanti::SiNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Risposta::Si : Risposta::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Risposta::Ok;
}

} // namespace

std::unique_ptr<DriverFinestra> PiattaformaQt::CreaFinestra(const DisegnoFinestra &disegno,
                                                            EventiFinestra &eventi) {
    return std::make_unique<FinestraQt>(disegno, eventi);
}

void PiattaformaQt::MsgBox(DriverFinestra *padre, std::string_view testo, Messaggio::Icona icona,
                           Messaggio::Pulsanti pulsanti, std::string_view titolo,
                           Messaggio::Seguito poi) {
    // The window below is active again before the answer is acted on.
    poi(Chiedi(padre, testo, icona, pulsanti, titolo));
}

void PiattaformaQt::Fine() {
    for (QWidget *finestra : QApplication::topLevelWidgets())
        finestra->hide();
    QCoreApplication::exit(0);
}

void PiattaformaQt::ErroreFatale(std::string_view cosa) {
    qFatal("Velmora: %.*s", static_cast<int>(cosa.size()), cosa.data());
}
