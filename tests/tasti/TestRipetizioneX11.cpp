#include "CasellaTesto.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

// A key held on a real X server, typed through the XTEST extension: the server repeats it as
// it repeats a key of the keyboard.
class TestRipetizioneX11 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void tastoTenuto();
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

QTEST_MAIN(TestRipetizioneX11)
#include "TestRipetizioneX11.moc"
