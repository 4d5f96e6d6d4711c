/*
 * Runs the program's real forms on Qt widgets and checks what a player would see: geometry, fonts,
 * stacking, focus, menus, message boxes, whole rounds and the way the program ends. Random draws
 * and sounds come from fakes that the test object owns, so a case decides the size and colour of a
 * round by queuing draws before the step that uses them, and reads back the cues played. A case
 * makes a form, shows it, waits for its window to become active and only then types, because keys
 * go to the widget with the focus. Message boxes block the code that opens them, so their answer
 * is scheduled beforehand.
 */
#include "AccessoQt.h"
#include "Applicazione.h"
#include "CasellaTesto.h"
#include "EstrazioniFinte.h"
#include "FormAvvio.h"
#include "FormDentroFuori1.h"
#include "Gestore.h"
#include "GiroDaTastiera.h"
#include "GiroIntero.h"
#include "ImmaginiQt.h"
#include "ModuloColoriSuoni.h"
#include "ServizioSuonoFinto.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// The Qt widget that shows a control of the window.
template <typename T> T *Widget(const Finestra *f, const char *nome, int indice = -1) {
    // The cast underneath is a `qobject_cast`, so T has to match the control's widget or the
    // result is nullptr. Controls that share a name, such as Text1 or Label3, need their index.
    return WidgetDi<T>(*f, nome, indice);
}

// The window's client area, the container of its controls.
QWidget *Area(const Finestra *f) {
    return FinestraDi(*f).area;
}

// The form of type T among the program's windows, or nullptr.
template <typename T> T *FormDi() {
    // The first match wins. Cases use this to find the game window that the start window creates
    // by itself, or to show that none was created.
    for (Finestra *finestra : AccessoDriver::Aperte())
        if (auto *form = dynamic_cast<T *>(finestra))
            return form;
    return nullptr;
}

// The row is the control's index: column 3, row 5 is Text3(5).
CasellaTesto *Text(const Finestra *w, int colonna, int riga) {
    return Widget<CasellaTesto>(w, ("Text" + std::to_string(colonna)).c_str(), riga);
}

// Answers the next message box with the given button, once it is shown.
void RispondiAlMessaggio(QMessageBox::StandardButton risposta, QString *testoVisto = nullptr) {
    // The zero timer fires at the next turn of an event loop, which is the box's own loop once it
    // opens. Call this before the step that opens the box, since that step does not return until
    // the box is answered; `testoVisto` has to live until then.
    QTimer::singleShot(0, [risposta, testoVisto] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The text is read while the box is still open, as message, title and button caption
        // joined by bars: "Vuoi uscire dal programma?|Velmora|No".
        if (testoVisto)
            *testoVisto = box->text() + "|" + box->windowTitle() + "|" +
                          box->button(risposta)->text().remove('&');
        box->button(risposta)->click();
    });
}

} // namespace

// Qt Test runs each private slot as a case, once for each row of the matching `_data` slot where
// there is one, with init() before and cleanup() after every run.
class FinestreQtTest : public QObject {
    Q_OBJECT

    EstrazioniFinte estrazioni;
    ServizioSuonoFinto suono;

    // The names of the cue files played so far, in order.
    QStringList Cues() const {
        // Only the file names are kept, so a case compares cues without the folder given to the
        // module in init().
        QStringList nomi;
        for (const auto &file : suono.suonati)
            nomi << QString::fromStdString(file.filename().string());
        return nomi;
    }
    // Rebuilt by init() for each run, and declared after the draws and the sound service it is
    // made with, so it is destroyed before them.
    std::unique_ptr<ModuloColoriSuoni> moduli;
    // The last window NuovoGioco() made. It is not cleared when that window goes, so it has a
    // meaning only after NuovoGioco() in the same case.
    FormDentroFuori1 *gioco = nullptr;

    // A game window in its design state, not shown yet.
    FormDentroFuori1 *NuovoGioco() {
        gioco = new FormDentroFuori1(estrazioni.Sorgente(), *moduli);
        return gioco;
    }

    // A game window shown by the start window: Totale and colour entry come from the draws.
    FormDentroFuori1 *GiocoAvviato(int totale, int voceColore = 1) {
        // Each draw falls in the middle of its step, so rounding cannot tip it into the next one.
        // A Totale of 4 gives 2.5 / 8 = 0.3125, halfway between 2/8 and 3/8; colour entry 1 gives
        // 0.5 / 18, about 0.028. Totale from 2 to 9 and entries from 1 to 18 keep the draws
        // between 0 and 1.
        estrazioni.coda = {(totale - 1.5f) / 8.0f, (voceColore - 0.5f) / 18.0f};
        NuovoGioco()->Mostra();
        // QVERIFY contains a plain `return;`, which a function returning a pointer cannot hold,
        // hence the lambda. A failure is recorded, but this function still goes on and returns the
        // window.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&FinestraDi(*gioco))); }();
        return gioco;
    }

