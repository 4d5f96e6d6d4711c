#include "IconaDecodificata.h"
#include "ImmaginiQt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQueue>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <array>

namespace {

// The standard 16-colour palette the small pictures are drawn on.
constexpr std::array<QRgb, 16> kTavolozza = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// A lamb place in the field picture, in pixels: 735 twips square at Left, Top twips.
struct Posto {
    int left;
    int top;
    QRect rettangolo() const { return QRect(left / 15, top / 15, 735 / 15, 735 / 15); }
};

// The nine places inside the enclosure and the nine outside it, in the field's inner area.
constexpr std::array<Posto, 9> kPostiDentro = {{{1800, 480},
                                                {960, 840},
                                                {1320, 3000},
                                                {1920, 1920},
                                                {2760, 720},
                                                {2400, 2760},
                                                {960, 1680},
                                                {360, 2400},
                                                {2880, 1680}}};
constexpr std::array<Posto, 9> kPostiFuori = {{{4560, 1680},
                                               {5040, 2280},
                                               {4320, 3720},
                                               {5040, 0},
                                               {4200, 480},
                                               {3480, 3840},
                                               {5040, 3240},
                                               {4080, 2760},
                                               {5040, 960}}};

QByteArray contenuto(Immagine immagine) {
    const auto dati = Immagini::Dati(immagine);
    return QByteArray(reinterpret_cast<const char *>(dati.data()), qsizetype(dati.size()));
}

quint16 parola(const QByteArray &dati, int pos) {
    return qFromLittleEndian<quint16>(dati.constData() + pos);
}

// A pixel of the enclosure line: far darker than the field's pure green.
bool diLinea(QRgb pixel) {
    return qGreen(pixel) < 128;
}

// A pixel that is not the plain field: the line or the smudge JPEG leaves beside it.
bool nonPrato(QRgb pixel) {
    return qGreen(pixel) < 200 || qRed(pixel) > 60 || qBlue(pixel) > 60;
}

// Whether a fill over the field's non-line pixels, from the given point, reaches the edge.
bool raggiungeIlBordo(const QImage &prato, QPoint inizio) {
    QVector<bool> visto(prato.width() * prato.height(), false);
    QQueue<QPoint> daVedere;
    daVedere.enqueue(inizio);
    visto[inizio.y() * prato.width() + inizio.x()] = true;
    while (!daVedere.isEmpty()) {
        const QPoint p = daVedere.dequeue();
        if (p.x() == 0 || p.y() == 0 || p.x() == prato.width() - 1 || p.y() == prato.height() - 1) {
            return true;
        }
        for (QPoint passo : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + passo;
            const qsizetype indice = q.y() * prato.width() + q.x();
            if (!visto[indice] && !diLinea(prato.pixel(q))) {
                visto[indice] = true;
                daVedere.enqueue(q);
            }
        }
    }
    return false;
}

int differenzaMassima(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class ImmaginiTest : public QObject {
    Q_OBJECT

  private slots:
    void ogniImmagine_data();
    void ogniImmagine();
    void icone_data();
    void icone();
    void comeIlDecodificatoreDiQt_data();
    void comeIlDecodificatoreDiQt();
    void iconeGuaste_data();
    void iconeGuaste();
    void facceRotonde_data();
    void facceRotonde();
    void simboli_data();
    void simboli();
    void pecoreSpecchiate();
    void pratoRecinto_data();
    void pratoRecinto();
    void lineaDelRecinto();
    void puntatore();
};

void ImmaginiTest::ogniImmagine_data() {
    QTest::addColumn<Immagine>("immagine");
    QTest::addColumn<QSize>("misura");
    QTest::addColumn<QByteArray>("formato");
    QTest::newRow("IconaPecora") << Immagine::IconaPecora << QSize(32, 32) << QByteArray("ico");
    // Qt names the format of icon and cursor files alike.
    QTest::newRow("CursoreFreccia")
        << Immagine::CursoreFreccia << QSize(32, 32) << QByteArray("ico");
    QTest::newRow("IconaSorriso") << Immagine::IconaSorriso << QSize(32, 32) << QByteArray("ico");
    QTest::newRow("SimboloDentro")
        << Immagine::SimboloDentro << QSize(83, 80) << QByteArray("jpeg");
    QTest::newRow("SimboloFuori") << Immagine::SimboloFuori << QSize(83, 80) << QByteArray("jpeg");
    QTest::newRow("PratoRecinto") << Immagine::PratoRecinto << QSize(419, 306)
                                  << QByteArray("jpeg");
    QTest::newRow("PecoraDentro") << Immagine::PecoraDentro << QSize(256, 231)
                                  << QByteArray("jpeg");
    QTest::newRow("PecoraFuori") << Immagine::PecoraFuori << QSize(256, 231) << QByteArray("jpeg");
    QTest::newRow("FrecciaAvanti") << Immagine::FrecciaAvanti << QSize(32, 32) << QByteArray("ico");
    QTest::newRow("FacciaSi") << Immagine::FacciaSi << QSize(32, 32) << QByteArray("ico");
    QTest::newRow("FacciaNo") << Immagine::FacciaNo << QSize(32, 32) << QByteArray("ico");
}

// Every picture is built in, has its size, and is loaded once and then shared.
void ImmaginiTest::ogniImmagine() {
    QFETCH(Immagine, immagine);
    QFETCH(QSize, misura);
    QFETCH(QByteArray, formato);

    // The program holds the committed file byte for byte.
    const QStringList file =
        QDir(VELMORA_CARTELLA_IMMAGINI).entryList({QString(QTest::currentDataTag()) + ".*"});
    QCOMPARE(file.size(), 1);
    QFile originale(QStringLiteral(VELMORA_CARTELLA_IMMAGINI "/") + file.front());
    QVERIFY(originale.open(QIODevice::ReadOnly));
    QCOMPARE(contenuto(immagine), originale.readAll());
    QBuffer byte;
    byte.setData(contenuto(immagine));
    QImageReader lettore(&byte);
    QCOMPARE(lettore.format(), formato);

    const QPixmap pixmap = ImmaginiQt::Pixmap(immagine);
    QCOMPARE(pixmap.size(), misura);
    QCOMPARE(ImmaginiQt::Pixmap(immagine).cacheKey(), pixmap.cacheKey());
    QVERIFY(ImmaginiQt::Icona(immagine).availableSizes().contains(misura));

    if (formato == "jpeg") {
        // 24-bit colour, opaque: three 8-bit components in the frame header.
        const QByteArray dati = contenuto(immagine);
        const qsizetype sof = dati.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        QCOMPARE(quint8(dati[sof + 4]), quint8(8));
        QCOMPARE(quint8(dati[sof + 9]), quint8(3));
        QVERIFY(!pixmap.hasAlphaChannel());
        QCOMPARE(lettore.read().format(), QImage::Format_RGB32);
    }
}

void ImmaginiTest::icone_data() {
    QTest::addColumn<Immagine>("immagine");
    QTest::addColumn<QPoint>("opaco");
    QTest::newRow("IconaPecora") << Immagine::IconaPecora << QPoint(10, 15);
    QTest::newRow("CursoreFreccia") << Immagine::CursoreFreccia << QPoint(5, 10);
    QTest::newRow("IconaSorriso") << Immagine::IconaSorriso << QPoint(16, 16);
    QTest::newRow("FrecciaAvanti") << Immagine::FrecciaAvanti << QPoint(10, 15);
    QTest::newRow("FacciaSi") << Immagine::FacciaSi << QPoint(16, 16);
    QTest::newRow("FacciaNo") << Immagine::FacciaNo << QPoint(16, 16);
}

// The small pictures: one 4-bit image on the 16-colour palette with a 1-bit mask.
void ImmaginiTest::icone() {
    QFETCH(Immagine, immagine);
    QFETCH(QPoint, opaco);

    const QByteArray dati = contenuto(immagine);
    QCOMPARE(parola(dati, 4), quint16(1)); // one image in the file
    QCOMPARE(quint8(dati[6]), quint8(32)); // width
    QCOMPARE(quint8(dati[7]), quint8(32)); // height
    QCOMPARE(quint8(dati[8]), quint8(16)); // colours
    const int bitmap = qFromLittleEndian<quint32>(dati.constData() + 18);
    QCOMPARE(parola(dati, bitmap + 14), quint16(4));                // bits per pixel
    QCOMPARE(dati.size(), bitmap + 40 + 16 * 4 + 32 * 16 + 32 * 4); // colours, then mask

    const QImage img =
        ImmaginiQt::Pixmap(immagine).toImage().convertToFormat(QImage::Format_ARGB32);
    int trasparenti = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb pixel = img.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++trasparenti;
                continue;
            }
            QCOMPARE(qAlpha(pixel), 255);
            QVERIFY2(std::find(kTavolozza.begin(), kTavolozza.end(), pixel) != kTavolozza.end(),
                     qPrintable(QStringLiteral("(%1, %2) is off the palette").arg(x).arg(y)));
        }
    }
    QVERIFY(trasparenti > 0);
    for (QPoint angolo : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
        QCOMPARE(qAlpha(img.pixel(angolo)), 0);
    }
    QCOMPARE(qAlpha(img.pixel(opaco)), 255);
}

