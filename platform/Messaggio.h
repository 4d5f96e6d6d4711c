#pragma once

#include <QString>

class QWidget;

// Message box styles (icon plus buttons) and the answers it reports.
namespace Messaggio {

constexpr int SoloOk = 0;
constexpr int SiNo = 4;
constexpr int Domanda = 32;
constexpr int Informazione = 64;

constexpr int Ok = 1;
constexpr int Si = 6;
constexpr int No = 7;

// Shows a box modal to the whole program and returns the button that closed it. CR LF in the
// text breaks the line; Enter answers the first button. Closing the box otherwise reports the
// last button (No, or OK).
int MsgBox(QWidget *padre, const QString &testo, int stile, const QString &titolo);

// Ends the program at once: every window goes and no further handler runs.
void Fine();

} // namespace Messaggio
