// Time from the play call to the mixer handing the device the first buffer that holds sound,
// through SDL's disk driver (which writes each buffer as soon as it is mixed).
#include "SuonoSdl.h"

#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;

std::atomic<bool> inAttesa{false};
std::atomic<Orologio::rep> primoSuono{0};

// Runs on the audio thread after each buffer is mixed, just before the device writes it.
void DopoMissaggio(void *, Uint8 *flusso, int byte) {
    if (!inAttesa.load())
        return;
    const auto *campioni = reinterpret_cast<const std::int16_t *>(flusso);
    for (int i = 0; i < byte / 2; ++i) {
        if (campioni[i] != 0) {
            primoSuono.store((Orologio::now() + std::chrono::microseconds(i * 1000000 / 44100))
                                 .time_since_epoch()
                                 .count());
            inAttesa.store(false);
            return;
        }
    }
}

void BM_DallaChiamataAlPrimoCampione(benchmark::State &stato) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("XDG_DATA_DIRS", "/nonexistent", 1);
    setenv("XDG_DATA_HOME", "/nonexistent", 1);
    SuonoSdl servizio;
    Mix_SetPostMix(DopoMissaggio, nullptr);
    std::uint32_t fase = 0;
    std::vector<double> millisecondi;
    for (auto _ : stato) {
        // A file that cannot be played, with no bell anywhere, silences the channel.
        servizio.Suona("/nonexistent.wav");
        // Spread the calls over the whole buffer period, 0 to 12 ms after the silence.
        std::this_thread::sleep_for(std::chrono::microseconds(20000 + (fase++ * 3001) % 12000));
        inAttesa.store(true);
        const auto chiamata = Orologio::now();
        servizio.Suona(VELMORA_CARTELLA_SUONI "/si1.wav");
        while (inAttesa.load())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const auto suono = Orologio::time_point(Orologio::duration(primoSuono.load()));
        const std::chrono::duration<double> attesa = suono - chiamata;
        stato.SetIterationTime(attesa.count());
        millisecondi.push_back(attesa.count() * 1000);
    }
    Mix_SetPostMix(nullptr, nullptr);
    std::sort(millisecondi.begin(), millisecondi.end());
    stato.counters["min_ms"] = millisecondi.front();
    stato.counters["median_ms"] = millisecondi[millisecondi.size() / 2];
    stato.counters["max_ms"] = millisecondi.back();
}

BENCHMARK(BM_DallaChiamataAlPrimoCampione)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

} // namespace

BENCHMARK_MAIN();
