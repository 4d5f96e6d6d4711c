#pragma once

#include "Disegno.h"

#include <QCursor>
#include <QFont>
#include <QWidget>

// The builder: turns a row of a window's design into a Qt widget.
namespace Costruttore {

// The window's font of the design: the desktop's font in its family, if any, at its size, bold.
QFont FontFinestra(const Carattere &carattere);
// Creates the control of `voce` in `contenitore`, above those already there, in its font
// (`fontFinestra` for none of its own), with its name and accessible name; over a button the
// pointer is `puntatore`.
QWidget *Crea(const VoceDisegno &voce, QWidget *contenitore, const QFont &fontFinestra,
              const QCursor &puntatore);

} // namespace Costruttore
