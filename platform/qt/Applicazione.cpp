#include "Applicazione.h"

#include "FinestraNativa.h"
#include "Lingua.h"

#include <QApplication>
#include <QFile>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <thread>

namespace {
std::unique_ptr<QApplication> qt;
}

Applicazione::Applicazione(int &argc, char **argv) {
    // The first text shown waits for fontconfig to read its set-up, several milliseconds, while
    // starting Qt mostly waits on the display server: read the set-up on a second core meanwhile.
    // Joined before any text is laid out, so Qt never reads it a second time alongside.
    std::thread fontconfig([] { FcInit(); });
    qt = std::make_unique<QApplication>(argc, argv);
    fontconfig.join();
    QApplication::setStyle(QStringLiteral("Fusion"));
    ParlaItaliano();
}

Applicazione::~Applicazione() {
    qt.reset();
}

int Applicazione::Esegui() {
    const int esito = QApplication::exec();
    Finestra::Nativa::EliminaTutte();
    return esito;
}

std::filesystem::path Applicazione::Cartella() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

void Applicazione::Fine() {
    for (QWidget *finestra : QApplication::topLevelWidgets())
        finestra->hide();
    QCoreApplication::exit(0);
}