void ImmaginiTest::comeIlDecodificatoreDiQt_data() {
    icone_data();
}

// The program decodes its icons and pointer itself: pixel for pixel what Qt's own decoder gives,
// the pointer's hot spot included.
void ImmaginiTest::comeIlDecodificatoreDiQt() {
    QFETCH(Immagine, immagine);
    const auto icona = IconaDecodificata::Da(Immagini::Dati(immagine));
    QVERIFY(icona);
    const QImage qt =
        QImage::fromData(contenuto(immagine), "ICO").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(QSize(icona->larghezza, icona->altezza), qt.size());
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            const QRgb nostro = icona->pixel[std::size_t(y * icona->larghezza + x)];
            const QRgb atteso = qt.pixel(x, y);
            // A pixel the mask leaves out has no colour to compare.
            QVERIFY2(qAlpha(atteso) == 0 ? nostro == 0 : nostro == atteso,
                     qPrintable(QStringLiteral("(%1, %2): %3, Qt %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(nostro, 8, 16, QChar('0'))
                                    .arg(atteso, 8, 16, QChar('0'))));
        }
    }
    // The pointer clicks at the arrow's tip.
    const QPoint punta = immagine == Immagine::CursoreFreccia ? QPoint(3, 1) : QPoint(0, 0);
    QCOMPARE(QPoint(icona->puntaX, icona->puntaY), punta);
}

