#pragma once

class Finestra;

// The program's two message boxes; the start routine Main lives in the program's start file.
namespace Modulo1 {

// Tells who made the program and how to reach them, in a box the child closes with OK.
void MostraInformazioni(Finestra *padre);

// Asks whether to leave: Yes ends the program at once, No leaves everything as it was.
void ChiediUscita(Finestra *padre);

} // namespace Modulo1
