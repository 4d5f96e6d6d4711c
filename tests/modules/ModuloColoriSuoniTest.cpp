/*
 * Checks that one random draw in [0, 1) picks the right palette colour or right-answer sound, and
 * that the wrong-answer sound uses no draw at all. Each test feeds scripted draws to the module
 * through Estrazioni and reads the requested paths back from the fake sound service, so nothing
 * depends on chance. Colour cases call the static mapping directly, at the exact floats where one
 * entry gives way to the next. The scripted draws and the fake service are declared before the
 * module in each test, and so outlive it.
 */
#include "ModuloColoriSuoni.h"
#include "GeneratoreCasuale.h"
#include "NomiSuoni.h"
#include "ServizioSuonoFinto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The palette as the design table gives it, BBGGRR, entry 1 first.
const std::vector<std::uint32_t> TavolozzaAttesa = {
    0xC0C0FF, 0x8080FF, 0x0000FF, 0x80C0FF, 0x0080FF, 0xC0FFFF, 0x00FFFF, 0x0040C0, 0x80FF80,
    0x00C000, 0xFFFFC0, 0xFFFF00, 0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFF0000, 0xFF00FF,
};

// Entries 14 and 15 share this colour, so draws from 13/18 up to just below 15/18 give it, and the
// step at 14/18 can't be seen from the colour alone.
constexpr std::uint32_t MagentaChiaro = 0xFFC0FF;

// A source that hands out the given draws in order and counts them.
struct Estrazioni {
    std::vector<float> valori;
    // Counts requests, so a test can tell both that a draw was taken and that no extra one was.
    std::size_t prese = 0;

    // The returned function holds a pointer to this object, which must stay alive and in place
    // while the function is in use. Asking for more draws than were listed makes at() throw, which
    // fails the test.
    SorgenteCasuale Sorgente() {
        return [this] { return valori.at(prese++); };
    }
};

// The smallest float r with r * k >= i, found by stepping from a nearby float; r * k is exact
// in double, so the comparison is exact too.
float PrimaEstrazione(int i, int k) {
    // The rounding to float may land on either side of i / k, so one loop below corrects upwards
    // and the other downwards.
    float r = static_cast<float>(static_cast<double>(i) / k);
    while (static_cast<double>(r) * k < i)
        r = std::nextafter(r, 2.0f);
    // The r > 0 test ends the search for i = 0: the float next to 0 towards 0 is 0 itself, and the
    // loop would never finish.
    while (r > 0 && static_cast<double>(std::nextafter(r, 0.0f)) * k >= i)
        r = std::nextafter(r, 0.0f);
    return r;
}

// One draw and its expected colour; nome also becomes the test's suffix, so it must be unique and
// made of letters and digits.
struct CasoColore {
    const char *nome;
    float r;
    std::uint32_t colore;
};

// GoogleTest finds this by argument type and prints the case's name in failure messages instead of
// its raw bytes.
void PrintTo(const CasoColore &caso, std::ostream *uscita) {
    *uscita << caso.nome;
}

class ColoreDaEstrazioneTest : public testing::TestWithParam<CasoColore> {};

TEST_P(ColoreDaEstrazioneTest, GivesTheEntryOfTheDraw) {
    EXPECT_EQ(ModuloColoriSuoni::ColoreDaEstrazione(GetParam().r), GetParam().colore)
        << std::hex << "r = " << GetParam().r;
}

INSTANTIATE_TEST_SUITE_P(
    Bordi, ColoreDaEstrazioneTest,
    testing::Values(
        CasoColore{"ZeroIsPaleRed", 0.0f, 0xC0C0FF},
        CasoColore{"ThirteenEighteenthsIsPaleMagenta", PrimaEstrazione(13, 18), MagentaChiaro},
        CasoColore{"JustBelowFifteenEighteenthsIsPaleMagenta",
                   std::nextafter(PrimaEstrazione(15, 18), 0.0f), MagentaChiaro},
        CasoColore{"LargestBelowOneIsMagenta", GeneratoreCasuale::MassimoSotto1, 0xFF00FF}),
    [](const testing::TestParamInfo<CasoColore> &caso) { return caso.param.nome; });

// The palette handed out whole (the web page draws from it) is the one the draws index.
TEST(TavolozzaTest, EveryEntryIsHandedOutAndStartsExactlyAtItsEighteenth) {
    // An assertion rather than an expectation, because the loop indexes both palettes and must not
    // run if their sizes differ.
    ASSERT_EQ(ModuloColoriSuoni::Tavolozza().size(), TavolozzaAttesa.size());
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(ModuloColoriSuoni::Tavolozza()[i], TavolozzaAttesa[i]) << "entry " << i + 1;
        const float primo = PrimaEstrazione(i, 18);
        EXPECT_EQ(ModuloColoriSuoni::ColoreDaEstrazione(primo), TavolozzaAttesa[i])
            << "entry " << i + 1 << " at r = " << primo;
        // Entry 1 starts at 0, which has no draw below it to try.
        if (i > 0) {
            EXPECT_EQ(ModuloColoriSuoni::ColoreDaEstrazione(std::nextafter(primo, 0.0f)),
                      TavolozzaAttesa[i - 1])
                << "entry " << i << " just below r = " << primo;
        }
    }
}

