#include "CasellaTesto.h"
#include "Disegno.h"
#include "FormAvvio.h"
#include "FormDentroFuori1.h"
#include "Lingua.h"
#include "ModuloColoriSuoni.h"
#include "ServizioSuono.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Records the cues instead of playing them.
class SuonoFinto : public ServizioSuono {
  public:
    void Suona(const std::filesystem::path &file) override {
        cues.push_back(QString::fromStdString(file.filename().string()));
    }
    QStringList cues;
};

// The window's controls, looked up as a test sees them.
CasellaTesto *Text(const QWidget *w, int colonna, int riga) {
    return Trova<CasellaTesto>(w, QStringLiteral("Text%1").arg(colonna).toLatin1().constData(),
                               riga);
}

// Answers the next message box with the given button, once it is shown.
void RispondiAlMessaggio(QMessageBox::StandardButton risposta, QString *testoVisto = nullptr) {
    QTimer::singleShot(0, [risposta, testoVisto] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        if (testoVisto)
            *testoVisto = box->text() + "|" + box->windowTitle() + "|" +
                          box->button(risposta)->text().remove('&');
        box->button(risposta)->click();
    });
}

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

    std::deque<float> estrazioni;
    int fatte = 0;
    SuonoFinto suono;
    std::unique_ptr<ModuloColoriSuoni> moduli;
    QPointer<FormDentroFuori1> gioco;

    SorgenteCasuale Sorgente() {
        return [this] {
            ++fatte;
            const float r = estrazioni.empty() ? 0.5f : estrazioni.front();
            if (!estrazioni.empty())
                estrazioni.pop_front();
            return r;
        };
    }

    // A game window in its design state, not shown yet.
    FormDentroFuori1 *NuovoGioco() {
        gioco = new FormDentroFuori1(Sorgente(), *moduli);
        return gioco;
    }

    // A game window shown by the start window: Totale and colour entry come from the draws.
    FormDentroFuori1 *GiocoAvviato(int totale, int voceColore = 1) {
        estrazioni = {(totale - 1.5f) / 8.0f, (voceColore - 0.5f) / 18.0f};
        NuovoGioco()->Mostra();
        [&] { QVERIFY(QTest::qWaitForWindowActive(gioco)); }();
        return gioco;
    }

    // Runs `azione` inside the event loop, as the program does, and returns the loop's exit
    // code once the program ends: 0 when it ended itself, 1 when it was still going after 5 s.
    static int FinoAllaFine(const std::function<void()> &azione) {
        QApplication::setQuitOnLastWindowClosed(true);
        QTimer::singleShot(0, azione);
        QTimer guardia;
        guardia.callOnTimeout([] { QCoreApplication::exit(1); });
        guardia.start(5000);
        const int esito = QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(false);
        return esito;
    }

    // Types one key into whatever has the focus, as a real keyboard would.
    static void Digita(Qt::Key tasto, const QString &testo = QString()) {
        QWidget *fuoco = QApplication::focusWidget();
        QVERIFY2(fuoco, "the window is active and a control has the focus");
        QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
        QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
        QApplication::sendEvent(fuoco, &giu);
        QApplication::sendEvent(fuoco, &su);
    }
    static void Cifra(int n) { Digita(Qt::Key(Qt::Key_0 + n), QString::number(n)); }

    // What the screen shows: lambs inside, lambs outside.
    static int Visibili(const QWidget *w, const char *nome) {
        int n = 0;
        for (int i = 0; i < 9; ++i)
            n += Trova<QLabel>(w, nome, i)->isVisibleTo(w) ? 1 : 0;
        return n;
    }

  private slots:
    void init() {
        estrazioni.clear();
        fatte = 0;
        suono.cues.clear();
        moduli = std::make_unique<ModuloColoriSuoni>(Sorgente(), suono, "/velmora");
    }
    void cleanup() {
        delete gioco;
        for (QWidget *w : QApplication::topLevelWidgets())
            delete w;
    }

    void disegnoDelGioco_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("pixel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<double>("punti");
        QTest::newRow("Text1(0)") << "Text1(0)" << QRect(424, 48, 41, 33) << "Text1"
                                  << "Arial" << 14.25;
        QTest::newRow("Text2(5)") << "Text2(5)" << QRect(480, 248, 41, 33) << "Text1"
                                  << "Arial" << 14.25;
        QTest::newRow("Text3(0)") << "Text3(0)" << QRect(544, 48, 41, 33) << "Text1"
                                  << "Arial" << 14.25;
        QTest::newRow("Text4(9)") << "Text4(9)" << QRect(600, 408, 41, 33) << "Text1"
                                  << "Arial" << 14.25;
        QTest::newRow("Label3(0)") << "Label3(0)" << QRect(416, 32, 113, 17) << "DENTRO  FUORI"
                                   << "" << 8.25;
        QTest::newRow("Label3(1)") << "Label3(1)" << QRect(536, 32, 113, 17) << "DENTRO  FUORI"
                                   << "" << 8.25;
        QTest::newRow("ComandoIconaSi") << "ComandoIconaSi" << QRect(40, 16, 65, 57) << ""
                                        << "" << 8.25;
        QTest::newRow("ComandoIconaNo") << "ComandoIconaNo" << QRect(40, 16, 65, 57) << ""
                                        << "" << 8.25;
        QTest::newRow("Label1") << "Label1" << QRect(129, 32, 49, 25) << "Esatti"
                                << "Arial" << 12.0;
        QTest::newRow("EtichettaEsatti")
            << "EtichettaEsatti" << QRect(176, 24, 65, 41) << "quantiesatti"
            << "Arial" << 18.0;
        QTest::newRow("Label2") << "Label2" << QRect(264, 32, 49, 33) << "Errati"
                                << "Arial" << 12.0;
        QTest::newRow("EtichettaErrati")
            << "EtichettaErrati" << QRect(312, 24, 57, 41) << "quantierrati"
            << "Arial" << 18.0;
        QTest::newRow("Picture1") << "Picture1" << QRect(8, 80, 401, 305) << ""
                                  << "" << 8.25;
        QTest::newRow("BtFuori") << "BtFuori" << QRect(32, 392, 73, 65) << ""
                                 << "Arial" << 24.0;
        QTest::newRow("BtDentro") << "BtDentro" << QRect(152, 392, 73, 65) << ""
                                  << "Arial" << 24.0;
        QTest::newRow("Command2") << "Command2" << QRect(264, 392, 129, 65) << "avanti"
                                  << "Arial" << 14.25;
        // Lamb places lie in Picture1's inner area.
        QTest::newRow("Image1(0)") << "Image1(0)" << QRect(120, 32, 49, 49) << ""
                                   << "" << 8.25;
        QTest::newRow("Image1(7)") << "Image1(7)" << QRect(24, 160, 49, 49) << ""
                                   << "" << 8.25;
        QTest::newRow("Image2(3)") << "Image2(3)" << QRect(336, 0, 49, 49) << ""
                                   << "" << 8.25;
        QTest::newRow("Image2(5)") << "Image2(5)" << QRect(232, 256, 49, 49) << ""
                                   << "" << 8.25;
    }
    void disegnoDelGioco() {
        QFETCH(QString, nome);
        QFETCH(QRect, pixel);
        QFETCH(QString, caption);
        QFETCH(QString, famiglia);
        QFETCH(double, punti);
        FormDentroFuori1 *w = NuovoGioco();
        QCOMPARE(w->Area()->size(), QSize(798, 577));
        auto *controllo = w->Area()->findChild<QWidget *>(nome);
        QVERIFY(controllo);
        QCOMPARE(controllo->geometry(), pixel);
        if (auto *box = qobject_cast<QLineEdit *>(controllo)) {
            QCOMPARE(box->text(), caption);
            QCOMPARE(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        } else if (auto *etichetta = qobject_cast<QLabel *>(controllo);
                   etichetta && !caption.isEmpty()) {
            QCOMPARE(etichetta->text(), caption);
        } else if (auto *pulsante = qobject_cast<QToolButton *>(controllo)) {
            QCOMPARE(pulsante->text(), caption);
        }
        if (!famiglia.isEmpty())
            QCOMPARE(controllo->font().family(), famiglia);
        QCOMPARE(controllo->font().pointSizeF(), punti);
        QVERIFY(controllo->font().bold());
    }

    void menuEOrdineTab() {
        FormDentroFuori1 *w = NuovoGioco();
        QStringList captions;
        for (QAction *comando : w->menuBar()->actions()) {
            captions << comando->text();
            QVERIFY(!comando->menu());
        }
        QCOMPARE(captions,
                 QStringList({"Azzera conteggio         ", "Informazioni         ", "Esci"}));
        QCOMPARE(w->windowTitle().trimmed(), QString());
        // In the design state every box is enabled: the tab chain shows the order.
        const auto dopo = [w](const char *nome, int i) {
            QWidget *c = w->Area()->findChild<QWidget *>(NomeControllo(nome, i));
            do
                c = c->nextInFocusChain();
            while (c->focusPolicy() == Qt::NoFocus);
            return c->objectName();
        };
        QCOMPARE(dopo("Text1", 9), QString("Text2(0)"));
        QCOMPARE(dopo("Text2", 9), QString("BtDentro"));
        QCOMPARE(dopo("Text3", 4), QString("Text4(4)"));
        QCOMPARE(dopo("Text4", 4), QString("Text3(5)"));
        QCOMPARE(dopo("Command2", -1), QString("Picture1"));
        QCOMPARE(dopo("Picture1", -1), QString("BtFuori"));
        QCOMPARE(dopo("BtFuori", -1), QString("Text1(0)"));
    }

    void ordineDiSovrapposizioneEFont() {
        FormDentroFuori1 *w = NuovoGioco();
        // Later siblings lie above earlier ones; listed here from the top down.
        const QStringList dallAlto{
            "Text4(9)",        "Command2", "Picture1",       "Line1(1)",       "Label3(1)",
            "Label3(0)",       "Line1(0)", "ComandoIconaSi", "ComandoIconaNo", "EtichettaErrati",
            "EtichettaEsatti", "Label2",   "Label1"};
        const QObjectList figli = w->Area()->children();
        int sopra = figli.size();
        for (const QString &nome : dallAlto) {
            const int posto = figli.indexOf(w->Area()->findChild<QWidget *>(nome));
            QVERIFY2(posto >= 0 && posto < sopra, qPrintable(nome));
            sopra = posto;
        }
        // Arial, or its metric twin where Arial itself is not installed.
        const QString arial = QFontInfo(Text(w->Area(), 1, 0)->font()).family();
        QVERIFY2(arial == "Arial" || arial == "Liberation Sans", qPrintable(arial));
        QVERIFY(QFontInfo(Trova<QLabel>(w->Area(), "Label3", 0)->font()).bold());
    }

    void ilMenuContestualeParlaItaliano() {
        FormDentroFuori1 *w = NuovoGioco();
        std::unique_ptr<QMenu> menu(Text(w->Area(), 1, 0)->createStandardContextMenu());
        QStringList voci;
        for (QAction *voce : menu->actions())
            voci << voce->text().remove('&').section('\t', 0, 0);
        QVERIFY2(voci.contains("Annulla") && voci.contains("Incolla"), qPrintable(voci.join('|')));
    }

    void statoDiProgettoEPrimaAttivazione() {
        FormDentroFuori1 *w = NuovoGioco();
        QCOMPARE(Text(w->Area(), 4, 9)->text(), QString("Text1"));
        QVERIFY(Text(w->Area(), 4, 9)->isEnabled());
        QCOMPARE(w->Area()->palette().color(QPalette::Window), QColor(0, 255, 0));
        estrazioni = {(4 - 1.5f) / 8.0f, (3 - 0.5f) / 18.0f};
        w->Mostra();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(fatte, 2);
        QCOMPARE(w->Modello().Totale(), 4);
        QCOMPARE(w->Area()->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(Trova<QLabel>(w->Area(), "EtichettaEsatti")->text(), QString("0"));
        QCOMPARE(Trova<QLabel>(w->Area(), "EtichettaErrati")->text(), QString("0"));
        QCOMPARE(QApplication::focusWidget(), Text(w->Area(), 1, 0));
        for (int riga = 0; riga < 10; ++riga)
            for (int c = 1; c <= 4; ++c) {
                QCOMPARE(Text(w->Area(), c, riga)->text(), QString());
                QCOMPARE(Text(w->Area(), c, riga)->isVisibleTo(w), riga <= 4);
                QCOMPARE(Text(w->Area(), c, riga)->isEnabled(), c == 1 && riga == 0);
            }
        QCOMPARE(Visibili(w->Area(), "Image1"), 4);
        QCOMPARE(Visibili(w->Area(), "Image2"), 0);
        QVERIFY(!Trova<QToolButton>(w->Area(), "BtFuori")->isEnabled());
        QVERIFY(!Trova<QToolButton>(w->Area(), "Command2")->isEnabled());
        // Both faces stay as designed until the first answer: yes over no.
        QVERIFY(Trova<QLabel>(w->Area(), "ComandoIconaSi")->isVisibleTo(w));
        QVERIFY(Trova<QLabel>(w->Area(), "ComandoIconaNo")->isVisibleTo(w));
        // Coming back to the window is no activation: nothing is drawn, nothing reset.
        QEvent attiva(QEvent::WindowActivate);
        QApplication::sendEvent(w, &attiva);
        w->Mostra();
        QCOMPARE(fatte, 2);
    }

    // A whole round played from the keyboard and the buttons, with right answers read off
    // the screen, a wrong answer on the way, and the cues and captions after every event.
    void unGiroIntero() {
        FormDentroFuori1 *w = GiocoAvviato(3);
        QWidget *a = w->Area();
        auto *btFuori = Trova<QToolButton>(a, "BtFuori");
        auto *btDentro = Trova<QToolButton>(a, "BtDentro");
        auto *command2 = Trova<QToolButton>(a, "Command2");
        auto *esatti = Trova<QLabel>(a, "EtichettaEsatti");
        auto *errati = Trova<QLabel>(a, "EtichettaErrati");
        auto *si = Trova<QLabel>(a, "ComandoIconaSi");
        auto *no = Trova<QLabel>(a, "ComandoIconaNo");
        int giuste = 0;
        bool sbagliata = false;
        for (int passo = 0; passo < 40 && !command2->isEnabled(); ++passo) {
            if (btFuori->isEnabled()) {
                QTest::mouseClick(btFuori, Qt::LeftButton);
                continue;
            }
            if (btDentro->isEnabled()) {
                QTest::mouseClick(btDentro, Qt::LeftButton);
                continue;
            }
            auto *box = qobject_cast<CasellaTesto *>(QApplication::focusWidget());
            QVERIFY2(box && box->isEnabled(), "an open box has the focus");
            const bool perDentro =
                box->objectName().startsWith("Text1") || box->objectName().startsWith("Text3");
            const int risposta = Visibili(a, perDentro ? "Image1" : "Image2");
            if (!sbagliata) {
                sbagliata = true;
                Cifra(risposta + 1);
                QCOMPARE(box->text(), QString::number(risposta + 1));
                QCOMPARE(QApplication::focusWidget(), box);
                QCOMPARE(errati->text(), QString(" 1"));
                QCOMPARE(suono.cues.last(), QString("no.wav"));
                QVERIFY(no->isVisibleTo(w) && !si->isVisibleTo(w));
            }
            Cifra(risposta);
            ++giuste;
            QCOMPARE(esatti->text(), QStringLiteral(" %1").arg(giuste));
            QVERIFY(suono.cues.last().startsWith("si"));
            QVERIFY(si->isVisibleTo(w) && !no->isVisibleTo(w));
            QVERIFY(!box->isEnabled());
            QCOMPARE(box->text(), QString::number(risposta));
        }
        QVERIFY(command2->isEnabled());
        QCOMPARE(giuste, 16);
        QCOMPARE(suono.cues.size(), 17);
        QCOMPARE(Visibili(a, "Image1"), 3);
        QCOMPARE(Visibili(a, "Image2"), 0);
        // Typing now reaches no box.
        const QString prima = Text(a, 4, 3)->text();
        Digita(Qt::Key_5, "5");
        QCOMPARE(Text(a, 4, 3)->text(), prima);
        QCOMPARE(suono.cues.size(), 17);
        // The next round: new size and colour, counts and the yes face kept.
        estrazioni = {(7 - 1.5f) / 8.0f, (17 - 0.5f) / 18.0f};
        QTest::mouseClick(command2, Qt::LeftButton);
        QCOMPARE(w->Modello().Totale(), 7);
        QCOMPARE(a->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(esatti->text(), QString(" 16"));
        QVERIFY(si->isVisibleTo(w));
        QCOMPARE(QApplication::focusWidget(), Text(a, 1, 0));
        QCOMPARE(Visibili(a, "Image1"), 7);
    }

    void tastiNellaCasellaAperta_data() {
        QTest::addColumn<QString>("sequenza");
        QTest::addColumn<QString>("testoFinale");
        QTest::addColumn<int>("errati");
        QTest::addColumn<int>("esatti");
        // Totale is 5: Text1(0) expects 5.
        QTest::newRow("7 poi 4: due giudizi, mai 74") << "7,4"
                                                      << "4" << 2 << 0;
        QTest::newRow("sbagliata poi giusta") << "7,5"
                                              << "5" << 1 << 1;
        QTest::newRow("Shift svuota senza giudicare") << "7,shift"
                                                      << "" << 1 << 0;
        QTest::newRow("Backspace svuota senza giudicare") << "7,backspace"
                                                          << "" << 1 << 0;
        QTest::newRow("spazio non giudicato") << "space"
                                              << " " << 0 << 0;
        QTest::newRow("lettera vale 0") << "a"
                                        << "a" << 1 << 0;
    }
    void tastiNellaCasellaAperta() {
        QFETCH(QString, sequenza);
        QFETCH(QString, testoFinale);
        QFETCH(int, errati);
        QFETCH(int, esatti);
        FormDentroFuori1 *w = GiocoAvviato(5);
        CasellaTesto *box = Text(w->Area(), 1, 0);
        for (const QString &tasto : sequenza.split(',')) {
            if (tasto == "shift")
                Digita(Qt::Key_Shift);
            else if (tasto == "backspace")
                Digita(Qt::Key_Backspace);
            else if (tasto == "space")
                Digita(Qt::Key_Space, " ");
            else if (tasto == "a")
                Digita(Qt::Key_A, "a");
            else
                Cifra(tasto.toInt());
        }
        QCOMPARE(box->text(), testoFinale);
        QCOMPARE(int(w->Modello().Errati()), errati);
        QCOMPARE(int(w->Modello().Esatti()), esatti);
        QCOMPARE(suono.cues.size(), errati + esatti);
    }

    void tastoTenutoGiudicaUnaVolta() {
        FormDentroFuori1 *w = GiocoAvviato(5);
        CasellaTesto *box = Text(w->Area(), 1, 0);
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, "8");
        QApplication::sendEvent(box, &giu);
        for (int i = 0; i < 5; ++i) {
            QKeyEvent ripetiSu(QEvent::KeyRelease, Qt::Key_8, Qt::NoModifier, "8", true);
            QKeyEvent ripetiGiu(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, "8", true);
            QApplication::sendEvent(box, &ripetiSu);
            QApplication::sendEvent(box, &ripetiGiu);
        }
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_8, Qt::NoModifier, "8");
        QApplication::sendEvent(box, &su);
        QCOMPARE(box->text(), QString("8"));
        QCOMPARE(int(w->Modello().Errati()), 1);
        QCOMPARE(suono.cues, QStringList({"no.wav"}));
    }

    void menuAzzeraInformazioniEdEsciNo() {
        FormDentroFuori1 *w = GiocoAvviato(2);
        Cifra(2);
        Cifra(5);
        QWidget *fuoco = QApplication::focusWidget();
        const int drawsPrima = fatte;
        const auto comando = [w](const char *nome) {
            return w->menuBar()->findChild<QAction *>(nome)
                       ? w->menuBar()->findChild<QAction *>(nome)
                       : w->findChild<QAction *>(nome);
        };
        QString visto;
        RispondiAlMessaggio(QMessageBox::Ok, &visto);
        comando("MenuInformazioni")->trigger();
        QVERIFY(visto.contains(" ----------------------- \nhttps://"));
        QVERIFY(visto.contains("\nmail: "));
        QVERIFY(visto.endsWith("|Velmora|OK"));
        RispondiAlMessaggio(QMessageBox::No, &visto);
        comando("mnuEsci")->trigger();
        QCOMPARE(visto, QString("Vuoi uscire dal programma?|Velmora|No"));
        QCOMPARE(fatte, drawsPrima);
        QCOMPARE(Trova<QLabel>(w->Area(), "EtichettaEsatti")->text(), QString(" 1"));
        QCOMPARE(Trova<QLabel>(w->Area(), "EtichettaErrati")->text(), QString(" 1"));
        QCOMPARE(w->focusWidget(), fuoco);
        QVERIFY(w->isVisible());
        comando("MenuAzzera")->trigger();
        QCOMPARE(Trova<QLabel>(w->Area(), "EtichettaEsatti")->text(), QString("0"));
        QCOMPARE(Trova<QLabel>(w->Area(), "EtichettaErrati")->text(), QString("0"));
        QCOMPARE(Text(w->Area(), 2, 0)->text(), QString("5"));
        QVERIFY(Trova<QLabel>(w->Area(), "ComandoIconaNo")->isVisibleTo(w));
        // The offscreen platform hands the activation back to no one once a box closes.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        Cifra(0);
        QCOMPARE(Trova<QLabel>(w->Area(), "EtichettaEsatti")->text(), QString(" 1"));
    }

    void esciSiChiudeIlProgramma_data() {
        QTest::addColumn<bool>("conInvio");
        QTest::newRow("clic su Sì") << false;
        QTest::newRow("Invio, il pulsante predefinito") << true;
    }
    void esciSiChiudeIlProgramma() {
        QFETCH(bool, conInvio);
        FormDentroFuori1 *w = GiocoAvviato(2);
        QString visto;
        const int esito = FinoAllaFine([&] {
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                visto = box->button(QMessageBox::Yes)->text().remove('&');
                if (conInvio)
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    box->button(QMessageBox::Yes)->click();
            });
            w->findChild<QAction *>("mnuEsci")->trigger();
        });
        QCOMPARE(esito, 0);
        QVERIFY(!w->isVisible());
        QCOMPARE(visto, QString("Sì"));
    }

    void chiudereLaFinestraNonChiedeNiente() {
        FormDentroFuori1 *w = GiocoAvviato(2);
        bool domanda = false;
        QCOMPARE(FinoAllaFine([&] {
                     w->close();
                     domanda = QApplication::activeModalWidget() != nullptr;
                 }),
                 0);
        QVERIFY(!domanda);
        QTRY_VERIFY(gioco.isNull());
    }

    void finestraDiAvvio() {
        estrazioni = {(9 - 0.5f) / 18.0f};
        QPointer<FormAvvio> avvio = new FormAvvio(Sorgente(), *moduli);
        QCOMPARE(avvio->Area()->size(), QSize(640, 430));
        auto *bottone = Trova<QToolButton>(avvio->Area(), "BottoneAvvio");
        auto *titolo = Trova<QLabel>(avvio->Area(), "Label2", 0);
        QCOMPARE(bottone->geometry(), QRect(160, 224, 257, 81));
        QCOMPARE(bottone->text(), QString("Avvio"));
        QCOMPARE(bottone->font().pointSizeF(), 20.25);
        QCOMPARE(bottone->palette().color(QPalette::Button), QColor(192, 192, 192));
        QCOMPARE(bottone->cursor().hotSpot(), QPoint(3, 1));
        QCOMPARE(titolo->geometry().topLeft(), QPoint(168, 72));
        QCOMPARE(titolo->text(), QString("Velmora"));
        QCOMPARE(titolo->font().pointSizeF(), 48.0);
        QVERIFY2(titolo->width() >= titolo->sizeHint().width(), "the whole name shows");
        avvio->Mostra();
        QCOMPARE(fatte, 1);
        QCOMPARE(avvio->Area()->palette().color(QPalette::Window), QColor(128, 255, 128));
        QCOMPARE(avvio->windowTitle().trimmed(), QString());
        estrazioni = {(6 - 1.5f) / 8.0f, 0.0f};
        QTest::mouseClick(bottone, Qt::LeftButton);
        QTRY_VERIFY(avvio.isNull());
        FormDentroFuori1 *nuovo = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<FormDentroFuori1 *>(w))
                nuovo = f;
        QVERIFY(nuovo);
        QVERIFY(QTest::qWaitForWindowActive(nuovo));
        gioco = nuovo;
        QVERIFY(nuovo->isVisible());
        QCOMPARE(nuovo->Modello().Totale(), 6);
        QCOMPARE(QApplication::focusWidget(), Text(nuovo->Area(), 1, 0));
    }

    void chiudereLAvvioNonApreIlGioco() {
        QPointer<FormAvvio> avvio = new FormAvvio(Sorgente(), *moduli);
        avvio->Mostra();
        QCOMPARE(FinoAllaFine([&] { avvio->close(); }), 0);
        QTRY_VERIFY(avvio.isNull());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<FormDentroFuori1 *>(w));
    }
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ParlaItaliano();
    FormsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormsTest.moc"