    // Runs `azione` inside the event loop, as the program does, and returns the loop's exit
    // code once the program ends: 0 when it ended itself, 1 when it was still going after 5 s.
    static int FinoAllaFine(const std::function<void()> &azione) {
        // Closing the last window ends the loop only during this call. The setting is turned off
        // again below, so that windows closed by other cases do not ask the application to quit.
        QApplication::setQuitOnLastWindowClosed(true);
        // The action waits for the loop to start: a quit asked for before `exec` would have no
        // effect on it.
        QTimer::singleShot(0, azione);
        QTimer guardia;
        // Without this guard a program that fails to end would hang the run; the exit code 1 tells
        // that outcome from a normal end.
        guardia.callOnTimeout([] { QCoreApplication::exit(1); });
        guardia.start(5000);
        const int esito = QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(false);
        return esito;
    }

    // Types one key into whatever has the focus, as a real keyboard would.
    static void Digita(Qt::Key tasto, const QString &testo = QString()) {
        // Both events go to the widget focused at the start, even if the press moves the focus.
        // They are sent, not posted, so their handlers have finished when this returns.
        QWidget *fuoco = QApplication::focusWidget();
        QVERIFY2(fuoco, "the window is active and a control has the focus");
        QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
        QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
        QApplication::sendEvent(fuoco, &giu);
        QApplication::sendEvent(fuoco, &su);
    }
    // Qt numbers the digit keys in sequence, so 7 gives Key_7 with the text "7"; n has to be from
    // 0 to 9.
    static void Cifra(int n) { Digita(Qt::Key(Qt::Key_0 + n), QString::number(n)); }

    // What the screen shows: lambs inside, lambs outside.
    static int Visibili(const Finestra *w, const char *nome) {
        // `isVisibleTo` tells whether the label would show if the area did, so the count depends
        // on hidden flags and not on the window being on screen. The nine places have indices 0 to
        // 8.
        int n = 0;
        for (int i = 0; i < 9; ++i)
            n += Widget<QLabel>(w, nome, i)->isVisibleTo(Area(w)) ? 1 : 0;
        return n;
    }

  private slots:
    // The draws and cues are cleared before the module is rebuilt, so no count or queued value
    // from an earlier run reaches the new one.
    void init() {
        estrazioni = {};
        suono.suonati.clear();
        moduli = std::make_unique<ModuloColoriSuoni>(estrazioni.Sorgente(), suono, "/velmora");
    }
    // Qt Test calls this after a failed run too, so windows left open by an early return do not
    // reach the next case. The forms go first, then whatever top-level widgets remain, such as a
    // box or a menu.
    void cleanup() {
        EliminaFinestreAperte();
        Gestore::fermo = false; // the program ended by a case does not end the next one's
        qDeleteAll(QApplication::topLevelWidgets());
    }

