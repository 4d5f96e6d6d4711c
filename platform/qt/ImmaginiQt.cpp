#include "ImmaginiQt.h"

#include "IconaDecodificata.h"

#include <QImage>

#include <array>

namespace ImmaginiQt {

QPixmap Pixmap(Immagine immagine) {
    static std::array<QPixmap, static_cast<std::size_t>(Immagine::FacciaNo) + 1> decodificate;
    QPixmap &pixmap = decodificate.at(static_cast<std::size_t>(immagine));
    if (pixmap.isNull()) {
        const auto dati = Immagini::Dati(immagine);
        // Icons are decoded by hand: the first window then waits for no decoder to load.
        if (const auto icona = IconaDecodificata::Da(dati)) {
            const QImage pixel(reinterpret_cast<const uchar *>(icona->pixel.data()),
                               icona->larghezza, icona->altezza, QImage::Format_ARGB32);
            // A copy: the decoded pixels go at the end of this block.
            pixmap = QPixmap::fromImage(pixel.copy());
        } else
            pixmap.loadFromData(dati.data(), static_cast<uint>(dati.size()));
    }
    return pixmap;
}

QIcon Icona(Immagine immagine) {
    return QIcon(Pixmap(immagine));
}

QCursor Puntatore() {
    // The cursor file names the point that clicks, the arrow's tip.
    const auto cursore = IconaDecodificata::Da(Immagini::Dati(Immagine::CursoreFreccia));
    return QCursor(Pixmap(Immagine::CursoreFreccia), cursore ? cursore->puntaX : 0,
                   cursore ? cursore->puntaY : 0);
}

} // namespace ImmaginiQt