void ImmaginiTest::iconeGuaste_data() {
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<bool>("leggibile");
    const QByteArray buona = contenuto(Immagine::IconaPecora);
    const int bitmap = qFromLittleEndian<quint32>(buona.constData() + 18);
    const auto cambiata = [&](int pos, quint32 valore, int byte) {
        QByteArray dati = buona;
        for (int i = 0; i < byte; ++i)
            dati[pos + i] = char(valore >> (8 * i));
        return dati;
    };
    QTest::newRow("whole") << buona << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a JPEG") << contenuto(Immagine::SimboloDentro) << false;
    QTest::newRow("directory only") << buona.left(22) << false;
    QTest::newRow("header cut") << buona.left(bitmap + 39) << false;
    QTest::newRow("mask cut") << buona.left(buona.size() - 1) << false;
    QTest::newRow("bitmap past the end") << cambiata(18, quint32(buona.size()), 4) << false;
    QTest::newRow("bitmap offset wraps") << cambiata(18, 0xFFFFFFF0u, 4) << false;
    QTest::newRow("no images") << cambiata(4, 0, 2) << false;
    QTest::newRow("neither icon nor pointer") << cambiata(2, 3, 2) << false;
    QTest::newRow("3 bits a pixel") << cambiata(bitmap + 14, 3, 2) << false;
    QTest::newRow("width 0") << cambiata(bitmap + 4, 0, 4) << false;
    QTest::newRow("huge width") << cambiata(bitmap + 4, 0x40000000u, 4) << false;
    QTest::newRow("colour table past the end") << cambiata(bitmap, 0x7FFFFFF0u, 4) << false;
    QTest::newRow("too many colours") << cambiata(bitmap + 32, 100000, 4) << false;
    // Two colours listed, indices up to 15 used: the pixels past the table come out black.
    QTest::newRow("indices past the colours") << cambiata(bitmap + 32, 2, 4) << true;
}

