#pragma once

#include "Disegno.h"
#include "FinestraNativa.h"

#include <string>
#include <vector>

// The builder: turns a window's design table into Qt widgets.
namespace Costruttore {

// Creates the controls in table order, so that later ones lie above earlier ones, and then
// chains the tab order through the controls that can take the focus in `ordineTab` order.
void Costruisci(Finestra::Nativa &finestra, const std::vector<VoceDisegno> &disegno,
                const std::vector<std::string> &ordineTab);

} // namespace Costruttore
