#include "PiattaformaQt.h"

#include "FinestraQt.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

QMessageBox::StandardButton Standard(Messaggio::Risposta risposta) {
    using Messaggio::Risposta;
    return risposta == Risposta::Si   ? QMessageBox::Yes
           : risposta == Risposta::No ? QMessageBox::No
                                      : QMessageBox::Ok;
}

// Makes Qt speak Italian whatever the desktop's language: the text boxes' context menu, number
// formats.
void ParlaItaliano() {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    // Owned by the application, so it lives as long as the texts it translates.
    auto *traduzione = new QTranslator(QCoreApplication::instance());
    if (traduzione->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduzione);
}

// Shows the box and waits for its answer.
Messaggio::Risposta Chiedi(DriverFinestra *padre, const ContenutoBox &contenuto) {
    using Messaggio::Icona;
    QWidget *sotto = static_cast<FinestraQt *>(padre);
    QMessageBox box(sotto);
    // Hands the activation back to the window below once the box closes: where no window
    // manager does it, the window would keep taking keys but read as inactive.
    const auto ridaiAttivazione = qScopeGuard([sotto] {
        if (sotto)
            sotto->activateWindow();
    });
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromUtf8(contenuto.titolo));
    box.setText(QString::fromStdString(contenuto.testo));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(contenuto.icona == Icona::Domanda        ? QMessageBox::Question
                : contenuto.icona == Icona::Informazione ? QMessageBox::Information
                                                         : QMessageBox::NoIcon);
    // Qt's own buttons, so that they sit and behave as the desktop's do, with the toolkit's
    // captions.
    for (const ContenutoBox::Pulsante &pulsante : contenuto.pulsanti)
        box.addButton(Standard(pulsante.risposta))->setText(QString::fromUtf8(pulsante.dicitura));
    box.setDefaultButton(Standard(contenuto.pulsanti.front().risposta));
    box.setEscapeButton(box.button(Standard(contenuto.pulsanti.back().risposta)));
    box.exec();
    return contenuto.Risposta(
        [&box](auto risposta) { return box.clickedButton() == box.button(Standard(risposta)); });
}

} // namespace

std::unique_ptr<Piattaforma> Piattaforma::Crea() {
    // Qt would take options such as -reverse or -stylesheet from a command line; it gets only
    // the program's name, which also names its windows to the window system.
    static int argc = 1;
    static char nome[] = "velmora";
    static char *argv[] = {nome, nullptr};
    // The first text shown waits for fontconfig to read its set-up, several milliseconds, while
    // starting Qt mostly waits on the display server: read the set-up on a second core meanwhile.
    // Joined before any text is laid out, so Qt never reads it a second time alongside.
    std::thread fontconfig([] { FcInit(); });
    auto qt = std::make_unique<QApplication>(argc, argv);
    fontconfig.join();
    QApplication::setStyle(QStringLiteral("Fusion"));
    ParlaItaliano();
    return std::make_unique<PiattaformaQt>(std::move(qt));
}

PiattaformaQt::PiattaformaQt(std::unique_ptr<QApplication> qt) : qt_(std::move(qt)) {}

PiattaformaQt::~PiattaformaQt() = default;

int PiattaformaQt::Esegui() {
    return QApplication::exec();
}

std::filesystem::path PiattaformaQt::Cartella() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::unique_ptr<DriverFinestra> PiattaformaQt::CreaFinestra(const DisegnoFinestra &disegno,
                                                            EventiFinestra &eventi) {
    return std::make_unique<FinestraQt>(disegno, eventi);
}

void PiattaformaQt::MsgBox(DriverFinestra *padre, const ContenutoBox &box, Messaggio::Seguito poi) {
    // The window below is active again before the answer is acted on.
    poi(Chiedi(padre, box));
}

void PiattaformaQt::Fine() {
    for (QWidget *finestra : QApplication::topLevelWidgets())
        finestra->hide();
    QCoreApplication::exit(0);
}

void PiattaformaQt::ErroreFatale(std::string_view cosa) {
    qFatal("Velmora: %.*s", static_cast<int>(cosa.size()), cosa.data());
}