TEST(TavolozzaTest, ColoreCasualeTakesOneDrawPerCall) {
    Estrazioni estrazioni{{0.0f, 0.5f, GeneratoreCasuale::MassimoSotto1}};
    ServizioSuonoFinto suono;
    ModuloColoriSuoni modulo(estrazioni.Sorgente(), suono, "/opt/velmora");

    EXPECT_EQ(modulo.ColoreCasuale(), 0xC0C0FFu);
    // 0.5 * 18 = 9, which is the tenth entry counting from 1.
    EXPECT_EQ(modulo.ColoreCasuale(), 0x00C000u);
    EXPECT_EQ(modulo.ColoreCasuale(), 0xFF00FFu);
    EXPECT_EQ(estrazioni.prese, 3u);
    EXPECT_TRUE(suono.suonati.empty());
}

struct CasoEsatto {
    const char *nome;
    float r;
    std::size_t cue; // its place in NomiSuoni
};

void PrintTo(const CasoEsatto &caso, std::ostream *uscita) {
    *uscita << caso.nome;
}

class SuonoEsattoTest : public testing::TestWithParam<CasoEsatto> {};

TEST_P(SuonoEsattoTest, PlaysTheVariantOfItsQuarterWithOneDraw) {
    // A single draw is listed, so a second request would throw before the count is checked.
    Estrazioni estrazioni{{GetParam().r}};
    ServizioSuonoFinto suono;
    ModuloColoriSuoni modulo(estrazioni.Sorgente(), suono, "/opt/velmora");

    modulo.SuonoEsatto();

    EXPECT_EQ(estrazioni.prese, 1u);
    ASSERT_EQ(suono.suonati.size(), 1u);
    EXPECT_EQ(suono.suonati[0].native(),
              std::string("/opt/velmora/suoni/") + NomiSuoni.at(GetParam().cue));
}

// The quarters are exact in binary, so their neighbours come straight from nextafter without a
// search. For example, 0.75 * 4 = 3 picks the fourth sound, while the float just below still picks
// the third.
INSTANTIATE_TEST_SUITE_P(
    Quarti, SuonoEsattoTest,
    testing::Values(CasoEsatto{"Zero", 0.0f, 0},
                    CasoEsatto{"JustBelowOneQuarter", std::nextafter(0.25f, 0.0f), 0},
                    CasoEsatto{"OneQuarter", 0.25f, 1},
                    CasoEsatto{"JustBelowOneHalf", std::nextafter(0.5f, 0.0f), 1},
                    CasoEsatto{"OneHalf", 0.5f, 2},
                    CasoEsatto{"JustBelowThreeQuarters", std::nextafter(0.75f, 0.0f), 2},
                    CasoEsatto{"ThreeQuarters", 0.75f, 3},
                    CasoEsatto{"LargestBelowOne", GeneratoreCasuale::MassimoSotto1, 3}),
    [](const testing::TestParamInfo<CasoEsatto> &caso) { return caso.param.nome; });

TEST(SuonoErratoTest, PlaysTheWrongAnswerCueWithoutADraw) {
    // With no draws listed, any request for one throws.
    Estrazioni estrazioni;
    ServizioSuonoFinto suono;
    ModuloColoriSuoni modulo(estrazioni.Sorgente(), suono, "/opt/velmora");

    modulo.SuonoErrato();
    modulo.SuonoErrato();

    EXPECT_EQ(estrazioni.prese, 0u);
    ASSERT_EQ(suono.suonati.size(), 2u);
    const std::string errato = std::string("/opt/velmora/suoni/") + NomiSuoni.back();
    EXPECT_EQ(suono.suonati[0].native(), errato);
    EXPECT_EQ(suono.suonati[1].native(), errato);
}

struct CasoCartella {
    const char *nome;
    const char *cartella;
    const char *percorso;
};

void PrintTo(const CasoCartella &caso, std::ostream *uscita) {
    *uscita << caso.nome;
}

class PercorsoSuonoTest : public testing::TestWithParam<CasoCartella> {};

// The folder is followed directly by the name: a folder that already ends in a separator keeps
// both separators, as the root folder does.
TEST_P(PercorsoSuonoTest, AppendsTheNameToTheFolderAsItIs) {
    // A draw of 0 selects the first sound, which is why the first path is expected to end in
    // NomiSuoni.front().
    Estrazioni estrazioni{{0.0f}};
    ServizioSuonoFinto suono;
    ModuloColoriSuoni modulo(estrazioni.Sorgente(), suono, GetParam().cartella);

    modulo.SuonoEsatto();
    modulo.SuonoErrato();

    ASSERT_EQ(suono.suonati.size(), 2u);
    // The comparison is on the raw strings, since comparing as paths would treat a doubled
    // separator like a single one.
    EXPECT_EQ(suono.suonati[0].native(), std::string(GetParam().percorso) + NomiSuoni.front());
    EXPECT_EQ(suono.suonati[1].native(), std::string(GetParam().percorso) + NomiSuoni.back());
}

INSTANTIATE_TEST_SUITE_P(
    Cartelle, PercorsoSuonoTest,
    testing::Values(CasoCartella{"Root", "/", "//suoni/"},
                    CasoCartella{"TrailingSeparator", "/opt/velmora/", "/opt/velmora//suoni/"},
                    CasoCartella{"NonAsciiBytes", "/home/Societ\xc3\xa0/velmora",
                                 "/home/Societ\xc3\xa0/velmora/suoni/"},
                    CasoCartella{"Relative", "velmora", "velmora/suoni/"}),
    [](const testing::TestParamInfo<CasoCartella> &caso) { return caso.param.nome; });

} // namespace
