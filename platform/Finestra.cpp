#include "Finestra.h"

#include "Colore.h"
#include "Twips.h"

#include <QAction>
#include <QMenuBar>
#include <QPixmapCache>

Finestra::Finestra(int larghezzaTwips, int altezzaTwips) : area_(new QWidget(this)) {
    area_->setFixedSize(Twips::Dimensione(larghezzaTwips, altezzaTwips));
    area_->setAutoFillBackground(true);
    setCentralWidget(area_);
    // Qt puts the program's name in an empty title bar; a lone blank keeps it empty.
    setWindowTitle(QStringLiteral(" "));
    setAttribute(Qt::WA_DeleteOnClose);
}

void Finestra::ImpostaColore(std::uint32_t bbggrr) {
    QPalette tavolozza = area_->palette();
    tavolozza.setColor(QPalette::Window, ColoreQt(bbggrr));
    area_->setPalette(tavolozza);
    // The style caches its drawings of the controls keyed on their palettes, and this one change
    // gives every control a new palette: what the cache holds can never be drawn again.
    QPixmapCache::clear();
}

QAction *Finestra::AggiungiComando(const QString &caption) {
    return menuBar()->addAction(caption);
}

void Finestra::Mostra() {
    if (!caricata_) {
        caricata_ = true;
        emit Caricamento();
        // The frame is fixed: the window is as large as its menu bar and client area.
        setFixedSize(sizeHint());
    }
    show();
    activateWindow();
    // Activation is raised here, once, rather than on Qt's WindowActivate: Qt sends that again
    // when a message box closes or the user comes back from another program, and never at all
    // where no window manager hands out the focus.
    if (!attivata_) {
        attivata_ = true;
        emit Attivazione();
    }
}