    // The rectangles are x, y, width and height within the control's direct parent. An empty
    // family is not compared, and neither is an empty caption on a label.
    void disegnoDelGioco_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("pixel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<double>("punti");
        // The rows of boxes are 40 pixels apart: Text2(5) lies at 48 + 5 * 40 = 248 and Text4(9)
        // at 48 + 9 * 40 = 408.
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
        // The two faces share one rectangle, so which of them is seen depends on the stacking
        // order and on which is hidden.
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
        // For a tool button the empty caption is compared: the two symbol buttons must carry no
        // text.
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
        // The window is deliberately not shown: the first showing replaces design texts such as
        // "quantiesatti" with the starting counts.
        FormDentroFuori1 *w = NuovoGioco();
        QCOMPARE(Area(w)->size(), QSize(798, 577));
        // The search goes through all levels, which is how the lamb places inside Picture1 are
        // found from the area. A control's object name includes its index, as in "Text1(0)".
        auto *controllo = Area(w)->findChild<QWidget *>(nome);
        QVERIFY(controllo);
        QCOMPARE(controllo->geometry(), pixel);
        // The kind of widget decides what is compared. A label with an empty caption falls through
        // to the tool button test, does not match it, and so has no text check at all.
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

    void comandiDelMenu() {
        FormDentroFuori1 *w = NuovoGioco();
        QStringList captions;
        for (QAction *comando : FinestraDi(*w).menuBar()->actions()) {
            captions << comando->text();
            // An entry with a submenu would open a list; each entry of this bar has to be a
            // command in itself.
            QVERIFY(!comando->menu());
        }
        // The trailing spaces belong to the captions and are compared as well.
        QCOMPARE(captions,
                 QStringList({"Azzera conteggio         ", "Informazioni         ", "Esci"}));
        QCOMPARE(FinestraDi(*w).windowTitle().trimmed(), QString());
    }

    void ordineDiSovrapposizioneEFont() {
        FormDentroFuori1 *w = NuovoGioco();
        // Later siblings lie above earlier ones; listed here from the top down.
        const QStringList dallAlto{
            "Text4(9)",        "Command2", "Picture1",       "Line1(1)",       "Label3(1)",
            "Label3(0)",       "Line1(0)", "ComandoIconaSi", "ComandoIconaNo", "EtichettaErrati",
            "EtichettaEsatti", "Label2",   "Label1"};
        const QObjectList figli = Area(w)->children();
        // Starts one past the last index, so the first name may lie anywhere; each later name must
        // have a strictly smaller index than the one before. Positions 40 then 38 pass, 38 then 39
        // fail. A name that is missing, or not a direct child of the area, gives -1 and fails too.
        int sopra = figli.size();
        for (const QString &nome : dallAlto) {
            const int posto = figli.indexOf(Area(w)->findChild<QWidget *>(nome));
            QVERIFY2(posto >= 0 && posto < sopra, qPrintable(nome));
            sopra = posto;
        }
        // Arial, or its metric twin where Arial itself is not installed.
        const QString arial = QFontInfo(Text(w, 1, 0)->font()).family();
        QVERIFY2(arial == "Arial" || arial == "Liberation Sans", qPrintable(arial));
        // QFontInfo describes the font really found, not the one requested, so this fails if the
        // system supplies no bold face.
        QVERIFY(QFontInfo(Widget<QLabel>(w, "Label3", 0)->font()).bold());
    }

    void simboliANaturaleGrandezza_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("immagine");
        QTest::newRow("BtFuori") << "BtFuori" << int(Immagine::SimboloFuori);
        QTest::newRow("BtDentro") << "BtDentro" << int(Immagine::SimboloDentro);
    }
    // The symbol, larger than the button, is drawn at its natural size and centred: the face
    // shows the middle of the picture pixel for pixel, never a copy shrunk to fit.
    void simboliANaturaleGrandezza() {
        QFETCH(QString, nome);
        QFETCH(int, immagine);
        // Both images are brought to the same format, so that comparing pixels compares colours
        // only and not the way each image stores them.
        const QImage figura =
            ImmaginiQt::Pixmap(Immagine(immagine)).toImage().convertToFormat(QImage::Format_RGB32);
        auto *pulsante = Widget<QToolButton>(NuovoGioco(), qPrintable(nome));
        QVERIFY(pulsante->isEnabled());
        const QImage faccia = pulsante->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // With a picture no larger than the face, nothing would be cropped and the comparison
        // could not tell natural size from a shrunken copy.
        QVERIFY(figura.width() > faccia.width() && figura.height() > faccia.height());
        // The face inside the button's frame, whatever width the style gives that.
        const QRect interno = faccia.rect().adjusted(3, 3, -3, -3);
        // `origine` is where the picture's top left corner lies in the face's coordinates,
        // negative when the picture overflows. With a face 73 wide and a picture 101 wide, say, it
        // is -14, and the face's column 3 shows the picture's column 17.
        const auto combacia = [&](QPoint origine) {
            for (int y = interno.top(); y <= interno.bottom(); ++y)
                for (int x = interno.left(); x <= interno.right(); ++x)
                    if (faccia.pixel(x, y) != figura.pixel(QPoint(x, y) - origine))
                        return false;
            return true;
        };
        // An odd difference has no exact half: -27 / 2 gives -13 here, where another rounding
        // gives -14. The loops below therefore accept an origin one pixel off in either direction.
        const QPoint centrato((faccia.width() - figura.width()) / 2,
                              (faccia.height() - figura.height()) / 2);
        bool trovato = false;
        for (int dy = -1; dy <= 1 && !trovato; ++dy)
            for (int dx = -1; dx <= 1 && !trovato; ++dx)
                trovato = combacia(centrato + QPoint(dx, dy));
        QVERIFY2(trovato, "the face does not show the picture unscaled and centred");
    }

