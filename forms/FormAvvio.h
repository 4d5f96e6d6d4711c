#pragma once

#include "Finestra.h"
#include "GeneratoreCasuale.h"

class ModuloColoriSuoni;

// The start window: the program's name and the button that opens the game window.
class FormAvvio : public Finestra {
  public:
    // `casuale` and `moduli` pass on to the game window the button opens.
    FormAvvio(SorgenteCasuale casuale, ModuloColoriSuoni &moduli);

  private:
    void Form_Load();
    void BottoneAvvio_Click();

    SorgenteCasuale casuale_;
    ModuloColoriSuoni &moduli_;
};
