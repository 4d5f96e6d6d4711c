// Response to a judged key: from the key release delivered to the game window's open box to the
// handler's return, and to the end of the next frame the window paints. The game window is the
// real one, with the real sound service; run it under X (Xvfb) with SDL's disk or dummy driver.
// With "--pavimento" the same keys go to the floor: a bare window whose box, on each release,
// writes the count of releases into a label, the least a judged key shows.
// Usage: bench_risposta [--pavimento] [keys]; prints "p50_handler p99_handler p50_frame
// p99_frame" in milliseconds.
#include "AccessoDriver.h"
#include "FinestraQt.h"
#include "FormDentroFuori1.h"
#include "GeneratoreCasuale.h"
#include "ModuloColoriSuoni.h"
#include "PiattaformaQt.h"
#include "SuonoDiSistema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

// Notes when a top-level window has finished handling a paint request: its frame is flushed.
class Applicazione : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject *destinatario, QEvent *evento) override {
        const bool gestito = QApplication::notify(destinatario, evento);
        if (evento->type() == QEvent::UpdateRequest && destinatario->isWidgetType() &&
            static_cast<QWidget *>(destinatario)->isWindow())
            frameFiniti++;
        return gestito;
    }
    int frameFiniti = 0;
};

Applicazione *app;
QElapsedTimer orologio;

// Runs the event loop until a frame more has been painted, or a second has passed.
void AttendiFrame() {
    const int prima = app->frameFiniti;
    QElapsedTimer limite;
    limite.start();
    while (app->frameFiniti == prima && limite.elapsed() < 1000)
        QCoreApplication::processEvents();
}

// Waits for the window on screen; without it no frame would ever be painted.
void AttendiEsposta(QWidget &finestra) {
    if (!QTest::qWaitForWindowExposed(&finestra)) {
        std::fprintf(stderr, "the window never reached the screen\n");
        std::exit(1);
    }
}

struct Misura {
    std::vector<double> gestore, frame;
};

// One key typed into `box`: the press (not timed) and its frame, then the timed release. The
// handler may run inside the release's delivery or later from the event loop (the box can hold
// a release back to tell a held key from a new one), so its return is when `giudicati` - the
// count of answers handled - has moved on, and the frame is the first one finished after that.
void Digita(QWidget *box, char cifra, const std::function<int()> &giudicati, Misura &misura) {
    QTest::keyPress(box, cifra);
    AttendiFrame();
    const int prima = giudicati();
    const qint64 inizio = orologio.nsecsElapsed();
    QTest::keyRelease(box, cifra);
    QElapsedTimer limite;
    limite.start();
    while (giudicati() == prima && limite.elapsed() < 1000)
        QCoreApplication::processEvents();
    const qint64 rientro = orologio.nsecsElapsed();
    AttendiFrame();
    const qint64 dipinto = orologio.nsecsElapsed();
    misura.gestore.push_back((rientro - inizio) / 1e6);
    misura.frame.push_back((dipinto - inizio) / 1e6);
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * (v.size() - 1))];
}

// Plays rounds: three answers in four right, a wrong digit otherwise; moves and new rounds by
// clicks, untimed.
Misura Gioca(int tasti) {
    const auto suono = CreaSuonoDiSistema();
    GeneratoreCasuale generatore;
    generatore.Randomize(7);
    ModuloColoriSuoni moduli([&generatore] { return generatore.Rnd(); }, *suono,
                             VELMORA_CARTELLA_PROGRAMMA);
    FormDentroFuori1 finestra([&generatore] { return generatore.Rnd(); }, moduli);
    finestra.Mostra();
    auto &qt = static_cast<FinestraQt &>(AccessoDriver::Di(finestra));
    AttendiEsposta(qt);
    std::mt19937 caso(11);
    Misura misura;
    const ModelloGiro &m = finestra.Modello();
    while (static_cast<int>(misura.gestore.size()) < tasti) {
        const char *pulsante = m.BtFuori()    ? "BtFuori"
                               : m.BtDentro() ? "BtDentro"
                               : m.Command2() ? "Command2"
                                              : nullptr;
        if (pulsante) {
            QTest::mouseClick(qt.area->findChild<QToolButton *>(pulsante), Qt::LeftButton);
            AttendiFrame();
            continue;
        }
        const Colonna c = m.Aperta()->colonna;
        const int atteso = c == Colonna::Text1 || c == Colonna::Text3 ? m.Dentro() : m.Fuori();
        const int cifra = caso() % 4 ? atteso : (atteso + 1 + caso() % 9) % 10;
        Digita(
            qt.focusWidget(), static_cast<char>('0' + cifra),
            [&m] { return m.Esatti() + m.Errati(); }, misura);
    }
    return misura;
}

Misura Pavimento(int tasti) {
    QWidget finestra;
    auto *strati = new QHBoxLayout(&finestra);
    auto *box = new QLineEdit;
    auto *conteggio = new QLabel;
    // A label of fixed size, like the game's counters: a new count repaints it, no layout.
    conteggio->setFixedSize(120, 40);
    strati->addWidget(box);
    strati->addWidget(conteggio);
    int rilasci = 0;
    // A line edit has no release signal: count releases through an event filter of its own.
    struct Filtro : QObject {
        std::function<void()> azione;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::KeyRelease)
                azione();
            return false;
        }
    } filtro;
    filtro.azione = [&] { conteggio->setText(QString::number(++rilasci)); };
    box->installEventFilter(&filtro);
    finestra.resize(798, 596);
    finestra.show();
    AttendiEsposta(finestra);
    box->setFocus();
    Misura misura;
    for (int i = 0; i < tasti; ++i)
        Digita(
            box, static_cast<char>('0' + i % 10), [&rilasci] { return rilasci; }, misura);
    return misura;
}

} // namespace

int main(int argc, char *argv[]) {
    Applicazione applicazione(argc, argv);
    app = &applicazione;
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The toolkit over this application, as the program's own start sets it up.
    PiattaformaQt piattaforma;
    Piattaforma::Imposta(&piattaforma);
    const bool pavimento = argc > 1 && std::strcmp(argv[1], "--pavimento") == 0;
    const int tasti = argc > 1 + pavimento ? std::atoi(argv[1 + pavimento]) : 10000;
    orologio.start();
    const Misura m = pavimento ? Pavimento(tasti) : Gioca(tasti);
    std::printf("%.4f %.4f %.4f %.4f\n", Percentile(m.gestore, 0.5), Percentile(m.gestore, 0.99),
                Percentile(m.frame, 0.5), Percentile(m.frame, 0.99));
    return 0;
}