// Damaged bytes give no picture, and are never read past their end.
void ImmaginiTest::iconeGuaste() {
    QFETCH(QByteArray, dati);
    QFETCH(bool, leggibile);
    const auto icona = IconaDecodificata::Da(std::span(
        reinterpret_cast<const std::uint8_t *>(dati.constData()), std::size_t(dati.size())));
    QCOMPARE(icona.has_value(), leggibile);
    if (!icona) {
        return;
    }
    QCOMPARE(icona->pixel.size(), std::size_t(32 * 32));
    // Each pixel is left out, or opaque in one of the colours the file lists, or black.
    const int bitmap = qFromLittleEndian<quint32>(dati.constData() + 18);
    const int colori = int(qFromLittleEndian<quint32>(dati.constData() + bitmap + 32));
    QSet<QRgb> ammessi{0, 0xFF000000};
    for (int i = 0; i < colori; ++i) {
        ammessi.insert(0xFF000000 |
                       qFromLittleEndian<quint32>(dati.constData() + bitmap + 40 + 4 * i));
    }
    for (QRgb pixel : icona->pixel) {
        QVERIFY2(ammessi.contains(pixel), qPrintable(QString::number(pixel, 16)));
    }
}

void ImmaginiTest::facceRotonde_data() {
    QTest::addColumn<Immagine>("immagine");
    QTest::newRow("IconaSorriso") << Immagine::IconaSorriso;
    QTest::newRow("FacciaSi") << Immagine::FacciaSi;
    QTest::newRow("FacciaNo") << Immagine::FacciaNo;
}

// The faces fill a circle touching all four edges: opaque inside it, transparent outside,
// black on its rim and yellow within.
void ImmaginiTest::facceRotonde() {
    QFETCH(Immagine, immagine);
    const QImage img =
        ImmaginiQt::Pixmap(immagine).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double raggio = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
            if (raggio > 16.5) {
                QCOMPARE(qAlpha(img.pixel(x, y)), 0);
            } else if (raggio < 15.5) {
                QCOMPARE(qAlpha(img.pixel(x, y)), 255);
            }
        }
    }
    for (QPoint bordo : {QPoint(15, 0), QPoint(0, 16), QPoint(31, 15), QPoint(16, 31)}) {
        QCOMPARE(img.pixel(bordo), kTavolozza[0]);
    }
    QCOMPARE(img.pixel(16, 6), kTavolozza[11]);
}

void ImmaginiTest::simboli_data() {
    QTest::addColumn<Immagine>("immagine");
    QTest::addColumn<QRect>("punto");
    QTest::newRow("SimboloDentro")
        << Immagine::SimboloDentro << QRect(QPoint(34, 33), QPoint(44, 43));
    QTest::newRow("SimboloFuori") << Immagine::SimboloFuori
                                  << QRect(QPoint(66, 11), QPoint(76, 20));
}

// The same black ring on white in both symbols, the dot at its centre or at its upper right.
void ImmaginiTest::simboli() {
    QFETCH(Immagine, immagine);
    QFETCH(QRect, punto);
    const QImage img = ImmaginiQt::Pixmap(immagine).toImage();
    QRect anello;
    QRect macchia;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(img.pixel(x, y)) >= 128) {
                continue;
            }
            const double raggio = std::hypot(x + 0.5 - 40, y + 0.5 - 39);
            (raggio > 20 && raggio < 30 ? anello : macchia) |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(anello, QRect(QPoint(13, 12), QPoint(66, 65)));
    QCOMPARE(macchia, punto);
    QVERIFY(differenzaMassima(img.pixel(2, 78), qRgb(255, 255, 255)) <= 4);
}

// PecoraFuori is PecoraDentro mirrored; the lamb faces right in PecoraDentro, and both stand
// on the same bright green.
void ImmaginiTest::pecoreSpecchiate() {
    const QImage dentro = ImmaginiQt::Pixmap(Immagine::PecoraDentro).toImage();
    const QImage fuori = ImmaginiQt::Pixmap(Immagine::PecoraFuori).toImage();
    const QImage specchio = dentro.mirrored(true, false);
    int peggiore = 0;
    qint64 somma = 0;
    qint64 pelle = 0;
    qint64 sommaXPelle = 0;
    for (int y = 0; y < dentro.height(); ++y) {
        for (int x = 0; x < dentro.width(); ++x) {
            const int d = differenzaMassima(specchio.pixel(x, y), fuori.pixel(x, y));
            peggiore = std::max(peggiore, d);
            somma += d;
            const QRgb p = dentro.pixel(x, y);
            if (qRed(p) > 150 && qRed(p) - qGreen(p) > 40 && qRed(p) - qBlue(p) > 60) {
                ++pelle;
                sommaXPelle += x;
            }
        }
    }
    // Only the JPEG coding of the two pictures differs.
    QVERIFY2(peggiore <= 16, qPrintable(QString::number(peggiore)));
    QVERIFY(double(somma) / (dentro.width() * dentro.height()) < 1.0);
    // The pinkish-brown head lies right of the middle; the legs are spread evenly.
    QVERIFY(pelle > 1000);
    QVERIFY(double(sommaXPelle) / pelle > dentro.width() * 0.55);

    for (QPoint angolo : {QPoint(2, 2), QPoint(253, 2), QPoint(2, 228), QPoint(253, 228)}) {
        QVERIFY(differenzaMassima(dentro.pixel(angolo), qRgb(5, 250, 80)) <= 6);
        QVERIFY(differenzaMassima(fuori.pixel(angolo), qRgb(5, 250, 80)) <= 6);
    }
}

