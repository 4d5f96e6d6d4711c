/*
 * Drives the model with a long pseudo-random mix of operations, many of them not allowed at that
 * moment, and checks Invarianti after each. Part of the events is steered to the open box with the
 * right count, since pure chance would seldom get through a round. The closing checks make sure
 * the walk did real work.
 */
#include "ModelloPilotato.h"

#include <random>

namespace {

// Every operation, legal or not, in any order: the invariants hold after each one.
TEST(PasseggiataCasuale, CentomilaEventiSenzaRompereLeRegole) {
    // Fixed seeds make every run the same, so the event number in a failure can be reproduced.
    std::mt19937 caso(424242);
    GeneratoreCasuale generatore;
    generatore.Randomize(99);
    ModelloPilotato b;
    b.modello.AzzeraConteggio();
    b.estrazioni.push_back(generatore.Rnd());
    b.modello.NuovoGiro(Richiesta::Attivazione);
    const std::string testi[] = {"",  "0", "1", "2", "3", "4",   "5",     "6",
                                 "7", "8", "9", "a", " ", "3.0", "1e999", "-2"};
    int giudicate = 0;
    for (int evento = 0; evento < 100'000; ++evento) {
        // Queued for every event but taken only when a round starts, so the queue never runs dry
        // and falls back to 0, which would make each Totale 2.
        b.estrazioni.push_back(generatore.Rnd());
        // Rows go from -1 to 10, one past each end of the grid.
        const Casella casella{static_cast<Colonna>(caso() % 4),
                              static_cast<std::int16_t>(static_cast<int>(caso() % 12) - 1)};
        // Most events go to the open box, so that rounds get played through.
        const auto aperta = b.modello.Aperta();
        const Casella bersaglio = aperta && caso() % 4 != 0 ? *aperta : casella;
        switch (caso() % 8) {
        case 0:
            b.modello.NuovoGiro(Richiesta::Command2);
            break;
        case 1:
            b.modello.SpostaFuori();
            break;
        case 2:
            b.modello.SpostaDentro();
            break;
        case 3:
            b.modello.SvuotaCasella(bersaglio);
            break;
        case 4:
            // Reached about once in 4000 events, so the tallies have time to grow between resets.
            if (caso() % 500 == 0)
                b.modello.AzzeraConteggio();
            break;
        default: {
            // Right answers half the time, so both phases are reached.
            const int atteso =
                bersaglio.colonna == Colonna::Text1 || bersaglio.colonna == Colonna::Text3
                    ? b.modello.Dentro()
                    : b.modello.Fuori();
            const std::string testo =
                caso() % 2 ? std::to_string(atteso) : testi[caso() % std::size(testi)];
            // Codes run from -2 to 257, on both sides of the limit of 35 for judging.
            const auto codice = static_cast<std::int16_t>(static_cast<int>(caso() % 260) - 2);
            if (b.modello.GiudicaRisposta(bersaglio, codice, testo).giudizio !=
                Giudizio::NonGiudicata)
                ++giudicate;
        }
        }
        ASSERT_TRUE(Invarianti(b.modello)) << "after event " << evento;
    }
    // Guards against a walk in which nearly everything is refused and the invariants hold for
    // nothing.
    EXPECT_GT(giudicate, 10'000);
    EXPECT_GT(b.estrazioniFatte, 100) << "rounds were completed and new ones started";
}

} // namespace
