#include "CasellaTesto.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// A key held on a real X server, typed through the XTEST extension: the server repeats it as
// it repeats a key of the keyboard. And the keys that ask for a box's menu, for which Qt's X11
// plugin asks for the menu itself.
class TestRipetizioneX11 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void tastoTenuto();
    void rilascioTrattenuto_data();
    void rilascioTrattenuto();
    void tastoDelMenu_data();
    void tastoDelMenu();
};

void TestRipetizioneX11::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
}

// However many times the server repeats the key, the box gets one key-up, at the release.
void TestRipetizioneX11::tastoTenuto() {
    CasellaTesto casella(5);
    QStringList segnali;
    connect(&casella, &CasellaTesto::TastoGiu, [&](auto indice, auto codice) {
        segnali.append(QStringLiteral("G %1 %2 [%3]").arg(indice).arg(codice).arg(casella.text()));
        casella.clear();
    });
    connect(&casella, &CasellaTesto::TastoSu, [&](auto indice, auto codice) {
        segnali.append(QStringLiteral("S %1 %2 [%3]").arg(indice).arg(codice).arg(casella.text()));
    });
    casella.show();
    casella.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&casella));

    QCOMPARE(QProcess::execute("xdotool", {"keydown", "4"}), 0);
    QTest::qWait(600);
    QCOMPARE(QProcess::execute("xdotool", {"keyup", "4"}), 0);
    QTRY_VERIFY(segnali.size() > 1 && segnali.last().startsWith('S'));
    QTest::qWait(100);

    // The server repeated the key: first press and at least two repeats.
    QVERIFY2(segnali.size() >= 4, qPrintable(segnali.join(", ")));
    QStringList attesi{QStringLiteral("G 5 52 []")};
    for (qsizetype i = 2; i < segnali.size(); ++i)
        attesi.append(QStringLiteral("G 5 52 [4]"));
    attesi.append(QStringLiteral("S 5 52 [4]"));
    QCOMPARE(segnali, attesi);
}

void TestRipetizioneX11::rilascioTrattenuto_data() {
    QTest::addColumn<QStringList>("tasti");
    QTest::addColumn<QStringList>("attesi");
    // Keys as "P 4 1000": press or release of a digit at that server time, in ms; the server's
    // repeat delay here is 100 ms, so a release 500 ms after its press may be a repeat.
    QTest::newRow("the server repeating: release and press at one time")
        << QStringList{"P 4 1000", "R 4 1500", "P 4 1500", "R 4 1600"}
        << QStringList{"G 0 52 []", "G 0 52 [4]", "S 0 52 [4]"};
    QTest::newRow("a right answer held long, then the next key at once")
        << QStringList{"P 3 1000", "R 3 1500", "P 4 1510", "R 4 1520"}
        << QStringList{"G 0 51 []", "S 0 51 [3]", "G 1 52 []", "S 1 52 [4]"};
    QTest::newRow("the same key again at once, not a repeat")
        << QStringList{"P 3 1000", "R 3 1500", "P 3 1510", "R 3 1520"}
        << QStringList{"G 0 51 []", "S 0 51 [3]", "G 1 51 []", "S 1 51 [3]"};
    QTest::newRow("a wrong answer held long, then the next key at once")
        << QStringList{"P 5 1000", "R 5 1500", "P 4 1510", "R 4 1520"}
        << QStringList{"G 0 53 []", "S 0 53 [5]", "G 0 52 [5]", "S 0 52 [4]"};
    // M is the Menu key: the next key came before its release went out, so no menu opens.
    QTest::newRow("the Menu key held long, then the next key at once")
        << QStringList{"P M 1000", "R M 1500", "P 4 1510", "R 4 1520"}
        << QStringList{"G 0 93 []", "S 0 93 []", "G 0 52 []", "S 0 52 [4]"};
}

