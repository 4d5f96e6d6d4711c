// What a screen reader finds in the two windows: the accessible names, roles and values the
// toolkit's accessibility layer reports for each control a player meets.
#include "AccessoQt.h"
#include "Applicazione.h"
#include "CasellaTesto.h"
#include "FormAvvio.h"
#include "FormDentroFuori1.h"
#include "ModuloColoriSuoni.h"
#include "Riquadro.h"
#include "ServizioSuonoFinto.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Stops the whole run through qFatal when the object has no interface, so callers can chain
// straight into text() or role() without a check of their own. Qt keeps the interface in its own
// cache, and callers must not delete it.
QAccessibleInterface *Accessibile(QObject *oggetto) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(oggetto);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(oggetto->objectName()));
    return iface;
}

} // namespace

// Each test opens its own game window with GiocoAvviato, finds a control by object name and asks
// Qt's accessibility interface about it. QtTest calls cleanup after each data row too, so no row
// meets the windows of the one before.
class AccessibilitaTest : public QObject {
    Q_OBJECT

    ServizioSuonoFinto suono;
    // Every draw is 0.5: a round of six lambs, palette entry 10.
    std::unique_ptr<ModuloColoriSuoni> moduli =
        std::make_unique<ModuloColoriSuoni>([] { return 0.5f; }, suono, "/velmora");
    // Set by GiocoAvviato and not reset by cleanup, so a test calls GiocoAvviato before Controllo
    // or anything else that reads this pointer.
    FormDentroFuori1 *gioco = nullptr;

    FormDentroFuori1 *GiocoAvviato() {
        gioco = new FormDentroFuori1([] { return 0.5f; }, *moduli);
        gioco->Mostra();
        // QVERIFY expands to a bare return, which does not compile in a function returning a
        // pointer; the lambda gives it a void function to leave. A window that stays inactive is
        // therefore recorded as a failure, but the test carries on.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&FinestraDi(*gioco))); }();
        return gioco;
    }

    // Finds the control by its object name, in which a member of an array carries its index, as in
    // "Text1(0)". A misspelt name ends the run with a message instead of handing back a null
    // pointer.
    QWidget *Controllo(const QString &nome) const {
        auto *controllo = FinestraDi(*gioco).findChild<QWidget *>(nome);
        if (!controllo)
            qFatal("no control %s", qPrintable(nome));
        return controllo;
    }

    // Types a digit into the control with the focus, down and up as a keyboard does.
    static void Cifra(int n) {
        // The digit goes to whichever widget holds the focus, so the window has to be active
        // first. n must lie in 0 to 9, the range in which Qt::Key_0 + n is still a digit.
        QWidget *fuoco = QApplication::focusWidget();
        QVERIFY(fuoco);
        QTest::keyClick(fuoco, static_cast<Qt::Key>(Qt::Key_0 + n));
    }

  private slots:
    // The forms go first; the list of top-level widgets is asked for only afterwards, so it holds
    // just those still alive.
    void cleanup() {
        EliminaFinestreAperte();
        qDeleteAll(QApplication::topLevelWidgets());
    }

    // Indices in the object names start at 0 and the spoken rows at 1: Text1(9) reads "dentro,
    // riga 10". A role of -1 means that only the name is compared.
    void nomiDelGioco_data() {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<int>("ruolo");
        QTest::addColumn<QString>("nome");
        const auto testo = int(QAccessible::EditableText);
        const auto figura = int(QAccessible::Graphic);
        const auto pulsante = int(QAccessible::Button);
        QTest::newRow("Text1 first row") << "Text1(0)" << testo << "dentro, riga 1";
        QTest::newRow("Text1 last row") << "Text1(9)" << testo << "dentro, riga 10";
        QTest::newRow("Text2") << "Text2(2)" << testo << "fuori, riga 3";
        QTest::newRow("Text3") << "Text3(0)" << testo << "dentro al ritorno, riga 1";
        QTest::newRow("Text4") << "Text4(5)" << testo << "fuori al ritorno, riga 6";
        QTest::newRow("Image1") << "Image1(0)" << figura << "pecora dentro";
        QTest::newRow("Image1 last") << "Image1(8)" << figura << "pecora dentro";
        QTest::newRow("Image2") << "Image2(4)" << figura << "pecora fuori";
        QTest::newRow("yes face") << "ComandoIconaSi" << figura << "giusto";
        QTest::newRow("no face") << "ComandoIconaNo" << figura << "sbagliato";
        QTest::newRow("BtFuori") << "BtFuori" << pulsante << "fai uscire una pecora";
        QTest::newRow("BtDentro") << "BtDentro" << pulsante << "fai entrare una pecora";
        QTest::newRow("Command2") << "Command2" << pulsante << "avanti";
        QTest::newRow("EtichettaEsatti")
            << "EtichettaEsatti" << int(QAccessible::StaticText) << "Esatti";
        QTest::newRow("EtichettaErrati")
            << "EtichettaErrati" << int(QAccessible::StaticText) << "Errati";
        // The role is left out for the outer control; ogniFiguraHaUnNome checks it on the inner
        // widget, which carries the picture.
        QTest::newRow("Picture1") << "Picture1" << -1 << "recinto";
    }
    void nomiDelGioco() {
        QFETCH(QString, controllo);
        QFETCH(int, ruolo);
        QFETCH(QString, nome);
        GiocoAvviato();
        QAccessibleInterface *iface = Accessibile(Controllo(controllo));
        QCOMPARE(iface->text(QAccessible::Name), nome);
        if (ruolo >= 0)
            QCOMPARE(int(iface->role()), ruolo);
    }

