#include "GeneratoreCasuale.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>

namespace {

TEST(GeneratoreCasuale, OgniEstrazioneStaTraZeroEUnoEscluso) {
    GeneratoreCasuale generatore;
    generatore.Randomize(20261212);
    std::array<int, 8> perOttavo{};
    float massimo = 0.0f;
    const int estrazioni = 2'000'000;
    for (int i = 0; i < estrazioni; ++i) {
        const float r = generatore.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        massimo = std::max(massimo, r);
        // Multiplying by 8 is exact in float, so the assertions above guarantee an index from 0 to
        // 7.
        ++perOttavo.at(static_cast<std::size_t>(std::floor(r * 8.0f)));
    }
    EXPECT_LE(massimo, GeneratoreCasuale::MassimoSotto1);
    // Each eighth of the range within 1 % of its share.
    for (int conto : perOttavo)
        EXPECT_NEAR(conto, estrazioni / 8, estrazioni / 800);
}

TEST(GeneratoreCasuale, LeParoleEstremeDannoZeroEIlMassimoSotto1) {
    EXPECT_EQ(GeneratoreCasuale::DaParola(0), 0.0f);
    // Rounded to float, 0xFFFFFFFF becomes 2^32, and dividing that by 2^32 would give 1.0, outside
    // the range.
    EXPECT_EQ(GeneratoreCasuale::DaParola(0xFFFFFFFFu), GeneratoreCasuale::MassimoSotto1);
    EXPECT_EQ(GeneratoreCasuale::DaParola(0x80000000u), 0.5f);
}

TEST(GeneratoreCasuale, IlMassimoSotto1Resiste) {
    // The top value times the longest table still lands on the last entry.
    EXPECT_LT(GeneratoreCasuale::MassimoSotto1, 1.0f);
    EXPECT_EQ(std::nextafter(GeneratoreCasuale::MassimoSotto1, 2.0f), 1.0f);
    // The product must not round up to 18, or the index would pass the last entry, 17.
    EXPECT_EQ(std::floor(GeneratoreCasuale::MassimoSotto1 * 18.0f), 17.0f);
    EXPECT_EQ(std::floor(GeneratoreCasuale::MassimoSotto1 * 8.0f), 7.0f);
}

TEST(GeneratoreCasuale, LoStessoSemeRipeteLaSequenzaEIlClockNo) {
    GeneratoreCasuale a, b, c, d;
    a.Randomize(7);
    b.Randomize(7);
    c.Randomize();
    // Two runs of the program find both clocks moved on; within one run a coarse clock (Windows'
    // under Wine) can still read the same, so the second seed waits until both have.
    const auto orologio = std::chrono::system_clock::now();
    const auto monotono = std::chrono::steady_clock::now();
    while (std::chrono::system_clock::now() == orologio ||
           std::chrono::steady_clock::now() == monotono) {
    }
    d.Randomize();
    bool diverse = false;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Rnd(), b.Rnd());
        diverse = diverse || c.Rnd() != d.Rnd();
    }
    EXPECT_TRUE(diverse) << "two clock seeds gave the same 100 draws";
}

} // namespace
