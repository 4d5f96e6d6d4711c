// Bad cue files beside the program: the game window plays a whole round on the real sound
// service, through a private sound server, every answer judged and counted and every cue handed
// to the output. The longest key release is printed; how long a handler may take is the
// benchmarks' business.
#include "AccessoQt.h"
#include "AperturaLenta.h"
#include "Applicazione.h"
#include "FormDentroFuori1.h"
#include "GeneratoreCasuale.h"
#include "ModuloColoriSuoni.h"
#include "NomiSuoni.h"
#include "ServerSuono.h"
#include "SuonoInSottofondo.h"
#include "UscitaContata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>

namespace {

const QStringList Cue = [] {
    QStringList nomi;
    for (const char *nome : NomiSuoni)
        nomi << nome;
    return nomi;
}();

// A mono 16-bit 44.1 kHz wave header announcing `byteDati` bytes of samples.
QByteArray Intestazione(quint32 byteDati) {
    QByteArray h;
    QDataStream s(&h, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + byteDati);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(44100) << quint32(88200) << quint16(2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << byteDati;
    return h;
}

// Writes one cue file of the given kind at `percorso`.
void Guasta(const QString &tipo, const QString &percorso) {
    if (tipo == "cartella") {
        QVERIFY(QDir().mkpath(percorso));
        return;
    }
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (tipo == "troncato" || tipo == "solo intestazione") {
        QFile buono(QStringLiteral(VELMORA_CARTELLA_SUONI "/") + QFileInfo(percorso).fileName());
        QVERIFY(buono.open(QIODevice::ReadOnly));
        const QByteArray tutto = buono.readAll();
        file.write(tipo == "troncato" ? tutto.left(tutto.size() / 2) : tutto.left(40));
    } else if (tipo == "casuale") {
        QByteArray byte(64 * 1024, '\0');
        QRandomGenerator caso(17);
        for (char &b : byte)
            b = static_cast<char>(caso.generate());
        file.write(byte);
    } else if (tipo == "enorme") {
        // A well-formed wave of about 25 minutes of silence; sparse, so the disk holds little.
        const quint32 dati = 128u * 1024 * 1024;
        file.write(Intestazione(dati));
        QVERIFY(file.resize(file.size() + dati));
    }
    // "vuoto": the empty file as opened.
}

} // namespace

class FileGuastiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(cartella.isValid());
        server = std::make_unique<ServerSuono>(QFile::encodeName(cartella.path()).toStdString());
    }

    void UnGiroInteroSenzaBlocchi_data() {
        QTest::addColumn<QString>("tipo");
        // Whether no cue can play, so every one gives the bell; the half of a wave file and a
        // header alone are for the library to play as far as it can.
        QTest::addColumn<bool>("soloCampanello");
        QTest::newRow("mancante") << "mancante" << true;
        QTest::newRow("vuoto") << "vuoto" << true;
        QTest::newRow("troncato") << "troncato" << false;
        QTest::newRow("solo intestazione") << "solo intestazione" << false;
        QTest::newRow("cartella") << "cartella" << true;
        QTest::newRow("casuale") << "casuale" << true;
        QTest::newRow("enorme") << "enorme" << true;
    }

    void UnGiroInteroSenzaBlocchi() {
        QFETCH(QString, tipo);
        QFETCH(bool, soloCampanello);
        QTemporaryDir programma;
        QVERIFY(programma.isValid());
        QVERIFY(QDir(programma.path()).mkdir("suoni"));
        if (tipo != "mancante")
            for (const QString &cue : Cue) {
                Guasta(tipo, programma.filePath("suoni/" + cue));
                if (QTest::currentTestFailed())
                    return;
            }

        // The round starts once the output is open, and every answer waits for its cue to reach
        // the output: the service keeps only the latest cue, and would drop the ones between.
        UscitaContata contata(UscitaCanberra::Apri);
        AperturaLenta apertura(contata.Apertura(), true);
        SuonoInSottofondo suono(apertura.Apertura());
        QVERIFY(apertura.AttendiAperta());
        QVERIFY2(apertura.ConUscita(), "no sound output opened on the private server");
        GeneratoreCasuale generatore;
        generatore.Randomize(5);
        const SorgenteCasuale casuale = [&generatore] { return generatore.Rnd(); };
        ModuloColoriSuoni moduli(casuale, suono, QFile::encodeName(programma.path()).toStdString());
        FormDentroFuori1 finestra(casuale, moduli);
        finestra.Mostra();
        const ModelloGiro &m = finestra.Modello();

        // Three answers in four right, the others wrong, until the round is over.
        std::mt19937 caso(23);
        int giuste = 0, sbagliate = 0;
        qint64 peggiore = 0;
        while (!m.Command2()) {
            if (m.BtFuori() || m.BtDentro()) {
                QTest::mouseClick(
                    FinestraDi(finestra).findChild<QWidget *>(m.BtFuori() ? "BtFuori" : "BtDentro"),
                    Qt::LeftButton);
                continue;
            }
            const Colonna c = m.Aperta()->colonna;
            const int atteso = c == Colonna::Text1 || c == Colonna::Text3 ? m.Dentro() : m.Fuori();
            const bool giusta = caso() % 4 != 0;
            const char cifra = static_cast<char>('0' + (giusta ? atteso : (atteso + 1) % 10));
            QWidget *box = FinestraDi(finestra).focusWidget();
            QVERIFY(box);
            QTest::keyPress(box, cifra);
            QElapsedTimer gestore;
            gestore.start();
            QTest::keyRelease(box, cifra);
            peggiore = std::max(peggiore, gestore.elapsed());
            (giusta ? giuste : sbagliate)++;
            QVERIFY2(contata.AttendiCue(giuste + sbagliate), "a cue never reached the output");
            QVERIFY2(giuste + sbagliate < 200, "the round never ends");
        }
        QCOMPARE(m.Esatti(), giuste);
        QCOMPARE(m.Errati(), sbagliate);
        QCOMPARE(contata.Suonati() + contata.Campanelli(), giuste + sbagliate);
        if (soloCampanello)
            QCOMPARE(contata.Campanelli(), giuste + sbagliate);
        qInfo("cues played: %d, bells: %d", contata.Suonati(), contata.Campanelli());
        qInfo("longest key release: %lld ms", static_cast<long long>(peggiore));
    }

  private:
    QTemporaryDir cartella;
    std::unique_ptr<ServerSuono> server; // stops before its folder goes
};

int main(int argc, char *argv[]) {
    Applicazione applicazione;
    FileGuastiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "FileGuastiTest.moc"
