#include "CasellaTesto.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One key signal as its owner saw it, with the box's text at that moment: "G 3 55 [5]" is
// TastoGiu of element 3 with code 55 while the box held "5"; S is TastoSu.
QString Segnale(char tipo, int indice, int codice, const QString &testo) {
    return QStringLiteral("%1 %2 %3 [%4]").arg(tipo).arg(indice).arg(codice).arg(testo);
}

// Owns boxes as the game window does: every key-down empties the box, and every signal is
// written down with the text the box held when it came. Where the key-up is a right answer, it
// closes the box, and the focus moves on.
class Proprietario {
  public:
    void Ascolta(CasellaTesto &casella) {
        QObject::connect(&casella, &CasellaTesto::TastoGiu, [this, &casella](auto i, auto c) {
            segnali.append(Segnale('G', i, c, casella.text()));
            casella.clear();
        });
        QObject::connect(&casella, &CasellaTesto::TastoSu, [this, &casella](auto i, auto c) {
            segnali.append(Segnale('S', i, c, casella.text()));
            if (rispostaEsatta && casella.text() == *rispostaEsatta)
                casella.setEnabled(false);
        });
    }
    QStringList segnali;
    std::optional<QString> rispostaEsatta;
};

// A window holding an answer box and a button after it in the focus chain; the box has the
// focus, as an open box does in play.
struct Finestra {
    explicit Finestra(std::int16_t indice = 3) : casella(new CasellaTesto(indice, &widget)) {
        auto *disposizione = new QVBoxLayout(&widget);
        disposizione->addWidget(casella);
        disposizione->addWidget(bottone);
        proprietario.Ascolta(*casella);
        widget.show();
        widget.activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&widget)); }();
        casella->setFocus();
    }
    QWidget widget;
    CasellaTesto *casella;
    QPushButton *bottone = new QPushButton(QStringLiteral("avanti"), &widget);
    Proprietario proprietario;
};

void Invia(QWidget *destinatario, QEvent::Type tipo, int tasto, const QString &testo,
           bool ripetuto = false, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    QKeyEvent evento(tipo, tasto, modificatori, testo, ripetuto);
    QApplication::sendEvent(destinatario, &evento);
}

} // namespace

class TestCasellaTesto : public QObject {
    Q_OBJECT

  private slots:
    void ordine_data();
    void ordine();
    void tastoTenuto_data();
    void tastoTenuto();
    void tab_data();
    void tab();
    void tabSenzaAltroFocus();
    void tastoDelMenu_data();
    void tastoDelMenu();
    void menuChiestoDalProgramma();
    void disabilitata_data();
    void disabilitata();
    void indiceDiOgniElemento();
    void incollaConCtrlV();
};

void TestCasellaTesto::ordine_data() {
    QTest::addColumn<QString>("prima");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("codice");
    QTest::addColumn<QString>("dopo");

    const Qt::KeyboardModifiers niente = Qt::NoModifier;
    QTest::newRow("cifra su una cifra") << "5" << int(Qt::Key_7) << niente << "7" << 55 << "7";
    QTest::newRow("cifra nella casella vuota")
        << "" << int(Qt::Key_4) << niente << "4" << 52 << "4";
    QTest::newRow("cifra del tastierino")
        << "2" << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "3" << 99 << "3";
    QTest::newRow("lettera") << "8" << int(Qt::Key_A) << niente << "a" << 65 << "a";
    QTest::newRow("lettera accentata")
        << "" << int(Qt::Key_Egrave) << niente << u"è"_s << 186 << u"è"_s;
    QTest::newRow("spazio") << "1" << int(Qt::Key_Space) << niente << " " << 32 << " ";
    QTest::newRow("Backspace") << "9" << int(Qt::Key_Backspace) << niente << "\b" << 8 << "";
    QTest::newRow("Shift") << "6" << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                           << "" << 16 << "";
    QTest::newRow("freccia") << "6" << int(Qt::Key_Left) << niente << "" << 37 << "";
}

// The key-down comes before the character enters the box, the key-up after it.
void TestCasellaTesto::ordine() {
    QFETCH(QString, prima);
    QFETCH(int, tasto);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(QString, testo);
    QFETCH(int, codice);
    QFETCH(QString, dopo);
    Finestra f;
    f.casella->setText(prima);

    Invia(f.casella, QEvent::KeyPress, tasto, testo, false, modificatori);
    Invia(f.casella, QEvent::KeyRelease, tasto, testo, false, modificatori);

    const QStringList attesi{Segnale('G', 3, codice, prima), Segnale('S', 3, codice, dopo)};
    QCOMPARE(f.proprietario.segnali, attesi);
    QCOMPARE(f.casella->text(), dopo);
}

