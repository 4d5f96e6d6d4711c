// A design table with a fault under the Qt backend: the program ends with a message naming the
// control, rather than crashing on it or going on without it.
#include "Applicazione.h"
#include "Finestra.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

struct Prova : Finestra {
    Prova() : Finestra({3000, 3000, Immagine::IconaSorriso, "prova"}) {}
};

// Builds a window of two boxes with the tab order `ordineTab`, and closes it.
void CostruisciEdEsci(const std::vector<std::string> &ordineTab) {
    Applicazione applicazione;
    const auto finestra = std::make_unique<Prova>();
    // clang-format off
    finestra->Costruisci({
        {Tipo::Casella, "Text1", 0, 0, 0, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr},
        {Tipo::Casella, "Text1", 1, 0, 600, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr},
    }, ordineTab);
    // clang-format on
}

} // namespace

TEST(ErroreDisegnoQt, AMisspeltNameInTheTabOrderEndsTheProgramNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CostruisciEdEsci({"Text1(0)", "Text1(1)"});
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_DEATH(CostruisciEdEsci({"Text1(0)", "Txt1(1)"}),
                 "Velmora: the tab order names Txt1\\(1\\), which is not in the window's design");
}
