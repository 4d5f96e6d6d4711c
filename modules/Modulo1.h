#pragma once

class Finestra;

// The program's two message boxes; the start routine Main lives in the program's start file.
namespace Modulo1 {

// Tells who made the program and how to reach them; returns when the box is closed.
void MostraInformazioni(Finestra *padre);

// Asks whether to leave: Yes ends the program at once, No returns with nothing changed.
void ChiediUscita(Finestra *padre);

} // namespace Modulo1
