#include "FinestraQt.h"

#include "Colore.h"
#include "ImmaginiQt.h"
#include "Riquadro.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPixmapCache>

FinestraQt::FinestraQt(const DisegnoFinestra &disegno, EventiFinestra &eventi)
    : area(new QWidget(this)), eventi_(eventi), disegno_(disegno), annunci_(area) {
    area->setFixedSize(Twips::Pixel(disegno.larghezza), Twips::Pixel(disegno.altezza));
    area->setAutoFillBackground(true);
    area->setFont(ControlloQt::FontFinestra(disegno.carattere));
    setCentralWidget(area);
    // Qt puts the program's name in an empty title bar; a lone blank keeps it empty.
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(ImmaginiQt::Icona(disegno.icona));
    setAccessibleName(QString::fromUtf8(disegno.nomeAccessibile));
    // The control the menu bar takes the focus from when the keyboard opens it (Alt): Qt gives
    // it back when the menu bar is left unused, not after a command chosen there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *prima, QWidget *ora) {
        if (ora && ora == menuWidget() && prima && prima->window() == this)
            primaDelMenu_ = prima;
    });
}

DriverControllo &FinestraQt::CreaControllo(const VoceDisegno &voce, DriverControllo *contenitore,
                                           EventiControllo &eventi) {
    QWidget *dentro =
        contenitore
            ? static_cast<Riquadro *>(static_cast<ControlloQt *>(contenitore)->widget)->Interno()
            : area;
    return *controlli_.emplace_back(std::make_unique<ControlloQt>(
        voce, dentro, area->font(), ImmaginiQt::Puntatore(disegno_.puntatore), eventi));
}

void FinestraQt::ImpostaColore(Colore colore) {
    QPalette tavolozza = area->palette();
    tavolozza.setColor(QPalette::Window, QColor(colore.rosso, colore.verde, colore.blu));
    area->setPalette(tavolozza);
    // The style caches its drawings of the controls keyed on their palettes, and this one change
    // gives every control a new palette: what the cache holds can never be drawn again.
    QPixmapCache::clear();
}

void FinestraQt::AggiungiComando(const char *nome, const char *caption, std::size_t numero) {
    QAction *comando = menuBar()->addAction(QString::fromUtf8(caption));
    comando->setObjectName(QString::fromUtf8(nome));
    connect(comando, &QAction::triggered, this, [this, numero] {
        // A command chosen from the keyboard runs with the focus back where it was before the
        // menu bar took it, as a command of a Windows menu or the page's does.
        if (menuWidget()->hasFocus() && primaDelMenu_)
            primaDelMenu_->setFocus(Qt::MenuBarFocusReason);
        eventi_.Comando(numero);
    });
}

void FinestraQt::Caricata() {
    // The frame is fixed: the window is as large as its menu bar and client area.
    setFixedSize(sizeHint());
}

void FinestraQt::Mostra() {
    show();
    activateWindow();
}

bool FinestraQt::focusNextPrevChild(bool avanti) {
    // Tab and Backtab from any control, and the window's activation with none focused, come
    // here; so does a disabled or hidden control's focus, which the toolkit moves later.
    if (!ControlloQt::fuocoFermo)
        eventi_.Tab(!avanti);
    return true;
}

void FinestraQt::Chiudi() {
    close();
}

void FinestraQt::Annuncia(std::string_view testo) {
    annunci_.Annuncia(QString::fromUtf8(testo));
}

bool FinestraQt::event(QEvent *evento) {
    // The window's deferred deletion goes through the toolkit, which deletes this window.
    if (evento->type() == QEvent::DeferredDelete) {
        eventi_.Chiusa();
        return true;
    }
    return QMainWindow::event(evento);
}

void FinestraQt::closeEvent(QCloseEvent *evento) {
    QMainWindow::closeEvent(evento);
    if (evento->isAccepted())
        deleteLater();
}
