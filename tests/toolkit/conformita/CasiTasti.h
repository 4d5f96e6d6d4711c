#pragma once

#include "Tasto.h"

#include <optional>
#include <vector>

// Keys typed into the open box of a round of five lambs (Text1(0) expects 5), and what each
// sequence leaves: the box's text and the counts. The conformance suite plays them on every
// backend.
struct TastoBattuto {
    Tasto tasto;
    std::optional<char> carattere; // what it enters, if anything
    int ripetizioni = 0;           // the key-downs the keyboard repeats while it is held
};
struct CasoTasti {
    const char *nome;
    std::vector<TastoBattuto> tasti;
    const char *testo;
    int errati, esatti;
};

inline std::vector<CasoTasti> CasiTasti() {
    const auto cifra = [](int n) { return TastoBattuto{Tasto::Cifra(n), char('0' + n)}; };
    return {
        {"7 then 4: two judgements, never 74", {cifra(7), cifra(4)}, "4", 2, 0},
        {"wrong then right", {cifra(7), cifra(5)}, "5", 1, 1},
        {"Shift empties unjudged", {cifra(7), {Tasto::Shift, {}}}, "", 1, 0},
        {"Backspace empties unjudged", {cifra(7), {Tasto::Backspace, {}}}, "", 1, 0},
        {"space is not judged", {{Tasto::Spazio, ' '}}, " ", 0, 0},
        {"Return is not judged, and presses nothing", {cifra(7), {Tasto::Invio, {}}}, "", 1, 0},
        {"a letter is worth 0", {{Tasto::Lettera('A'), 'a'}}, "a", 1, 0},
        {"a held key is judged once, at its release", {{Tasto::Cifra(8), '8', 5}}, "8", 1, 0},
        // The judged keys start at End (35): Page Down (34) is the last one that is not.
        {"Page Down is not judged", {cifra(7), {Tasto{34}, {}}}, "", 1, 0},
        {"End is judged", {cifra(7), {Tasto{35}, {}}}, "", 2, 0},
    };
}
