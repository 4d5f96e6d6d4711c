#pragma once

#include "Finestra.h"
#include "ModelloGiro.h"

#include <array>
#include <cstdint>

class ModuloColoriSuoni;

// The game window: one round model, the controls that show it, and one handler per event.
class FormDentroFuori1 : public Finestra {
  public:
    // Draws each round's size from `casuale` and its colours and cues through `moduli`.
    FormDentroFuori1(SorgenteCasuale casuale, ModuloColoriSuoni &moduli);

    const ModelloGiro &Modello() const { return modello_; }

  private:
    void Form_Activate();
    void Command2_Click();
    void BtFuori_Click();
    void BtDentro_Click();
    void Text_KeyDown(Colonna colonna, std::int16_t indice, Tasto tasto);
    void Text_KeyUp(Colonna colonna, std::int16_t indice, Tasto tasto);
    void MenuAzzera_Click();
    void MenuInformazioni_Click();
    void mnuEsci_Click();

    // Gives the focus to the box the operation opened, copies the model's state onto the
    // controls, starts the cue of a judged answer and announces the verdict.
    void Applica(const Esito &esito);
    void CopiaStato();
    void CopiaConteggi();
    Controllo Text(Casella casella) const;

    ModuloColoriSuoni &moduli_;
    ModelloGiro modello_;
    std::array<std::array<Controllo, ModelloGiro::Righe>, 4> text_{};
    std::array<Controllo, ModelloGiro::Posti> image1_{};
    std::array<Controllo, ModelloGiro::Posti> image2_{};
    Controllo btFuori_;
    Controllo btDentro_;
    Controllo command2_;
    Controllo comandoIconaSi_;
    Controllo comandoIconaNo_;
    Controllo etichettaEsatti_;
    Controllo etichettaErrati_;
    std::uint32_t colore_ = 0;
};
