#pragma once

#include "ModelloGiro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>

// A model driven by scripted draws: each draw is taken from the queue, and each colour asked
// for is a new distinct value, so tests can tell which round set it.
struct ModelloPilotato {
    std::deque<float> estrazioni;
    int estrazioniFatte = 0;
    std::uint32_t colori = 0;
    ModelloGiro modello{[this] {
                            ++estrazioniFatte;
                            const float r = estrazioni.empty() ? 0.0f : estrazioni.front();
                            if (!estrazioni.empty())
                                estrazioni.pop_front();
                            return r;
                        },
                        [this] { return 0x100000u + ++colori; }};

    // The draw that gives this Totale, from the middle of its eighth of the range.
    static float PerTotale(int totale) { return (static_cast<float>(totale) - 1.5f) / 8.0f; }

    // Starts a round with the given Totale through the window's activation.
    Esito Giro(int totale) {
        estrazioni.push_back(PerTotale(totale));
        return modello.NuovoGiro(Richiesta::Attivazione);
    }

    // A key pressed and released in the box: key-down empties it, key-up judges the text.
    Esito Tasto(Casella casella, std::int16_t codice, const std::string &testo) {
        modello.SvuotaCasella(casella);
        return modello.GiudicaRisposta(casella, codice, testo);
    }

    // A digit typed into the box.
    Esito Cifra(Casella casella, int cifra) {
        return Tasto(casella, static_cast<std::int16_t>(48 + cifra), std::to_string(cifra));
    }
};

// The invariants that hold between operations once a round has started.
testing::AssertionResult Invarianti(const ModelloGiro &m);