    void ilFuocoSiVede_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("da");
        QTest::addColumn<bool>("indietro");
        QTest::addColumn<int>("rientro");
        // The control, the one before or after it in the tab order, and how far in from its
        // edge the focus shows: the style's focus frame on a button, the border of the box.
        QTest::newRow("BtFuori") << QString("BtFuori") << QString("Picture1") << false << 3;
        QTest::newRow("BtDentro") << QString("BtDentro") << QString("Command2") << true << 3;
        QTest::newRow("Command2") << QString("Command2") << QString("Picture1") << true << 3;
        QTest::newRow("Picture1") << QString("Picture1") << QString("Command2") << false << 0;
        // The start button is its own starting point: Tab has to bring the focus back to it, now
        // with the keyboard as the reason.
        QTest::newRow("BottoneAvvio")
            << QString("BottoneAvvio") << QString("BottoneAvvio") << false << 3;
    }
    // A control reached by Tab shows the focus all round, over its picture too; before the
    // keyboard moves the focus it shows nothing, as the style has it (the start button already
    // holds the focus then).
    void ilFuocoSiVede() {
        QFETCH(QString, nome);
        QFETCH(QString, da);
        QFETCH(bool, indietro);
        QFETCH(int, rientro);
        Finestra *w = nullptr;
        if (nome == "BottoneAvvio") {
            w = new FormAvvio(estrazioni.Sorgente(), *moduli);
            w->Mostra();
            QVERIFY(QTest::qWaitForWindowActive(&FinestraDi(*w)));
        } else {
            w = GiocoAvviato(4);
            // A new round starts with these buttons disabled, and Tab skips a disabled control.
            for (const char *pulsante : {"BtFuori", "BtDentro", "Command2"})
                w->Trova(pulsante).Abilita(true);
        }
        QWidget *controllo = Widget<QWidget>(w, qPrintable(nome));
        QWidget *partenza = Widget<QWidget>(w, qPrintable(da));
        // Focus given from code does not count as keyboard focus, so the picture taken next is the
        // state before the keyboard moves anything.
        partenza->setFocus();
        const QImage prima = controllo->grab().toImage();
        // Qt has a separate key for going backwards, Backtab, which arrives with Shift held.
        QTest::keyClick(partenza, indietro ? Qt::Key_Backtab : Qt::Key_Tab,
                        indietro ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(controllo->hasFocus());
        const QImage dopo = controllo->grab().toImage();
        // The ring of pixels `rientro` in from the edge, all round.
        const QRect anello = dopo.rect().adjusted(rientro, rientro, -rientro - 1, -rientro - 1);
        int cambiati = 0, tutti = 0;
        for (int x = anello.left(); x <= anello.right(); ++x)
            for (int y : {anello.top(), anello.bottom()}) {
                cambiati += dopo.pixel(x, y) != prima.pixel(x, y);
                ++tutti;
            }
        // The corners were counted with the top and bottom sides, so the vertical sides leave them
        // out.
        for (int y = anello.top() + 1; y < anello.bottom(); ++y)
            for (int x : {anello.left(), anello.right()}) {
                cambiati += dopo.pixel(x, y) != prima.pixel(x, y);
                ++tutti;
            }
        // Nine pixels in ten have to change, reckoned in integers. On a 73 by 65 button the ring
        // has 2 * 66 + 2 * 56 = 244 pixels, so at least 220 must differ.
        QVERIFY2(cambiati * 10 >= tutti * 9,
                 qPrintable(QString("%1 of %2 pixels changed").arg(cambiati).arg(tutti)));
    }

    void ilMenuContestualeParlaItaliano() {
        FormDentroFuori1 *w = NuovoGioco();
        // Qt hands the new menu to the caller, who has to delete it.
        std::unique_ptr<QMenu> menu(Text(w, 1, 0)->createStandardContextMenu());
        QStringList voci;
        // The mnemonic mark and the shortcut after the tab are cut off, since the check below
        // looks for the exact word.
        for (QAction *voce : menu->actions())
            voci << voce->text().remove('&').section('\t', 0, 0);
        QVERIFY2(voci.contains("Annulla") && voci.contains("Incolla"), qPrintable(voci.join('|')));
    }

    void statoDiProgettoEPrimaAttivazione() {
        FormDentroFuori1 *w = NuovoGioco();
        QCOMPARE(Text(w, 4, 9)->text(), QString("Text1"));
        QVERIFY(Text(w, 4, 9)->isEnabled());
        QCOMPARE(Area(w)->palette().color(QPalette::Window), QColor(0, 255, 0));
        // Totale 4 and colour entry 3, which the checks below expect as red. They are queued
        // before Mostra(), whose first call takes both.
        estrazioni.coda = {(4 - 1.5f) / 8.0f, (3 - 0.5f) / 18.0f};
        w->Mostra();
        QVERIFY(QTest::qWaitForWindowActive(&FinestraDi(*w)));
        QCOMPARE(estrazioni.fatte, 2);
        QCOMPARE(w->Modello().Totale(), 4);
        QCOMPARE(Area(w)->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(Widget<QLabel>(w, "EtichettaEsatti")->text(), QString("0"));
        QCOMPARE(Widget<QLabel>(w, "EtichettaErrati")->text(), QString("0"));
        QCOMPARE(QApplication::focusWidget(), Text(w, 1, 0));
        for (int riga = 0; riga < 10; ++riga)
            for (int c = 1; c <= 4; ++c) {
                QCOMPARE(Text(w, c, riga)->text(), QString());
                // A Totale of 4 shows rows 0 to 4, one row more than the number of lambs, and only
                // the first box of the first row is open.
                QCOMPARE(Text(w, c, riga)->isVisibleTo(&FinestraDi(*w)), riga <= 4);
                QCOMPARE(Text(w, c, riga)->isEnabled(), c == 1 && riga == 0);
            }
        QCOMPARE(Visibili(w, "Image1"), 4);
        QCOMPARE(Visibili(w, "Image2"), 0);
        QVERIFY(!Widget<QToolButton>(w, "BtFuori")->isEnabled());
        QVERIFY(!Widget<QToolButton>(w, "Command2")->isEnabled());
        // Both faces stay as designed until the first answer: yes over no.
        QVERIFY(Widget<QLabel>(w, "ComandoIconaSi")->isVisibleTo(&FinestraDi(*w)));
        QVERIFY(Widget<QLabel>(w, "ComandoIconaNo")->isVisibleTo(&FinestraDi(*w)));
        // Coming back to the window is no activation: nothing is drawn, nothing reset.
        QEvent attiva(QEvent::WindowActivate);
        QApplication::sendEvent(&FinestraDi(*w), &attiva);
        w->Mostra();
        QCOMPARE(estrazioni.fatte, 2);
    }

    // The forms' whole round (GiroIntero.h) played with Qt's own keys and clicks, then what
    // typing does after it, and the next round.
    void unGiroIntero() {
        FormDentroFuori1 *w = GiocoAvviato(3);
        auto *command2 = Widget<QToolButton>(w, "Command2");
        auto *esatti = Widget<QLabel>(w, "EtichettaEsatti");
        auto *si = Widget<QLabel>(w, "ComandoIconaSi");
        const auto controllo = [w](const std::string &n) { return Widget<QWidget>(w, n.c_str()); };
        // The callbacks are matched by position, so their order has to follow the fields of
        // TavoloGiro. They look each control up by name at every call.
        const TavoloGiro tavolo{
            [=](const std::string &n) { return controllo(n)->isEnabled(); },
            [=](const std::string &n) { return controllo(n)->isVisibleTo(&FinestraDi(*w)); },
            // Labels and boxes alike hold their text in the property "text".
            [=](const std::string &n) {
                return controllo(n)->property("text").toString().toStdString();
            },
            [=](const std::string &n) { QTest::mouseClick(controllo(n), Qt::LeftButton); },
            [] {
                QWidget *fuoco = QApplication::focusWidget();
                return fuoco ? fuoco->objectName().toStdString() : std::string();
            },
            [](int n) { Cifra(n); },
            [w](const char *nome) { return Visibili(w, nome); },
            [this] { return Cues().isEmpty() ? std::string() : Cues().last().toStdString(); },
            {},
        };
        int giuste = 0;
        std::string sbagli;
        // The faults are joined into one string, so a failed round reports all of them and not
        // just the first.
        for (const std::string &sbaglio : GiocaUnGiro(tavolo, giuste))
            sbagli += sbaglio + "; ";
        QVERIFY2(sbagli.empty(), sbagli.c_str());
        QVERIFY(command2->isEnabled());
        // With a Totale of 3 the rows run from 0 to 3, and four boxes in each make 16 right
        // answers.
        QCOMPARE(giuste, 16);
        QCOMPARE(Cues().size(), 17);
        QCOMPARE(Visibili(w, "Image1"), 3);
        QCOMPARE(Visibili(w, "Image2"), 0);
        // Typing now reaches no box.
        const QString prima = Text(w, 4, 3)->text();
        Digita(Qt::Key_5, "5");
        QCOMPARE(Text(w, 4, 3)->text(), prima);
        QCOMPARE(Cues().size(), 17);
        // The next round: new size and colour, counts and the yes face kept.
        estrazioni.coda = {(7 - 1.5f) / 8.0f, (17 - 0.5f) / 18.0f};
        // The click starts the next round and takes the two draws just queued: 5.5 / 8 for a
        // Totale of 7 and 16.5 / 18 for entry 17, blue.
        QTest::mouseClick(command2, Qt::LeftButton);
        QCOMPARE(w->Modello().Totale(), 7);
        QCOMPARE(Area(w)->palette().color(QPalette::Window), QColor(0, 0, 255));
        // A count changed by an answer is shown with a leading space, while a count at its start
        // or just reset is a plain "0".
        QCOMPARE(esatti->text(), QString(" 16"));
        QVERIFY(si->isVisibleTo(&FinestraDi(*w)));
        QCOMPARE(QApplication::focusWidget(), Text(w, 1, 0));
        QCOMPARE(Visibili(w, "Image1"), 7);
    }

    // The forms' round by the keyboard alone (GiroDaTastiera.h) with Qt's own keys: at a row's
    // end the focus is on the button the answer enabled, and Return there presses it.
    void unGiroDaTastiera() {
        FormDentroFuori1 *w = GiocoAvviato(2);
        const TastieraGiro tastiera{
            [] {
                QWidget *fuoco = QApplication::focusWidget();
                return fuoco ? fuoco->objectName().toStdString() : std::string();
            },
            [](int n) { Cifra(n); },
            [] { Digita(Qt::Key_Return); },
            [w](const char *nome) { return Visibili(w, nome); },
        };
        // Maps each box answered to the name of the control that had the focus afterwards. A box
        // missing from the map was not reached, which the loop below reports separately from a
        // wrong focus.
        const std::map<std::string, std::string> dopo = GiocaDaTastiera(tastiera);
        std::string sbagli;
        for (const CasoFineRiga &caso : CasiFineRiga()) {
            const auto trovato = dopo.find(caso.box);
            if (trovato == dopo.end())
                sbagli += std::string(caso.cosa) + ": " + caso.box + " never answered; ";
            else if (trovato->second != caso.fuoco)
                sbagli += std::string(caso.cosa) + ": the focus on '" + trovato->second +
                          "', not " + caso.fuoco + "; ";
        }
        if (!sbagli.empty())
            sbagli += "the round stopped with the focus on '" + tastiera.fuoco() + "'";
        QVERIFY2(sbagli.empty(), sbagli.c_str());
        // A Totale of 2 gives rows 0 to 2, so 3 * 4 = 12 boxes, with one cue for each answer.
        QCOMPARE(Cues().size(), 12);
        // Return on "avanti": the next round, its first box open.
        estrazioni.coda = {(7 - 1.5f) / 8.0f, (17 - 0.5f) / 18.0f};
        Digita(Qt::Key_Return);
        QCOMPARE(w->Modello().Totale(), 7);
        QCOMPARE(QApplication::focusWidget(), Text(w, 1, 0));
    }

    void invioPremeIlPulsanteConIlFuoco_data() {
        QTest::addColumn<int>("tasto");
        QTest::newRow("Invio") << int(Qt::Key_Return);
        // Qt has two codes for this key: Key_Return for the main keyboard and Key_Enter for the
        // keypad.
        QTest::newRow("Invio del tastierino") << int(Qt::Key_Enter);
        QTest::newRow("spazio") << int(Qt::Key_Space);
    }
    // "Avvio", which has the focus as the start window opens, is pressed by Return as by the
    // space bar: once, at the key's release, however long the key is held.
    void invioPremeIlPulsanteConIlFuoco() {
        QFETCH(int, tasto);
        auto *avvio = new FormAvvio(estrazioni.Sorgente(), *moduli);
        // The pointer turns null when Qt destroys the window, which is how the case learns of it;
        // `avvio` and `bottone` must not be used from then on.
        const QPointer<QMainWindow> finestraAvvio = &FinestraDi(*avvio);
        avvio->Mostra();
        QVERIFY(QTest::qWaitForWindowActive(&FinestraDi(*avvio)));
        auto *bottone = Widget<QToolButton>(avvio, "BottoneAvvio");
        QCOMPARE(QApplication::focusWidget(), bottone);
        // Queued after the start window has been shown and has taken its own draw, so these two
        // are left for the game: 4.5 / 8 gives a Totale of 6.
        estrazioni.coda = {(6 - 1.5f) / 8.0f, 0.0f};
        const auto premi = [bottone, tasto](QEvent::Type tipo, bool ripetuto) {
            QKeyEvent evento(tipo, tasto, Qt::NoModifier, QString(), ripetuto);
            QApplication::sendEvent(bottone, &evento);
        };
        premi(QEvent::KeyPress, false);
        QVERIFY2(bottone->isDown(), "the key's press left the button up");
        // A held key arrives as repeated presses; neither the first press nor a repeat may open
        // the game.
        premi(QEvent::KeyPress, true);
        QVERIFY(!FormDi<FormDentroFuori1>());
        premi(QEvent::KeyRelease, false);
        // The window may go only at a later turn of the event loop, so the check keeps processing
        // events until it does or the time runs out.
        QTRY_VERIFY(finestraAvvio.isNull());
        QCOMPARE(AccessoDriver::Aperte().size(), std::size_t(1));
        FormDentroFuori1 *nuovo = FormDi<FormDentroFuori1>();
        QVERIFY(nuovo);
        QCOMPARE(nuovo->Modello().Totale(), 6);
    }

    void ilMessaggioRidaIlFuoco_data() {
        QTest::addColumn<bool>("daTastiera");
        QTest::addColumn<bool>("aFineRiga");
        QTest::newRow("con il mouse, dal box") << false << false;
        QTest::newRow("con Alt, dal box") << true << false;
        QTest::newRow("con Alt, dal pulsante a fine riga") << true << true;
    }
    // A message box opened from the menu, with the mouse or with Alt, the arrows and Return,
    // gives the focus back, once answered, to the control that had it: never to the menu bar.
    void ilMessaggioRidaIlFuoco() {
        QFETCH(bool, daTastiera);
        QFETCH(bool, aFineRiga);
        FormDentroFuori1 *w = GiocoAvviato(2);
        // Both lambs are inside at the start, so 2 and then 0 are right answers and complete the
        // first pair, which moves the focus to BtFuori.
        if (aFineRiga) {
            Cifra(2);
            Cifra(0);
        }
        QWidget *prima = QApplication::focusWidget();
        QCOMPARE(prima, aFineRiga ? Widget<QWidget>(w, "BtFuori") : Text(w, 1, 0));
        QString visto;
        // Scheduled first, because both ways of opening the box below come back only once it has
        // been answered.
        RispondiAlMessaggio(QMessageBox::Ok, &visto);
        if (daTastiera) {
            QTest::keyClick(prima, Qt::Key_Alt, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), FinestraDi(*w).menuBar());
            // Alt puts the focus on the bar at its first command; one step to the right reaches
            // the second, "Informazioni".
            QTest::keyClick(FinestraDi(*w).menuBar(), Qt::Key_Right);
            QTest::keyClick(FinestraDi(*w).menuBar(), Qt::Key_Return);
        } else {
            FinestraDi(*w).menuBar()->findChild<QAction *>("MenuInformazioni")->trigger();
        }
        QVERIFY2(visto.endsWith("|Velmora|OK"), qPrintable(visto));
        // The window's own focus widget is read, since the application has none while the window
        // is not active, as may happen once a box closes.
        QCOMPARE(FinestraDi(*w).focusWidget(), prima);
    }

    void menuAzzeraInformazioniEdEsciNo() {
        FormDentroFuori1 *w = GiocoAvviato(2);
        // With Totale 2 the first answer is right and the second wrong, as 0 is expected there.
        // Each count becomes 1 and Text2(0) stays open.
        Cifra(2);
        Cifra(5);
        QWidget *fuoco = QApplication::focusWidget();
        // None of the menu commands may start a new round, so the number of draws has to stay the
        // same.
        const int drawsPrima = estrazioni.fatte;
        const auto comando = [w](const char *nome) {
            return FinestraDi(*w).menuBar()->findChild<QAction *>(nome)
                       ? FinestraDi(*w).menuBar()->findChild<QAction *>(nome)
                       : FinestraDi(*w).findChild<QAction *>(nome);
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
        QCOMPARE(estrazioni.fatte, drawsPrima);
        QCOMPARE(Widget<QLabel>(w, "EtichettaEsatti")->text(), QString(" 1"));
        QCOMPARE(Widget<QLabel>(w, "EtichettaErrati")->text(), QString(" 1"));
        QCOMPARE(FinestraDi(*w).focusWidget(), fuoco);
        QVERIFY(FinestraDi(*w).isVisible());
        // The open box's text changed with no key, through its menu: the reset leaves it be.
        QApplication::clipboard()->setText("7");
        std::unique_ptr<QMenu> menu(Text(w, 2, 0)->createStandardContextMenu());
        // With the whole text selected, the paste replaces what the wrong answer left there, so
        // the box holds exactly "7".
        Text(w, 2, 0)->selectAll();
        for (QAction *voce : menu->actions())
            if (voce->text().remove('&').startsWith("Incolla"))
                voce->trigger();
        QCOMPARE(Text(w, 2, 0)->text(), QString("7"));
        comando("MenuAzzera")->trigger();
        QCOMPARE(Widget<QLabel>(w, "EtichettaEsatti")->text(), QString("0"));
        QCOMPARE(Widget<QLabel>(w, "EtichettaErrati")->text(), QString("0"));
        QCOMPARE(Text(w, 2, 0)->text(), QString("7"));
        QVERIFY(Widget<QLabel>(w, "ComandoIconaNo")->isVisibleTo(&FinestraDi(*w)));
        // The offscreen platform hands the activation back to no one once a box closes.
        FinestraDi(*w).activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&FinestraDi(*w)));
        // The right answer for the box still open: the count going from 0 to 1 shows that the
        // reset cleared the counts without closing the box.
        Cifra(0);
        QCOMPARE(Widget<QLabel>(w, "EtichettaEsatti")->text(), QString(" 1"));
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
        // There are two timers, one inside the other. The outer runs this action in the main loop;
        // the inner is queued before the command is triggered and fires in the loop of the box,
        // while `trigger` is still waiting.
        const int esito = FinoAllaFine([&] {
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                visto = box->button(QMessageBox::Yes)->text().remove('&');
                // Return goes to the box and not to a button, so it is the default button that
                // gets pressed.
                if (conInvio)
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    box->button(QMessageBox::Yes)->click();
            });
            FinestraDi(*w).findChild<QAction *>("mnuEsci")->trigger();
        });
        QCOMPARE(esito, 0);
        QVERIFY(!FinestraDi(*w).isVisible());
        QCOMPARE(visto, QString("Sì"));
    }

    void chiudereLaFinestraNonChiedeNiente() {
        FormDentroFuori1 *w = GiocoAvviato(2);
        const QPointer<QMainWindow> finestra = &FinestraDi(*w);
        bool domanda = false;
        // Covers both ways of asking. A box that blocked inside `close()` would keep the program
        // going until the guard gives 1; one that did not block would still be the active modal
        // widget on the next line.
        QCOMPARE(FinoAllaFine([&] {
                     FinestraDi(*w).close();
                     domanda = QApplication::activeModalWidget() != nullptr;
                 }),
                 0);
        QVERIFY(!domanda);
        QTRY_VERIFY(finestra.isNull());
    }

    void finestraDiAvvio() {
        // The start window draws only a colour: entry 9 is 8.5 / 18, about 0.472, expected below
        // as light green.
        estrazioni.coda = {(9 - 0.5f) / 18.0f};
        auto *avvio = new FormAvvio(estrazioni.Sorgente(), *moduli);
        const QPointer<QMainWindow> finestraAvvio = &FinestraDi(*avvio);
        QCOMPARE(Area(avvio)->size(), QSize(640, 430));
        auto *bottone = Widget<QToolButton>(avvio, "BottoneAvvio");
        auto *titolo = Widget<QLabel>(avvio, "Label2", 0);
        QCOMPARE(bottone->geometry(), QRect(160, 224, 257, 81));
        QCOMPARE(bottone->text(), QString("Avvio"));
        QCOMPARE(bottone->font().pointSizeF(), 20.25);
        QCOMPARE(bottone->palette().color(QPalette::Button), QColor(192, 192, 192));
        QCOMPARE(bottone->cursor().hotSpot(), QPoint(3, 1));
        QCOMPARE(titolo->geometry().topLeft(), QPoint(168, 72));
        QCOMPARE(titolo->text(), QString("Velmora"));
        QCOMPARE(titolo->font().pointSizeF(), 48.0);
        // The label has to be at least as wide as its text needs, or the name would be cut off.
        QVERIFY2(titolo->width() >= titolo->sizeHint().width(), "the whole name shows");
        avvio->Mostra();
        QCOMPARE(estrazioni.fatte, 1);
        QCOMPARE(Area(avvio)->palette().color(QPalette::Window), QColor(128, 255, 128));
        QCOMPARE(FinestraDi(*avvio).windowTitle().trimmed(), QString());
        estrazioni.coda = {(6 - 1.5f) / 8.0f, 0.0f};
        QTest::mouseClick(bottone, Qt::LeftButton);
        QTRY_VERIFY(finestraAvvio.isNull());
        // The start window makes the game by itself, so the case has no pointer to it and looks
        // among the open forms.
        FormDentroFuori1 *nuovo = FormDi<FormDentroFuori1>();
        QVERIFY(nuovo);
        QVERIFY(QTest::qWaitForWindowActive(&FinestraDi(*nuovo)));
        QVERIFY(FinestraDi(*nuovo).isVisible());
        QCOMPARE(nuovo->Modello().Totale(), 6);
        QCOMPARE(QApplication::focusWidget(), Text(nuovo, 1, 0));
    }

    void chiudereLAvvioNonApreIlGioco() {
        auto *avvio = new FormAvvio(estrazioni.Sorgente(), *moduli);
        const QPointer<QMainWindow> finestraAvvio = &FinestraDi(*avvio);
        avvio->Mostra();
        // The code 0 says that the loop ended with this window; a game window opened in its place
        // would have kept the loop going until the guard gave 1.
        QCOMPARE(FinoAllaFine([&] { FinestraDi(*avvio).close(); }), 0);
        QTRY_VERIFY(finestraAvvio.isNull());
        QVERIFY(!FormDi<FormDentroFuori1>());
    }
};

// The toolkit object comes first because widgets need a running application, and being declared
// before the test object it is also destroyed after it.
int main(int argc, char *argv[]) {
    Applicazione applicazione;
    QApplication::setQuitOnLastWindowClosed(false);
    FinestreQtTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FinestreQtTest.moc"
