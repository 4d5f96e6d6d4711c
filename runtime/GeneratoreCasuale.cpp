#include "GeneratoreCasuale.h"

#include <chrono>

void GeneratoreCasuale::Randomize() {
    using std::chrono::nanoseconds;
    const auto adesso = std::chrono::system_clock::now().time_since_epoch();
    // A browser's wall clock moves in whole milliseconds, so two seeds taken within one would
    // match; the monotonic clock, finer there, tells them apart.
    const auto trascorso = std::chrono::steady_clock::now().time_since_epoch();
    Randomize(
        static_cast<std::uint64_t>(std::chrono::duration_cast<nanoseconds>(adesso).count() ^
                                   std::chrono::duration_cast<nanoseconds>(trascorso).count()));
}

void GeneratoreCasuale::Randomize(std::uint64_t seme) {
    std::seed_seq semi{static_cast<std::uint32_t>(seme), static_cast<std::uint32_t>(seme >> 32)};
    motore_.seed(semi);
}

float GeneratoreCasuale::Rnd() {
    return DaParola(motore_());
}

float GeneratoreCasuale::DaParola(std::uint32_t parola) {
    // Take the top 24 bits, as many as a float's mantissa holds, and scale them by 2^-24:
    // every result is exact and the largest is 1 - 2^-24. Rounding a wider value into a float
    // (what std::generate_canonical<float> does) can give 1.0, which would index past a table.
    return static_cast<float>(parola >> 8) * (1.0f / 16777216.0f);
}
