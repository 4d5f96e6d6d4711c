// Nanoseconds per round-model operation, and per conversion of an answer's text.
#include "Conversioni.h"
#include "ModelloGiro.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A model whose every round holds `totale` lambs.
struct Fisso {
    explicit Fisso(int totale) : estrazione((static_cast<float>(totale) - 1.5f) / 8.0f) {}
    float estrazione;
    ModelloGiro modello{[this] { return estrazione; }, [] { return 0x00FF00u; }};
};

// A key typed into the open box as the window delivers it: key-down, then key-up.
Esito Digita(ModelloGiro &m, const std::string &testo) {
    const Casella aperta = *m.Aperta();
    m.SvuotaCasella(aperta);
    return m.GiudicaRisposta(aperta, static_cast<std::int16_t>(testo[0]), testo);
}

// The count the open box expects, as the child types it.
std::string Risposta(const ModelloGiro &m) {
    const Colonna c = m.Aperta()->colonna;
    return std::to_string(c == Colonna::Text1 || c == Colonna::Text3 ? m.Dentro() : m.Fuori());
}

void NuovoGiro(benchmark::State &stato) {
    Fisso f(9);
    for (auto _ : stato)
        benchmark::DoNotOptimize(f.modello.NuovoGiro(Richiesta::Attivazione));
}
BENCHMARK(NuovoGiro);

// A wrong answer leaves the state as it was, so it repeats on its own.
void RispostaErrata(benchmark::State &stato) {
    Fisso f(9);
    f.modello.NuovoGiro(Richiesta::Attivazione);
    const std::string sbagliata = "4";
    for (auto _ : stato)
        benchmark::DoNotOptimize(Digita(f.modello, sbagliata));
}
BENCHMARK(RispostaErrata);

// A whole round of nine lambs played right, per event: 40 keys (each a key-down and a key-up),
// 18 moves and the new round.
void GiroCompleto(benchmark::State &stato) {
    Fisso f(9);
    std::int64_t operazioni = 0;
    for (auto _ : stato) {
        f.modello.NuovoGiro(Richiesta::Attivazione);
        ++operazioni;
        while (!f.modello.Command2()) {
            if (f.modello.BtFuori())
                f.modello.SpostaFuori();
            else if (f.modello.BtDentro())
                f.modello.SpostaDentro();
            else
                Digita(f.modello, Risposta(f.modello));
            ++operazioni;
        }
    }
    stato.SetItemsProcessed(operazioni);
}
BENCHMARK(GiroCompleto);

void Conversione(benchmark::State &stato, const char *testo) {
    const std::string t = testo;
    for (auto _ : stato)
        benchmark::DoNotOptimize(TestoANumero(t));
}
BENCHMARK_CAPTURE(Conversione, vuoto, "");
BENCHMARK_CAPTURE(Conversione, cifra, "7");
BENCHMARK_CAPTURE(Conversione, incollato, "  3.0e0 pecore");

} // namespace
