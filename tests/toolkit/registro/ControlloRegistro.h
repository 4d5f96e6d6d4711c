#pragma once

#include "Colore.h"
#include "Disegno.h"
#include "DriverControllo.h"
#include "FuocoRegistro.h"
#include "Tasto.h"

#include <optional>
#include <string>

// A control that only records what it is told, for the forms' tests: its text, state and face
// colour. It shares its window's `fuoco`.
class ControlloRegistro final : public DriverControllo {
  public:
    ControlloRegistro(FuocoRegistro &fuoco, const VoceDisegno &voce, EventiControllo &eventi);

    void ImpostaTesto(std::string_view testo) override;
    std::string Testo() const override { return testo_; }
    void Abilita(bool abilitato) override { abilitato_ = abilitato; }
    void Mostra(bool visibile) override { visibile_ = visibile; }
    void DaiFuoco() override;
    bool HaFuoco() const override;
    void AdattaAlTesto() override { adattata_ = true; }
    void ImpostaColore(Colore colore) override { colore_ = colore; }

    // A click, as the user gives it to an enabled, visible control of any kind: which kinds
    // report it is the toolkit's business.
    void Clicca();
    // A key pressed and released in the control, as a keyboard gives it to an enabled, visible
    // one: the key-down, the character (if any) entered into its text, the key-up.
    void Digita(Tasto tasto, std::optional<char> carattere);
    // A key's press or its release alone, as a keyboard gives it to an enabled, visible control.
    void Premi(Tasto tasto, bool giu);

    bool Abilitato() const { return abilitato_; }
    bool Visibile() const { return visibile_; }
    bool Adattata() const { return adattata_; }
    std::optional<Colore> ColoreFaccia() const { return colore_; }

    const VoceDisegno voce;

  private:
    FuocoRegistro &fuoco_;
    EventiControllo &eventi_;
    std::string testo_;
    bool abilitato_ = true;
    bool visibile_ = true;
    bool adattata_ = false;
    std::optional<Colore> colore_;
};
