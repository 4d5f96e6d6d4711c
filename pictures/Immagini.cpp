#include "Immagini.h"

#include <array>

namespace {

constexpr int kNumeroImmagini = static_cast<int>(Immagine::FacciaNo) + 1;

// File names in the resources, in the enum's order.
constexpr std::array<const char *, kNumeroImmagini> kPercorsi = {
    ":/immagini/IconaPecora.ico",   ":/immagini/CursoreFreccia.cur", ":/immagini/IconaSorriso.ico",
    ":/immagini/SimboloDentro.jpg", ":/immagini/SimboloFuori.jpg",   ":/immagini/PratoRecinto.jpg",
    ":/immagini/PecoraDentro.jpg",  ":/immagini/PecoraFuori.jpg",    ":/immagini/FrecciaAvanti.ico",
    ":/immagini/FacciaSi.ico",      ":/immagini/FacciaNo.ico",
};

// Qt reads the cursor file's picture but not its hot spot, so the tip is also kept here.
constexpr int kPuntaX = 3;
constexpr int kPuntaY = 1;

} // namespace

namespace Immagini {

QString Percorso(Immagine immagine) {
    return QString::fromLatin1(kPercorsi.at(static_cast<std::size_t>(immagine)));
}

QPixmap Pixmap(Immagine immagine) {
    static std::array<QPixmap, kNumeroImmagini> caricate;
    QPixmap &pixmap = caricate.at(static_cast<std::size_t>(immagine));
    if (pixmap.isNull()) {
        pixmap.load(Percorso(immagine));
    }
    return pixmap;
}

QIcon Icona(Immagine immagine) {
    return QIcon(Pixmap(immagine));
}

QCursor Puntatore() {
    return QCursor(Pixmap(Immagine::CursoreFreccia), kPuntaX, kPuntaY);
}

} // namespace Immagini
