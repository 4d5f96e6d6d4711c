#pragma once

#include "Immagini.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The built-in pictures decoded for Qt. Every function needs a QGuiApplication and the GUI
// thread.
namespace ImmaginiQt {
// The picture, decoded once: every call returns a copy sharing the same pixels.
QPixmap Pixmap(Immagine immagine);
// The picture as an icon, for a window.
QIcon Icona(Immagine immagine);
// The pointer CursoreFreccia, clicking at the arrow's tip.
QCursor Puntatore();
} // namespace ImmaginiQt