void TestCasellaTesto::tastoTenuto_data() {
    QTest::addColumn<int>("ripetizioni");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("codice");
    QTest::addColumn<QString>("carattere");

    QTest::newRow("cifra premuta e lasciata") << 0 << int(Qt::Key_7) << "7" << 55 << "7";
    QTest::newRow("cifra tenuta, una ripetizione") << 1 << int(Qt::Key_7) << "7" << 55 << "7";
    QTest::newRow("cifra tenuta a lungo") << 12 << int(Qt::Key_2) << "2" << 50 << "2";
    QTest::newRow("Backspace tenuto") << 5 << int(Qt::Key_Backspace) << "\b" << 8 << "";
}

// Every repeat empties the box and enters the character again; only the last release counts.
void TestCasellaTesto::tastoTenuto() {
    QFETCH(int, ripetizioni);
    QFETCH(int, tasto);
    QFETCH(QString, testo);
    QFETCH(int, codice);
    QFETCH(QString, carattere);
    Finestra f;

    Invia(f.casella, QEvent::KeyPress, tasto, testo);
    for (int i = 0; i < ripetizioni; ++i) {
        Invia(f.casella, QEvent::KeyRelease, tasto, testo, true);
        Invia(f.casella, QEvent::KeyPress, tasto, testo, true);
        QCOMPARE(f.casella->text(), carattere);
    }
    QStringList attesi{Segnale('G', 3, codice, "")};
    for (int i = 0; i < ripetizioni; ++i)
        attesi.push_back(Segnale('G', 3, codice, carattere));
    QCOMPARE(f.proprietario.segnali, attesi);

    Invia(f.casella, QEvent::KeyRelease, tasto, testo);
    attesi.push_back(Segnale('S', 3, codice, carattere));
    QCOMPARE(f.proprietario.segnali, attesi);
}

void TestCasellaTesto::tab_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<bool>("spostaIlFocus");

    QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << true;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier)
                              << false;
}

// Tab reports its key-down, with code 9, and then moves the focus as usual; its release then
// reaches the control that took the focus. (The key-up of a Tab that moved the focus is the
// toolkit's to report, for the box it left.)
void TestCasellaTesto::tab() {
    QFETCH(int, tasto);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(bool, spostaIlFocus);
    Finestra f;
    f.casella->setText("4");

    Invia(f.casella, QEvent::KeyPress, tasto, "\t", false, modificatori);
    QCOMPARE(f.widget.focusWidget() != f.casella, spostaIlFocus);
    Invia(f.widget.focusWidget(), QEvent::KeyRelease, tasto, "\t", false, modificatori);

    QStringList attesi{Segnale('G', 3, 9, "4")};
    if (!spostaIlFocus)
        attesi.push_back(Segnale('S', 3, 9, ""));
    QCOMPARE(f.proprietario.segnali, attesi);
}

// Where Tab finds no other control to go to, the box keeps the focus and the key-up
// comes at the real release, once.
void TestCasellaTesto::tabSenzaAltroFocus() {
    Finestra f;
    f.bottone->setEnabled(false);

    Invia(f.casella, QEvent::KeyPress, Qt::Key_Tab, "\t");
    QCOMPARE(f.widget.focusWidget(), f.casella);
    QCOMPARE(f.proprietario.segnali.size(), 1u);
    Invia(f.casella, QEvent::KeyRelease, Qt::Key_Tab, "\t");

    const QStringList attesi{Segnale('G', 3, 9, ""), Segnale('S', 3, 9, "")};
    QCOMPARE(f.proprietario.segnali, attesi);
}

void TestCasellaTesto::tastoDelMenu_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<bool>("chiestoDalSistema");
    QTest::addColumn<QString>("esatta");
    QTest::addColumn<QStringList>("attesi");
    QTest::addColumn<bool>("menu");

    const Qt::KeyboardModifiers niente = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const QStringList menu{Segnale('G', 3, 93, "5"), Segnale('S', 3, 93, "")};
    // Shift's release goes to the menu, or to the control the focus moved to.
    const QStringList shiftF10{Segnale('G', 3, 16, "5"), Segnale('G', 3, 121, ""),
                               Segnale('S', 3, 121, "")};
    // X11 and Wayland ask for the menu as the Menu key goes down; other window systems do not.
    // The key types nothing, so it is the right answer where that is 0, an empty box.
    QTest::newRow("Menu, risposta errata")
        << int(Qt::Key_Menu) << niente << true << "5" << menu << true;
    QTest::newRow("Menu, risposta esatta")
        << int(Qt::Key_Menu) << niente << true << "" << menu << false;
    QTest::newRow("Menu, risposta errata, senza richiesta del sistema")
        << int(Qt::Key_Menu) << niente << false << "5" << menu << true;
    QTest::newRow("Shift+F10, risposta errata")
        << int(Qt::Key_F10) << shift << false << "5" << shiftF10 << true;
    QTest::newRow("Shift+F10, risposta esatta")
        << int(Qt::Key_F10) << shift << false << "" << shiftF10 << false;
    QTest::newRow("F10") << int(Qt::Key_F10) << niente << false << "5"
                         << QStringList{Segnale('G', 3, 121, "5"), Segnale('S', 3, 121, "")}
                         << false;
}

