#include "Finestra.h"

#include "Colore.h"
#include "ControlloNativo.h"
#include "Costruttore.h"
#include "FinestraNativa.h"
#include "ImmaginiQt.h"

#include <QAction>
#include <QMenuBar>
#include <QPixmapCache>

Finestra::Finestra(int larghezzaTwips, int altezzaTwips, Immagine icona,
                   const char *nomeAccessibile)
    : nativa_(std::make_unique<Nativa>(*this, larghezzaTwips, altezzaTwips)) {
    nativa_->setWindowIcon(ImmaginiQt::Icona(icona));
    nativa_->setAccessibleName(QString::fromUtf8(nomeAccessibile));
}

Finestra::~Finestra() = default;

void Finestra::Costruisci(const std::vector<VoceDisegno> &disegno,
                          const std::vector<std::string> &ordineTab) {
    Costruttore::Costruisci(*nativa_, disegno, ordineTab);
}

Controllo Finestra::Trova(const char *nome, int indice) const {
    Controllo::Nativo *controllo =
        nativa_->Cerca(QString::fromStdString(NomeControllo(nome, indice)));
    if (!controllo)
        qFatal("no control %s in the window's design", NomeControllo(nome, indice).c_str());
    return Controllo(controllo);
}

void Finestra::ImpostaColore(std::uint32_t bbggrr) {
    QPalette tavolozza = nativa_->area->palette();
    tavolozza.setColor(QPalette::Window, ColoreQt(bbggrr));
    nativa_->area->setPalette(tavolozza);
    // The style caches its drawings of the controls keyed on their palettes, and this one change
    // gives every control a new palette: what the cache holds can never be drawn again.
    QPixmapCache::clear();
}

void Finestra::AggiungiComando(const char *nome, const char *caption, std::function<void()> clic) {
    QAction *comando = nativa_->menuBar()->addAction(QString::fromUtf8(caption));
    comando->setObjectName(QString::fromUtf8(nome));
    QObject::connect(comando, &QAction::triggered, nativa_.get(),
                     [clic = std::move(clic)] { clic(); });
}

void Finestra::Mostra() {
    Nativa &n = *nativa_;
    if (!n.caricata) {
        n.caricata = true;
        if (n.alCaricamento)
            n.alCaricamento();
        // The frame is fixed: the window is as large as its menu bar and client area.
        n.setFixedSize(n.sizeHint());
    }
    n.show();
    n.activateWindow();
    // Activation is raised here, once, rather than on Qt's WindowActivate: Qt sends that again
    // when a message box closes or the user comes back from another program, and never at all
    // where no window manager hands out the focus.
    if (!n.attivata) {
        n.attivata = true;
        if (n.allAttivazione)
            n.allAttivazione();
    }
}

void Finestra::Chiudi() {
    nativa_->close();
}

void Finestra::AlCaricamento(std::function<void()> gestore) {
    nativa_->alCaricamento = std::move(gestore);
}

void Finestra::AllAttivazione(std::function<void()> gestore) {
    nativa_->allAttivazione = std::move(gestore);
}
