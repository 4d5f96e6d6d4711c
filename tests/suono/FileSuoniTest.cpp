/*
 * Checks the sound files themselves, without playing them. One test runs for each name in
 * NomiSuoni and checks format, length, peak and soft edges; the other compares the files with each
 * other. The latter relies on the order of NomiSuoni, whose last entry must be the wrong-answer
 * cue.
 */
#include "FileWav.h"
#include "NomiSuoni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path CartellaSuoni = VELMORA_CARTELLA_SUONI;

int Picco(const FileWav &wav) {
    int picco = 0;
    // Widened to int before abs, as -32768 has no positive 16-bit counterpart.
    for (std::int16_t campione : wav.campioni)
        picco = std::max(picco, std::abs(static_cast<int>(campione)));
    return picco;
}

// Sign changes per second: a rough pitch, enough to tell a low sound from a bright one.
double Attraversamenti(const FileWav &wav) {
    int cambi = 0;
    // Zero counts as positive; a pure tone crosses twice per cycle, so 440 Hz gives about 880.
    for (std::size_t i = 1; i < wav.campioni.size(); ++i)
        cambi += (wav.campioni[i - 1] < 0) != (wav.campioni[i] < 0);
    return cambi * 44100.0 / static_cast<double>(wav.campioni.size());
}

class FileSuonoTest : public testing::TestWithParam<const char *> {};

TEST_P(FileSuonoTest, IsAShortNormalisedMonoWaveThatStartsAndEndsSoftly) {
    const FileWav wav = LeggiWav(CartellaSuoni / GetParam());
    EXPECT_EQ(wav.canali, 1);
    EXPECT_EQ(wav.frequenza, 44100);
    EXPECT_GT(wav.campioni.size(), 44100u / 5);
    EXPECT_LE(wav.campioni.size(), 44100u * 12 / 10) << "longer than 1.2 s";

    // Peak near -1 dBFS: loud enough, and never at full scale, so never clipped.
    const double piccoDb = 20 * std::log10(Picco(wav) / 32768.0);
    // The two bounds allow peaks from about 27571 to 30935.
    EXPECT_GT(piccoDb, -1.5);
    EXPECT_LT(piccoDb, -0.5);

    // A sudden first or last sample would click.
    EXPECT_LT(std::abs(wav.campioni.front()), 100);
    EXPECT_LT(std::abs(wav.campioni.back()), 100);
}

INSTANTIATE_TEST_SUITE_P(OgniFile, FileSuonoTest, testing::ValuesIn(NomiSuoni),
                         [](const testing::TestParamInfo<const char *> &caso) {
                             // The stem drops the extension, whose dot a test name may not
                             // contain.
                             return fs::path(caso.param).stem().string();
                         });

TEST(FileSuoniTest, FourDistinctCorrectCuesAndALowerWrongOne) {
    const FileWav no = LeggiWav(CartellaSuoni / NomiSuoni.back());
    std::vector<FileWav> esatti;
    // Stops before the last entry, the wrong cue already loaded above.
    for (std::size_t i = 0; i + 1 < NomiSuoni.size(); ++i)
        esatti.push_back(LeggiWav(CartellaSuoni / NomiSuoni[i]));
    for (std::size_t i = 0; i < esatti.size(); ++i) {
        for (std::size_t j = i + 1; j < esatti.size(); ++j)
            EXPECT_NE(esatti[i].campioni, esatti[j].campioni)
                << NomiSuoni[i] << " = " << NomiSuoni[j];
        EXPECT_LT(Attraversamenti(no), Attraversamenti(esatti[i]) / 2)
            << NomiSuoni.back() << " is not clearly lower than " << NomiSuoni[i];
    }
}

} // namespace
