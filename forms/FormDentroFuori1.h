#pragma once

#include "Finestra.h"
#include "ModelloGiro.h"

#include <array>
#include <cstdint>

class CasellaTesto;
class ModuloColoriSuoni;
class QLabel;
class QToolButton;

// The game window: one round model, the controls that show it, and one handler per event.
class FormDentroFuori1 : public Finestra {
    Q_OBJECT

  public:
    // Draws each round's size from `casuale` and its colours and cues through `moduli`.
    FormDentroFuori1(SorgenteCasuale casuale, ModuloColoriSuoni &moduli);

    const ModelloGiro &Modello() const { return modello_; }

  private:
    void Form_Activate();
    void Command2_Click();
    void BtFuori_Click();
    void BtDentro_Click();
    void Text_KeyDown(Colonna colonna, std::int16_t indice, std::int16_t codice);
    void Text_KeyUp(Colonna colonna, std::int16_t indice, std::int16_t codice);
    void MenuAzzera_Click();
    void MenuInformazioni_Click();
    void mnuEsci_Click();
    void AggiungiMenu(const QString &nome, const QString &caption,
                      void (FormDentroFuori1::*gestore)());

    // Copies the model's state onto the controls, starts the cue of a judged answer and gives
    // the focus to the box the operation opened.
    void Applica(const Esito &esito);
    void CopiaStato();
    CasellaTesto *Text(Casella casella) const;

    ModuloColoriSuoni &moduli_;
    ModelloGiro modello_;
    std::array<std::array<CasellaTesto *, ModelloGiro::Righe>, 4> text_{};
    std::array<QLabel *, ModelloGiro::Posti> image1_{};
    std::array<QLabel *, ModelloGiro::Posti> image2_{};
    QToolButton *btFuori_;
    QToolButton *btDentro_;
    QToolButton *command2_;
    QLabel *comandoIconaSi_;
    QLabel *comandoIconaNo_;
    QLabel *etichettaEsatti_;
    QLabel *etichettaErrati_;
    std::uint32_t colore_ = 0;
};