    // Forty boxes, forty names: a listener can tell every box from every other.
    void ogniCasellaHaUnNomeSuo() {
        GiocoAvviato();
        // A set drops duplicates: with four columns of ten rows, two boxes sharing a name would
        // leave 39 entries, and so would a missing box.
        QSet<QString> nomi;
        for (CasellaTesto *box : FinestraDi(*gioco).findChildren<CasellaTesto *>())
            nomi.insert(Accessibile(box)->text(QAccessible::Name));
        QCOMPARE(nomi.size(), 40);
    }

    // Every picture a screen reader meets is named: the lambs, the faces, and the meadow with
    // the enclosure, which is Picture1's own picture.
    void ogniFiguraHaUnNome() {
        GiocoAvviato();
        QStringList senzaNome;
        QList<QAccessibleInterface *> daVedere{Accessibile(&FinestraDi(*gioco))};
        // Walks the accessible tree breadth first, from the window down: each interface leaves the
        // front of the list and its children join the end. Offenders are gathered rather than
        // failed one at a time, so a single run lists them together.
        while (!daVedere.isEmpty()) {
            QAccessibleInterface *iface = daVedere.takeFirst();
            for (int i = 0; i < iface->childCount(); ++i)
                daVedere << iface->child(i);
            if (iface->role() == QAccessible::Graphic &&
                iface->text(QAccessible::Name).trimmed().isEmpty())
                senzaNome << iface->object()->objectName() + " in " +
                                 iface->object()->parent()->objectName();
        }
        QCOMPARE(senzaNome, QStringList());
        // The walk looks only at nodes that report the Graphic role, so an enclosure reported as
        // something else would slip past it. Its role and name are therefore checked directly.
        auto *recinto = qobject_cast<Riquadro *>(Controllo(QStringLiteral("Picture1")));
        QVERIFY(recinto);
        QCOMPARE(int(Accessibile(recinto->Interno())->role()), int(QAccessible::Graphic));
        QCOMPARE(Accessibile(recinto->Interno())->text(QAccessible::Name),
                 QStringLiteral("recinto"));
    }

    // The sighted player still sees an empty title bar and the captions of the design.
    void finestreENomi() {
        // This form lives on the stack and is gone when the function returns, before cleanup runs,
        // unlike the game window, which is made with new.
        FormAvvio avvio([] { return 0.5f; }, *moduli);
        avvio.Mostra();
        QCOMPARE(Accessibile(&FinestraDi(avvio))->text(QAccessible::Name),
                 QStringLiteral("Velmora"));
        // Compared without trimming: the title is exactly one blank, so the name "Velmora" cannot
        // have come from the title bar.
        QCOMPARE(FinestraDi(avvio).windowTitle(), QStringLiteral(" "));
        auto *bottone = FinestraDi(avvio).findChild<QWidget *>(QStringLiteral("BottoneAvvio"));
        QCOMPARE(Accessibile(bottone)->text(QAccessible::Name), QStringLiteral("Avvio"));
        QCOMPARE(int(Accessibile(bottone)->role()), int(QAccessible::Button));
        auto *titolo = FinestraDi(avvio).findChild<QLabel *>(QStringLiteral("Label2(0)"));
        QCOMPARE(Accessibile(titolo)->text(QAccessible::Name), QStringLiteral("Velmora"));

        GiocoAvviato();
        QCOMPARE(Accessibile(&FinestraDi(*gioco))->text(QAccessible::Name),
                 QStringLiteral("Velmora"));
        QCOMPARE(FinestraDi(*gioco).windowTitle(), QStringLiteral(" "));
    }

