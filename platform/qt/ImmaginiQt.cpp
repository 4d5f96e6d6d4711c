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
    // Qt reads the cursor file's picture but not its hot spot.
    return QCursor(Pixmap(Immagine::CursoreFreccia), Immagini::PuntaX, Immagini::PuntaY);
}

} // namespace ImmaginiQt
