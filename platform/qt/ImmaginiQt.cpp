#include "ImmaginiQt.h"

#include <array>

namespace ImmaginiQt {

QPixmap Pixmap(Immagine immagine) {
    static std::array<QPixmap, static_cast<std::size_t>(Immagine::FacciaNo) + 1> decodificate;
    QPixmap &pixmap = decodificate.at(static_cast<std::size_t>(immagine));
    if (pixmap.isNull()) {
        const auto dati = Immagini::Dati(immagine);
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