// A release that may be the server repeating its key is held back a moment; a key that comes
// meanwhile first lets it go, then goes to whichever box the answer left the focus in.
void TestRipetizioneX11::rilascioTrattenuto() {
    QFETCH(QStringList, tasti);
    QFETCH(QStringList, attesi);
    QWidget finestra;
    auto *disposizione = new QVBoxLayout(&finestra);
    QStringList segnali;
    CasellaTesto *caselle[2];
    for (std::int16_t i = 0; i < 2; ++i) {
        auto *casella = caselle[i] = new CasellaTesto(i, &finestra);
        disposizione->addWidget(casella);
        connect(casella, &CasellaTesto::TastoGiu, [&segnali, casella](auto indice, auto codice) {
            segnali.append(
                QStringLiteral("G %1 %2 [%3]").arg(indice).arg(codice).arg(casella->text()));
            casella->clear();
        });
    }
    // "3" is the first box's right answer: it closes, and the second takes the focus.
    connect(caselle[0], &CasellaTesto::TastoSu, [&](auto indice, auto codice) {
        segnali.append(
            QStringLiteral("S %1 %2 [%3]").arg(indice).arg(codice).arg(caselle[0]->text()));
        if (caselle[0]->text() == QLatin1String("3")) {
            caselle[0]->setEnabled(false);
            caselle[1]->setFocus();
        }
    });
    connect(caselle[1], &CasellaTesto::TastoSu, [&](auto indice, auto codice) {
        segnali.append(
            QStringLiteral("S %1 %2 [%3]").arg(indice).arg(codice).arg(caselle[1]->text()));
    });
    finestra.show();
    finestra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    caselle[0]->setFocus();

    for (const QString &tasto : tasti) {
        const QStringList parti = tasto.split(' ');
        const bool menu = parti[1] == QLatin1String("M");
        const QString testo = menu ? QString() : parti[1];
        QKeyEvent evento(parti[0] == QLatin1String("P") ? QEvent::KeyPress : QEvent::KeyRelease,
                         menu ? Qt::Key_Menu : Qt::Key_0 + testo.toInt(), Qt::NoModifier, testo);
        evento.setTimestamp(parti[2].toULongLong());
        QApplication::sendEvent(QApplication::focusWidget(), &evento);
    }
    QTRY_COMPARE(segnali, attesi);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestRipetizioneX11::tastoDelMenu_data() {
    QTest::addColumn<QStringList>("xdotool");
    QTest::addColumn<bool>("esatta");
    QTest::addColumn<QStringList>("attesi");

    QTest::newRow("Menu") << QStringList{"key", "Menu"} << false
                          << QStringList{"G 5 93 [5]", "S 5 93 []"};
    QTest::newRow("Menu, risposta esatta")
        << QStringList{"key", "Menu"} << true << QStringList{"G 5 93 [5]", "S 5 93 []"};
    QTest::newRow("Menu tenuto") << QStringList{"keydown", "Menu", "sleep", "0.6", "keyup", "Menu"}
                                 << false << QStringList{"G 5 93 [5]", "G 5 93 []", "S 5 93 []"};
    // xdotool lets Shift go first.
    QTest::newRow("Shift+F10") << QStringList{"key", "shift+F10"} << false
                               << QStringList{"G 5 16 [5]", "G 5 121 []", "S 5 16 []",
                                              "S 5 121 []"};
}

// The X server's own Menu key and Shift+F10: the box reports them as any key, and its menu opens
// after the key-up where the key-up left the box open. A held key's repeats are written down once.
void TestRipetizioneX11::tastoDelMenu() {
    QFETCH(QStringList, xdotool);
    QFETCH(bool, esatta);
    QFETCH(QStringList, attesi);
    QWidget finestra;
    auto *disposizione = new QVBoxLayout(&finestra);
    auto *casella = new CasellaTesto(5, &finestra);
    disposizione->addWidget(casella);
    disposizione->addWidget(new QPushButton(QStringLiteral("avanti"), &finestra));
    QStringList segnali;
    const auto annota = [&segnali, casella](char tipo, auto indice, auto codice) {
        const QString segnale =
            QStringLiteral("%1 %2 %3 [%4]").arg(tipo).arg(indice).arg(codice).arg(casella->text());
        if (tipo == 'S' || segnali.isEmpty() || segnali.last() != segnale)
            segnali.append(segnale);
    };
    connect(casella, &CasellaTesto::TastoGiu, [&](auto indice, auto codice) {
        annota('G', indice, codice);
        casella->clear();
    });
    // A key that types nothing is the right answer where that is 0: the box closes.
    connect(casella, &CasellaTesto::TastoSu, [&](auto indice, auto codice) {
        annota('S', indice, codice);
        if (esatta)
            casella->setEnabled(false);
    });
    casella->setText("5");
    finestra.show();
    finestra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    casella->setFocus();

    QCOMPARE(QProcess::execute("xdotool", xdotool), 0);
    QTRY_COMPARE(segnali, attesi);

    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu != nullptr, !esatta);
    if (menu) {
        QCOMPARE(menu->parentWidget(), casella);
        menu->close();
    }
}

QTEST_MAIN(TestRipetizioneX11)
#include "TestRipetizioneX11.moc"
