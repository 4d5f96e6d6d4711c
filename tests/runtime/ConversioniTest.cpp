/*
 * Checks the conversions between text and numbers in both directions. TestoANumero reads the
 * longest valid number at the start of a text, after any leading blanks, and gives 0 when there is
 * none. NumeroATesto and NumeroATestoConSegno are checked side by side on the same integers, so
 * their difference in the sign position shows.
 */
#include "Conversioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct CasoNumero {
    std::string testo;
    double valore;
};

class TestoANumeroTest : public testing::TestWithParam<CasoNumero> {};

TEST_P(TestoANumeroTest, LeggeIlNumeroIniziale) {
    // The comparison is exact, with no tolerance: 2E-1 must give the same double as the literal
    // 0.2, and infinities compare equal by sign.
    const auto &caso = GetParam();
    EXPECT_EQ(TestoANumero(caso.testo), caso.valore) << "testo: \"" << caso.testo << '"';
}

const double Infinito = std::numeric_limits<double>::infinity();

// Reading stops at the first character that cannot continue the number: "0x10" gives 0, "1,5"
// gives 1, and "2e+" gives 2 because an exponent without digits is dropped. The explicit length 3
// keeps the embedded null in the string, and "\x01" is split from "5" because a hex escape would
// otherwise swallow the digit.
INSTANTIATE_TEST_SUITE_P(
    Tabella, TestoANumeroTest,
    testing::Values(CasoNumero{"", 0}, CasoNumero{"7", 7}, CasoNumero{"0", 0}, CasoNumero{"a", 0},
                    CasoNumero{" ", 0}, CasoNumero{"3.0", 3}, CasoNumero{"2.5", 2.5},
                    CasoNumero{"  42abc", 42}, CasoNumero{"\t5", 5}, CasoNumero{"-3", -3},
                    CasoNumero{"+4", 4}, CasoNumero{"- 4", 0}, CasoNumero{".5", 0.5},
                    CasoNumero{"3.", 3}, CasoNumero{".", 0}, CasoNumero{"-", 0},
                    CasoNumero{"2e3", 2000}, CasoNumero{"2E-1", 0.2}, CasoNumero{"2e", 2},
                    CasoNumero{"2e+", 2}, CasoNumero{"1,5", 1}, CasoNumero{"0x10", 0},
                    CasoNumero{"inf", 0}, CasoNumero{"nan", 0}, CasoNumero{"1e999", Infinito},
                    CasoNumero{"-1e999", -Infinito}, CasoNumero{"0.1e999", Infinito},
                    CasoNumero{"1e-999", 0}, CasoNumero{"1e99999999999999999999", Infinito},
                    CasoNumero{std::string("4\0"
                                           "9",
                                           3),
                               4},
                    CasoNumero{"\x01"
                               "5",
                               0},
                    CasoNumero{"\xd9\xa3", 0} /* Arabic-Indic three */,
                    CasoNumero{"\xef\xbc\x95", 0} /* fullwidth five */,
                    CasoNumero{"3\xc2\xa0", 3}));

TEST(TestoANumero, TestiLunghissimiNonBloccano) {
    EXPECT_EQ(TestoANumero(std::string(100000, '7')), Infinito);
    EXPECT_EQ(TestoANumero("0." + std::string(100000, '0') + "1"), 0.0);
    EXPECT_EQ(TestoANumero(std::string(100000, ' ') + "6"), 6.0);
    EXPECT_EQ(TestoANumero(std::string(100000, 'x')), 0.0);
    // The digits alone stand for 10^99999, far beyond a double, so the exponent must be applied
    // before the range is judged: 10^99999 * 10^-99999 is 1.
    EXPECT_EQ(TestoANumero("1" + std::string(99999, '0') + "e-99999"), 1.0);
}

struct CasoTesto {
    int numero;
    std::string semplice;
    std::string conSegno;
};

class NumeroATestoTest : public testing::TestWithParam<CasoTesto> {};

TEST_P(NumeroATestoTest, SempliceEConSegno) {
    const auto &caso = GetParam();
    EXPECT_EQ(NumeroATesto(caso.numero), caso.semplice);
    // The signed form keeps one position for the sign: a space for zero and positive numbers, the
    // minus for negative ones, so -5 reads the same in both forms.
    EXPECT_EQ(NumeroATestoConSegno(caso.numero), caso.conSegno);
}

INSTANTIATE_TEST_SUITE_P(Tabella, NumeroATestoTest,
                         testing::Values(CasoTesto{0, "0", " 0"}, CasoTesto{1, "1", " 1"},
                                         CasoTesto{12, "12", " 12"},
                                         CasoTesto{32767, "32767", " 32767"},
                                         CasoTesto{-5, "-5", "-5"}));

} // namespace