void ImmaginiTest::pratoRecinto_data() {
    QTest::addColumn<QRect>("posto");
    QTest::addColumn<bool>("dentro");
    for (std::size_t i = 0; i < kPostiDentro.size(); ++i) {
        QTest::addRow("Image1(%zu)", i) << kPostiDentro[i].rettangolo() << true;
    }
    for (std::size_t i = 0; i < kPostiFuori.size(); ++i) {
        QTest::addRow("Image2(%zu)", i) << kPostiFuori[i].rettangolo() << false;
    }
}

// Each Image1 place lies inside the enclosure line and each Image2 place outside it, and the
// line runs clear of every place: the lambs never cover it.
void ImmaginiTest::pratoRecinto() {
    QFETCH(QRect, posto);
    QFETCH(bool, dentro);
    const QImage prato = ImmaginiQt::Pixmap(Immagine::PratoRecinto).toImage();
    const QRect visibile = posto.intersected(prato.rect());
    for (int y = visibile.top(); y <= visibile.bottom(); ++y) {
        for (int x = visibile.left(); x <= visibile.right(); ++x) {
            QVERIFY2(!nonPrato(prato.pixel(x, y)),
                     qPrintable(QStringLiteral("line at (%1, %2)").arg(x).arg(y)));
        }
    }
    QCOMPARE(raggiungeIlBordo(prato, posto.center()), !dentro);
}

// A plain green field; the line lies in its left part, wholly within what the field's box
// shows, and leaves a plain green strip at the right.
void ImmaginiTest::lineaDelRecinto() {
    const QImage prato = ImmaginiQt::Pixmap(Immagine::PratoRecinto).toImage();
    QRect linea;
    for (int y = 0; y < prato.height(); ++y) {
        for (int x = 0; x < prato.width(); ++x) {
            if (diLinea(prato.pixel(x, y))) {
                linea |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(QRect(QPoint(2, 6), QPoint(289, 287)).contains(linea),
             qPrintable(QStringLiteral("line over (%1, %2) to (%3, %4)")
                            .arg(linea.left())
                            .arg(linea.top())
                            .arg(linea.right())
                            .arg(linea.bottom())));
    QVERIFY(linea.width() > 280 && linea.height() > 275);
    for (QPoint campo : {QPoint(150, 150), QPoint(360, 20), QPoint(410, 300), QPoint(1, 1)}) {
        QVERIFY(differenzaMassima(prato.pixel(campo), qRgb(0, 255, 0)) <= 4);
    }
}

// The pointer clicks at the arrow's tip, 3 pixels from the left and 1 from the top, in the
// program and in the cursor file alike.
void ImmaginiTest::puntatore() {
    const QCursor cursore = ImmaginiQt::Puntatore(Immagine::CursoreFreccia);
    QCOMPARE(cursore.hotSpot(), QPoint(3, 1));
    QCOMPARE(cursore.pixmap().cacheKey(), ImmaginiQt::Pixmap(Immagine::CursoreFreccia).cacheKey());

    const QByteArray dati = contenuto(Immagine::CursoreFreccia);
    QCOMPARE(parola(dati, 2), quint16(2)); // a cursor file
    QCOMPARE(QPoint(parola(dati, 10), parola(dati, 12)), QPoint(3, 1));

    // The tip is the arrow's first pixel: nothing above it or left of it in its row.
    const QImage img = cursore.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(img.pixel(3, 1)), 255);
    for (int x = 0; x < 32; ++x) {
        QCOMPARE(qAlpha(img.pixel(x, 0)), 0);
    }
    for (int x = 0; x < 3; ++x) {
        QCOMPARE(qAlpha(img.pixel(x, 1)), 0);
    }
}

QTEST_MAIN(ImmaginiTest)
#include "ImmaginiTest.moc"
