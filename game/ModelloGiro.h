#pragma once

#include "GeneratoreCasuale.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The four columns of answer boxes: going out (inside, outside), coming back (inside, outside).
enum class Colonna : std::uint8_t { Text1, Text2, Text3, Text4 };

// One answer box: its column and its row, 0 to 9.
struct Casella {
    Colonna colonna;
    std::int16_t riga;
    bool operator==(const Casella &) const = default;
};

// What a judged key-up decided.
enum class Giudizio : std::uint8_t { NonGiudicata, Esatta, Errata };

// What an operation did: refused (nothing changed), its verdict, the box it opened.
struct Esito {
    bool rifiutata = false;
    Giudizio giudizio = Giudizio::NonGiudicata;
    std::optional<Casella> aperta;
};

// The state one answer box shows.
struct StatoCasella {
    std::string testo;
    bool abilitata = true;
    bool visibile = true;
};

// Where a request for a new round comes from: the window's activation or the button Command2.
enum class Richiesta : std::uint8_t { Attivazione, Command2 };

// The rules of a round, with no window: the five counters and the state of every control the
// rules change. Operations the window cannot raise are refused and change nothing.
class ModelloGiro {
  public:
    static constexpr int Righe = 10;
    static constexpr int Posti = 9;
    static constexpr std::int16_t ContoMassimo = 32767;
    // The lowest key code judged at its release: the keys below it (Backspace, Tab, Enter, Shift,
    // Ctrl, Alt, Esc, the space bar, Page Up and Down...) edit or move, and are no answer.
    static constexpr std::int16_t PrimoTastoGiudicato = 35;

    using SorgenteColore = std::function<std::uint32_t()>;

    // Starts in the window's design state: every box enabled, visible and holding "Text1".
    ModelloGiro(SorgenteCasuale casuale, SorgenteColore colore);

    // Draws Totale, then the colour, and opens Text1 row 0; refused from Command2 while disabled.
    Esito NuovoGiro(Richiesta richiesta);
    // Sets both counters to 0 and both captions to "0"; never refused.
    Esito AzzeraConteggio();
    // Empties the open box before a key's character enters it.
    Esito SvuotaCasella(Casella casella);
    // Judges the open box's text at a key's release; codes below PrimoTastoGiudicato are not.
    Esito GiudicaRisposta(Casella casella, std::int16_t codiceTasto, const std::string &testo);
    // Moves one lamb out and opens Text1 at the new Fuori; refused while BtFuori is disabled.
    Esito SpostaFuori();
    // Moves one lamb in and opens Text3 at the new Dentro; refused while BtDentro is disabled.
    Esito SpostaDentro();

    std::int16_t Esatti() const { return esatti_; }
    std::int16_t Errati() const { return errati_; }
    std::int16_t Totale() const { return totale_; }
    std::int16_t Dentro() const { return dentro_; }
    std::int16_t Fuori() const { return fuori_; }

    // Text, enabled and visible flags of one box; the row must lie in 0 to 9.
    const StatoCasella &StatoDi(Casella casella) const;
    bool Image1(int posto) const { return image1_.at(posto); }
    bool Image2(int posto) const { return image2_.at(posto); }
    bool BtFuori() const { return btFuori_; }
    bool BtDentro() const { return btDentro_; }
    bool Command2() const { return command2_; }
    bool ComandoIconaSi() const { return iconaSi_; }
    bool ComandoIconaNo() const { return iconaNo_; }
    const std::string &EtichettaEsatti() const { return etichettaEsatti_; }
    const std::string &EtichettaErrati() const { return etichettaErrati_; }
    std::uint32_t Colore() const { return colore_; }
    // The one open box, if any.
    std::optional<Casella> Aperta() const;

  private:
    StatoCasella &box(Casella casella);
    Casella apri(Colonna colonna, int riga);
    bool aperta(Casella casella) const;
    std::int16_t atteso(Colonna colonna) const;

    SorgenteCasuale casuale_;
    SorgenteColore sorgenteColore_;
    bool inGioco_ = false;

    std::int16_t esatti_ = 0;
    std::int16_t errati_ = 0;
    std::int16_t totale_ = 0;
    std::int16_t dentro_ = 0;
    std::int16_t fuori_ = 0;

    std::array<std::array<StatoCasella, Righe>, 4> caselle_;
    std::array<bool, Posti> image1_;
    std::array<bool, Posti> image2_;
    bool btFuori_ = true;
    bool btDentro_ = true;
    bool command2_ = true;
    bool iconaSi_ = true;
    bool iconaNo_ = true;
    std::string etichettaEsatti_ = "quantiesatti";
    std::string etichettaErrati_ = "quantierrati";
    std::uint32_t colore_ = 0x00FF00;
};
