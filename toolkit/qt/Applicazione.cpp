#include "Applicazione.h"

#include "DriverFinestra.h"
#include "Lingua.h"
#include "PiattaformaQt.h"

#include <QApplication>
#include <QFile>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <thread>

namespace {
std::unique_ptr<QApplication> qt;
PiattaformaQt piattaforma;
} // namespace

Applicazione::Applicazione() {
    // Qt would take options such as -reverse or -stylesheet from a command line; it gets only
    // the program's name, which also names its windows to the window system.
    static int argc = 1;
    static char nome[] = "velmora";
    static char *argv[] = {nome, nullptr};
    // The first text shown waits for fontconfig to read its set-up, several milliseconds, while
    // starting Qt mostly waits on the display server: read the set-up on a second core meanwhile.
    // Joined before any text is laid out, so Qt never reads it a second time alongside.
    std::thread fontconfig([] { FcInit(); });
    qt = std::make_unique<QApplication>(argc, argv);
    fontconfig.join();
    QApplication::setStyle(QStringLiteral("Fusion"));
    ParlaItaliano();
    Piattaforma::Imposta(&piattaforma);
}

Applicazione::~Applicazione() {
    Piattaforma::Imposta(nullptr);
    qt.reset();
}

int Applicazione::Esegui() {
    const int esito = QApplication::exec();
    EliminaFinestreAperte();
    return esito;
}

std::filesystem::path Applicazione::Cartella() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}
