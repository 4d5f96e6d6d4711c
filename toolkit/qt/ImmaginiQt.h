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
// The picture as a pointer, clicking at the point its cursor file names.
QCursor Puntatore(Immagine immagine);
} // namespace ImmaginiQt
