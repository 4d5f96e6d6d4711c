#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures held inside the program.
enum class Immagine {
    IconaPecora,
    CursoreFreccia,
    IconaSorriso,
    SimboloDentro,
    SimboloFuori,
    PratoRecinto,
    PecoraDentro,
    PecoraFuori,
    FrecciaAvanti,
    FacciaSi,
    FacciaNo
};

// Every function needs a QGuiApplication and the GUI thread.
namespace Immagini {
// The picture's resource path, ":/..."; the picture is built into the program.
QString Percorso(Immagine immagine);
// The picture, loaded once: every call returns a copy sharing the same pixels.
QPixmap Pixmap(Immagine immagine);
// The picture as an icon, for window icons and button pictures.
QIcon Icona(Immagine immagine);
// The pointer CursoreFreccia, clicking at the arrow's tip (3, 1).
QCursor Puntatore();
} // namespace Immagini
