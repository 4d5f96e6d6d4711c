#include "ImmaginiQt.h"

#include "IconaDecodificata.h"

#include <QImage>

#include <array>

namespace {

// A picture as decoded, with the point a pointer clicks at ((0, 0) but for a cursor).
struct Decodificata {
    QPixmap pixmap;
    QPoint punta;
};

// The picture, decoded the first time it is asked for.
const Decodificata &Decodifica(Immagine immagine) {
    static std::array<Decodificata, NumeroImmagini> decodificate;
    Decodificata &decodificata = decodificate.at(static_cast<std::size_t>(immagine));
    if (decodificata.pixmap.isNull()) {
        const auto dati = Immagini::Dati(immagine);
        // Icons are decoded by hand: the first window then waits for no decoder to load.
        if (const auto icona = IconaDecodificata::Da(dati)) {
            const QImage pixel(reinterpret_cast<const uchar *>(icona->pixel.data()),
                               icona->larghezza, icona->altezza, QImage::Format_ARGB32);
            // A copy: the decoded pixels go at the end of this block.
            decodificata.pixmap = QPixmap::fromImage(pixel.copy());
            decodificata.punta = QPoint(icona->puntaX, icona->puntaY);
        } else
            decodificata.pixmap.loadFromData(dati.data(), static_cast<uint>(dati.size()));
    }
    return decodificata;
}

} // namespace

namespace ImmaginiQt {

QPixmap Pixmap(Immagine immagine) {
    return Decodifica(immagine).pixmap;
}

QIcon Icona(Immagine immagine) {
    return QIcon(Pixmap(immagine));
}

QCursor Puntatore(Immagine immagine) {
    // The cursor file names the point that clicks.
    const Decodificata &puntatore = Decodifica(immagine);
    return QCursor(puntatore.pixmap, puntatore.punta.x(), puntatore.punta.y());
}

} // namespace ImmaginiQt