// A key that asks for the box's menu is judged as any other, its key-up before the menu opens; a
// key-up that closes the box, as a right answer does, leaves no menu. The keys come through the
// window as the window system sends them.
void TestCasellaTesto::tastoDelMenu() {
    QFETCH(int, tasto);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(bool, chiestoDalSistema);
    QFETCH(QString, esatta);
    QFETCH(QStringList, attesi);
    QFETCH(bool, menu);
    Finestra f;
    f.casella->setText("5");
    f.proprietario.rispostaEsatta = esatta;
    QWindow *finestra = f.widget.windowHandle();

    if (chiestoDalSistema) {
        // Delivered as the window system does, to the window and spontaneous, which sendEvent
        // would clear.
        const QPoint punto = f.casella->geometry().center();
        QContextMenuEvent richiesta(QContextMenuEvent::Keyboard, punto,
                                    f.widget.mapToGlobal(punto));
        QSpontaneKeyEvent::setSpontaneous(&richiesta);
        QApplication::instance()->notify(finestra, &richiesta);
    }
    QTest::keyClick(finestra, Qt::Key(tasto), modificatori);

    QCOMPARE(f.proprietario.segnali, attesi);
    auto *aperto = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(aperto != nullptr, menu);
    if (aperto) {
        QCOMPARE(aperto->parentWidget(), f.casella);
        aperto->close();
    }
}

// A menu asked for by the program, as the accessibility layer's "show menu" does, opens at once.
void TestCasellaTesto::menuChiestoDalProgramma() {
    Finestra f;
    QContextMenuEvent richiesta(QContextMenuEvent::Keyboard, QPoint(),
                                f.casella->mapToGlobal(QPoint()));
    QApplication::sendEvent(f.casella, &richiesta);

    auto *aperto = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(aperto);
    QCOMPARE(aperto->parentWidget(), f.casella);
    aperto->close();
}

void TestCasellaTesto::disabilitata_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("testo");

    QTest::newRow("cifra") << int(Qt::Key_7) << "7";
    QTest::newRow("Shift") << int(Qt::Key_Shift) << "";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t";
}

// A closed box takes no keys: no event, and its digit stays.
void TestCasellaTesto::disabilitata() {
    QFETCH(int, tasto);
    QFETCH(QString, testo);
    Finestra f;
    f.casella->setText("5");
    f.casella->setEnabled(false);

    Invia(f.casella, QEvent::KeyPress, tasto, testo);
    Invia(f.casella, QEvent::KeyRelease, tasto, testo);

    QVERIFY(f.proprietario.segnali.empty());
    QCOMPARE(f.casella->text(), "5");
}

// Each element of a control array reports its own index.
void TestCasellaTesto::indiceDiOgniElemento() {
    QWidget widget;
    auto *disposizione = new QVBoxLayout(&widget);
    Proprietario proprietario;
    std::vector<CasellaTesto *> caselle;
    for (std::int16_t i = 0; i < 10; ++i) {
        caselle.push_back(new CasellaTesto(i, &widget));
        disposizione->addWidget(caselle.back());
        proprietario.Ascolta(*caselle.back());
    }
    widget.show();

    for (const std::int16_t i : {9, 0, 4})
        QTest::keyClick(caselle[i], '1');

    const QStringList attesi{Segnale('G', 9, 49, ""), Segnale('S', 9, 49, "1"),
                             Segnale('G', 0, 49, ""), Segnale('S', 0, 49, "1"),
                             Segnale('G', 4, 49, ""), Segnale('S', 4, 49, "1")};
    QCOMPARE(proprietario.segnali, attesi);
    QCOMPARE(caselle[0]->alignment(), Qt::AlignCenter);
}

// The box's own editing keys still work under the key events: Ctrl+V pastes.
void TestCasellaTesto::incollaConCtrlV() {
    Finestra f;
    f.casella->setText("8");
    QApplication::clipboard()->setText("42");

    const auto ctrl = Qt::ControlModifier;
    Invia(f.casella, QEvent::KeyPress, Qt::Key_Control, "", false, ctrl);
    Invia(f.casella, QEvent::KeyPress, Qt::Key_V, "\x16", false, ctrl);
    Invia(f.casella, QEvent::KeyRelease, Qt::Key_V, "\x16", false, ctrl);
    Invia(f.casella, QEvent::KeyRelease, Qt::Key_Control, "");

    QCOMPARE(f.casella->text(), "42");
    const QStringList attesi{Segnale('G', 3, 17, "8"), Segnale('G', 3, 86, ""),
                             Segnale('S', 3, 86, "42"), Segnale('S', 3, 17, "42")};
    QCOMPARE(f.proprietario.segnali, attesi);
}

QTEST_MAIN(TestCasellaTesto)
#include "TestCasellaTesto.moc"