    // A counter is read by its name, and its caption, as the player sees it, is its value.
    void contatoriNomeEValore() {
        GiocoAvviato();
        auto *esatti = qobject_cast<QLabel *>(Controllo(QStringLiteral("EtichettaEsatti")));
        auto *errati = qobject_cast<QLabel *>(Controllo(QStringLiteral("EtichettaErrati")));
        QCOMPARE(esatti->text(), QStringLiteral("0"));
        QCOMPARE(Accessibile(esatti)->text(QAccessible::Description), QStringLiteral("0"));
        QCOMPARE(Accessibile(errati)->text(QAccessible::Description), QStringLiteral("0"));

        // Both digits are judged against the six lambs inside: the 3 adds one to the errors and
        // leaves the same answer due, then the 6 adds one to the right answers. A counter starts
        // as "0" without a blank and shows " 1" with one after counting.
        Cifra(3); // six lambs inside: wrong
        Cifra(6); // right
        QCOMPARE(esatti->text(), QStringLiteral(" 1"));
        QCOMPARE(errati->text(), QStringLiteral(" 1"));
        QCOMPARE(Accessibile(esatti)->text(QAccessible::Name), QStringLiteral("Esatti"));
        QCOMPARE(Accessibile(esatti)->text(QAccessible::Description), QStringLiteral(" 1"));
        QCOMPARE(Accessibile(errati)->text(QAccessible::Description), QStringLiteral(" 1"));
    }

    // The menu bar's commands read as their captions, the blanks that widen them aside.
    void comandiDelMenu() {
        GiocoAvviato();
        // The children are read in the bar's order, so the final comparison fixes the number and
        // order of the commands as well as their captions.
        QAccessibleInterface *barra = Accessibile(FinestraDi(*gioco).menuBar());
        QStringList nomi;
        for (int i = 0; i < barra->childCount(); ++i) {
            QCOMPARE(int(barra->child(i)->role()), int(QAccessible::MenuItem));
            nomi << barra->child(i)->text(QAccessible::Name).trimmed();
        }
        QCOMPARE(nomi, QStringList({"Azzera conteggio", "Informazioni", "Esci"}));
    }

    // The two boxes read their title, their text and their buttons.
    void messaggi_data() {
        // "testo" is only a fragment to be found somewhere in the box, while "pulsanti" must match
        // the whole set of buttons.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("pulsanti");
        QTest::newRow("information") << "MenuInformazioni"
                                     << " ----------------------- " << QStringList{"OK"};
        QTest::newRow("exit") << "mnuEsci"
                              << "Vuoi uscire dal programma?" << QStringList{"Sì", "No"};
    }
    void messaggi() {
        QFETCH(QString, comando);
        QFETCH(QString, testo);
        QFETCH(QStringList, pulsanti);
        GiocoAvviato();
        QString nome;
        QStringList testi;
        QStringList nomiPulsanti;
        // Must be armed before trigger(), which does not return until the message box closes; the
        // timer fires inside the box's own event loop. If no message box is active, nome stays
        // empty and the comparison after trigger() fails.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QAccessibleInterface *iface = Accessibile(box);
            nome = iface->text(QAccessible::Name);
            for (QAbstractButton *b : box->buttons())
                nomiPulsanti << Accessibile(b)->text(QAccessible::Name);
            for (QLabel *l : box->findChildren<QLabel *>())
                testi << Accessibile(l)->text(QAccessible::Name);
            // A box with one button is closed with OK. The exit question gets No, so the program
            // keeps running for the rows and tests that follow.
            box->button(box->buttons().size() == 1 ? QMessageBox::Ok : QMessageBox::No)->click();
        });
        FinestraDi(*gioco).findChild<QAction *>(comando)->trigger();
        QCOMPARE(nome, QStringLiteral("Velmora"));
        // The message may sit in any label of the box, so the names of its labels are joined and
        // searched as one text.
        QVERIFY2(testi.join('\n').contains(testo), qPrintable(testi.join('|')));
        // Sorting both lists makes the order in which the box returns its buttons irrelevant.
        nomiPulsanti.sort();
        pulsanti.sort();
        QCOMPARE(nomiPulsanti, pulsanti);
    }
};

// Applicazione is declared before the test object, so it exists when the test's members are built
// and outlives them.
int main(int argc, char *argv[]) {
    Applicazione applicazione;
    // Tests close windows between one another; with Qt's default, closing the last one would ask
    // the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    AccessibilitaTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilitaTest.moc"
