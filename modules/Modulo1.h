#pragma once

class QWidget;

// The program's two message boxes; the start routine Main lives in the program's start file.
namespace Modulo1 {

// Tells who made the program and how to reach them; returns when the box is closed.
void MostraInformazioni(QWidget *padre);

// Asks whether to leave: Yes ends the program at once, No returns with nothing changed.
void ChiediUscita(QWidget *padre);

} // namespace Modulo1
