#include "Applicazione.h"

#include "FinestraNativa.h"
#include "Lingua.h"

#include <QApplication>
#include <QFile>

#include <memory>

namespace {
std::unique_ptr<QApplication> qt;
}

Applicazione::Applicazione(int &argc, char **argv) {
    qt = std::make_unique<QApplication>(argc, argv);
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
