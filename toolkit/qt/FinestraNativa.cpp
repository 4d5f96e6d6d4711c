#include "FinestraNativa.h"

#include "ControlloNativo.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

#include <algorithm>

Finestra::Nativa::Nativa(Finestra &proprietaria, int larghezzaTwips, int altezzaTwips)
    : finestra(proprietaria), area(new QWidget(this)) {
    area->setFixedSize(Twips::Pixel(larghezzaTwips), Twips::Pixel(altezzaTwips));
    area->setAutoFillBackground(true);
    setCentralWidget(area);
    // Qt puts the program's name in an empty title bar; a lone blank keeps it empty.
    setWindowTitle(QStringLiteral(" "));
}

Controllo::Nativo *Finestra::Nativa::Cerca(const QString &nome) const {
    const auto trovato = std::find_if(controlli.begin(), controlli.end(), [&nome](const auto &c) {
        return c->widget->objectName() == nome;
    });
    return trovato == controlli.end() ? nullptr : trovato->get();
}

void Finestra::Nativa::EliminaTutte() {
    // A window's popups are top-level widgets too, and go with it: hold them weakly.
    QList<QPointer<QWidget>> finestre;
    for (QWidget *finestra : QApplication::topLevelWidgets())
        finestre << finestra;
    for (QWidget *finestra : finestre)
        if (auto *nativa = dynamic_cast<Nativa *>(finestra))
            delete &nativa->finestra;
}

bool Finestra::Nativa::event(QEvent *evento) {
    // The window's deferred deletion takes its Finestra with it, which deletes this window.
    if (evento->type() == QEvent::DeferredDelete) {
        delete &finestra;
        return true;
    }
    return QMainWindow::event(evento);
}

void Finestra::Nativa::closeEvent(QCloseEvent *evento) {
    QMainWindow::closeEvent(evento);
    if (evento->isAccepted())
        deleteLater();
}
