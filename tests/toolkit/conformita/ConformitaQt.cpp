// The conformance suite over Qt's widgets, offscreen: each gesture is the key or mouse event Qt
// itself would deliver.
#include "Accesso.h"
#include "AccessoQt.h"
#include "Applicazione.h"
#include "Conformita.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace {

// The Qt key of one of ours: digits, letters and the space bar have the same codes in both.
Qt::Key TastoQt(Tasto tasto) {
    for (const auto &[nostro, qt] :
         std::initializer_list<std::pair<Tasto, Qt::Key>>{{Tasto::Shift, Qt::Key_Shift},
                                                          {Tasto::Backspace, Qt::Key_Backspace},
                                                          {Tasto::Invio, Qt::Key_Return},
                                                          {Tasto{34}, Qt::Key_PageDown},
                                                          {Tasto{35}, Qt::Key_End}})
        if (tasto == nostro)
            return qt;
    return static_cast<Qt::Key>(tasto.codice);
}

void Premi(QEvent::Type tipo, const Gesto &gesto, bool ripetuto) {
    QWidget *fuoco = QApplication::focusWidget();
    QVERIFY2(fuoco, "a key with the focus on no control");
    QKeyEvent evento(tipo, TastoQt(gesto.tasto), Qt::NoModifier,
                     gesto.carattere ? QString(QChar(*gesto.carattere)) : QString(), ripetuto);
    QApplication::sendEvent(fuoco, &evento);
}

// The open message box's button whose caption, without '&', is `nome`.
QAbstractButton *Pulsante(QWidget *box, const char *nome) {
    for (QAbstractButton *pulsante : box->findChildren<QAbstractButton *>())
        if (pulsante->text().remove('&') == QString::fromUtf8(nome))
            return pulsante;
    return nullptr;
}

} // namespace

class ConformitaQt : public QObject {
    Q_OBJECT

    Conformita suite;

    QMainWindow &Principale() const { return FinestraDi(suite.Attuale()); }

    // Makes gestures `da` onwards. A menu command's box waits in its own loop: the gestures after
    // it are made from there, once it is open.
    void Fai(const std::vector<Gesto> &gesti, std::size_t da) {
        for (std::size_t i = da; i < gesti.size(); ++i) {
            const Gesto &gesto = gesti[i];
            QWidget *box = QApplication::activeModalWidget();
            switch (gesto.cosa) {
            case Gesto::Tab:
            case Gesto::TabIndietro: {
                QWidget *fuoco = QApplication::focusWidget();
                const bool indietro = gesto.cosa == Gesto::TabIndietro;
                QTest::keyClick(fuoco ? fuoco : &Principale(),
                                indietro ? Qt::Key_Backtab : Qt::Key_Tab,
                                indietro ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            }
            case Gesto::Sfuoca:
                if (QWidget *fuoco = QApplication::focusWidget())
                    fuoco->clearFocus();
                break;
            case Gesto::Giu:
                Premi(QEvent::KeyPress, gesto, false);
                break;
            case Gesto::Ripeti:
                // Qt repeats a held key as a release and a press, both marked repeated.
                Premi(QEvent::KeyRelease, gesto, true);
                Premi(QEvent::KeyPress, gesto, true);
                break;
            case Gesto::Su:
                Premi(QEvent::KeyRelease, gesto, false);
                break;
            case Gesto::Comando: {
                auto *comando = Principale().findChild<QAction *>(gesto.nome);
                QVERIFY2(comando, gesto.nome);
                bool fatti = false;
                QTimer::singleShot(0, [&] {
                    fatti = true;
                    Fai(gesti, i + 1);
                });
                comando->trigger();
                if (!fatti)
                    QTRY_VERIFY(fatti);
                return;
            }
            case Gesto::Invio:
            case Gesto::Esc:
                QVERIFY2(box, "no message box is open");
                QTest::keyClick(box, gesto.cosa == Gesto::Invio ? Qt::Key_Return : Qt::Key_Escape);
                break;
            case Gesto::Clic: {
                QVERIFY2(box, "no message box is open");
                QAbstractButton *pulsante = Pulsante(box, gesto.nome);
                QVERIFY2(pulsante, gesto.nome);
                QTest::mouseClick(pulsante, Qt::LeftButton);
                break;
            }
            }
        }
    }

  private slots:
    void cleanup() { Gestore::fermo = false; }

    void caso_data() {
        QTest::addColumn<int>("caso");
        const std::vector<std::string> nomi = Conformita::Nomi();
        for (std::size_t i = 0; i < nomi.size(); ++i)
            QTest::newRow(nomi[i].c_str()) << int(i);
    }
    void caso() {
        QFETCH(int, caso);
        const std::vector<Gesto> gesti = suite.Prepara(static_cast<std::size_t>(caso));
        QVERIFY(QTest::qWaitForWindowActive(&Principale()));
        Fai(gesti, 0);
        if (QTest::currentTestFailed())
            return;
        // The offscreen platform hands the activation back to no one once a box closes: the
        // window's own focus is what it gives back.
        QWidget *fuoco = Principale().focusWidget();
        // Qt says an announcement only to a reader listening, which offscreen has none.
        const Conformita::Osservato visto{fuoco ? fuoco->objectName().toStdString() : "",
                                          std::nullopt};
        const std::string sbagliato = suite.Giudica(visto);
        QVERIFY2(sbagliato.empty(), sbagliato.c_str());
    }
};

int main(int argc, char *argv[]) {
    Applicazione applicazione;
    QApplication::setQuitOnLastWindowClosed(false);
    ConformitaQt test;
    return QTest::qExec(&test, argc, argv);
}

#include "ConformitaQt.moc"
