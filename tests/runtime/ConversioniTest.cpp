/*
 * Checks the conversions between text and numbers with two tables of cases, each run through a
 * parameterised test, and one separate test for very long texts. Reading takes the longest decimal
 * number at the start of a text, after spaces or tabs, and ignores what follows; a text without
 * one gives 0. Writing turns an integer into two forms, which differ only for numbers that are not
 * negative.
 */
#include "Conversioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct CasoNumero {
    // Becomes the suffix of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char *nome;
    // A std::string, not a char pointer, so that a text can hold a NUL: one case passes 4, NUL, 9
    // with its length 3.
    std::string testo;
    double valore;
};

class TestoANumeroTest : public testing::TestWithParam<CasoNumero> {};

TEST_P(TestoANumeroTest, LeggeIlNumeroIniziale) {
    const auto &caso = GetParam();
    // An exact comparison, which infinities pass too; it cannot tell -0.0 from 0.
    EXPECT_EQ(TestoANumero(caso.testo), caso.valore) << "testo: \"" << caso.testo << '"';
}

const double Infinito = std::numeric_limits<double>::infinity();

// An exponent counts only with its digits, so "2e+" falls back to 2, and "0x10" stops at the x and
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Tabella, TestoANumeroTest,
    testing::Values(
        CasoNumero{"vuoto", "", 0}, CasoNumero{"cifra", "7", 7}, CasoNumero{"zero", "0", 0},
        CasoNumero{"lettera", "a", 0}, CasoNumero{"spazio", " ", 0},
        CasoNumero{"decimali_zero", "3.0", 3}, CasoNumero{"decimale", "2.5", 2.5},
        CasoNumero{"spazi_cifre_e_lettere", "  42abc", 42}, CasoNumero{"tab_e_cifra", "\t5", 5},
        CasoNumero{"meno", "-3", -3}, CasoNumero{"piu", "+4", 4},
        CasoNumero{"meno_e_spazio", "- 4", 0}, CasoNumero{"punto_e_cifra", ".5", 0.5},
        CasoNumero{"cifra_e_punto", "3.", 3}, CasoNumero{"punto", ".", 0},
        CasoNumero{"solo_meno", "-", 0}, CasoNumero{"esponente", "2e3", 2000},
        CasoNumero{"esponente_maiuscolo_negativo", "2E-1", 0.2},
        CasoNumero{"esponente_senza_cifre", "2e", 2},
        CasoNumero{"esponente_col_solo_segno", "2e+", 2}, CasoNumero{"virgola", "1,5", 1},
        CasoNumero{"esadecimale", "0x10", 0}, CasoNumero{"inf", "inf", 0},
        CasoNumero{"nan", "nan", 0}, CasoNumero{"oltre_il_massimo", "1e999", Infinito},
        CasoNumero{"oltre_il_massimo_negativo", "-1e999", -Infinito},
        CasoNumero{"decimale_oltre_il_massimo", "0.1e999", Infinito},
        CasoNumero{"sotto_il_minimo", "1e-999", 0},
        CasoNumero{"esponente_lunghissimo", "1e99999999999999999999", Infinito},
        CasoNumero{"nul_dopo_la_cifra",
                   std::string("4\0"
                               "9",
                               3),
                   4},
        CasoNumero{"controllo_prima_della_cifra",
                   "\x01"
                   "5",
                   0},
        CasoNumero{"tre_arabo_indiano", "\xd9\xa3", 0},
        CasoNumero{"cinque_a_tutta_larghezza", "\xef\xbc\x95", 0},
        CasoNumero{"spazio_unificatore_dopo", "3\xc2\xa0", 3}),
    [](const testing::TestParamInfo<CasoNumero> &caso) { return caso.param.nome; });

TEST(TestoANumero, TestiLunghissimiNonBloccano) {
    EXPECT_EQ(TestoANumero(std::string(100000, '7')), Infinito);
    EXPECT_EQ(TestoANumero("0." + std::string(100000, '0') + "1"), 0.0);
    EXPECT_EQ(TestoANumero(std::string(100000, ' ') + "6"), 6.0);
    EXPECT_EQ(TestoANumero(std::string(100000, 'x')), 0.0);
    // The digits alone stand for 1e99999, beyond any double, yet the exponent brings the value
    // back to 1, so overflow may be judged only after both are combined.
    EXPECT_EQ(TestoANumero("1" + std::string(99999, '0') + "e-99999"), 1.0);
}

struct CasoTesto {
    const char *nome;
    int numero;
    std::string semplice;
    // Zero and positive numbers get a space where a negative one has its minus.
    std::string conSegno;
};

class NumeroATestoTest : public testing::TestWithParam<CasoTesto> {};

TEST_P(NumeroATestoTest, SempliceEConSegno) {
    const auto &caso = GetParam();
    EXPECT_EQ(NumeroATesto(caso.numero), caso.semplice);
    EXPECT_EQ(NumeroATestoConSegno(caso.numero), caso.conSegno);
}

INSTANTIATE_TEST_SUITE_P(Tabella, NumeroATestoTest,
                         testing::Values(CasoTesto{"zero", 0, "0", " 0"},
                                         CasoTesto{"uno", 1, "1", " 1"},
                                         CasoTesto{"due_cifre", 12, "12", " 12"},
                                         CasoTesto{"massimo", 32767, "32767", " 32767"},
                                         CasoTesto{"negativo", -5, "-5", "-5"}),
                         [](const testing::TestParamInfo<CasoTesto> &caso) {
                             return caso.param.nome;
                         });

} // namespace
