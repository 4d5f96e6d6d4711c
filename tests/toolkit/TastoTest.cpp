#include "Tasto.h"

#include <gtest/gtest.h>

#include <ios>

namespace {

struct Caso {
    char32_t carattere;
    int codice;
};

// A text typed with no key of its own (an on-screen keyboard, a key the toolkit cannot name) is
// judged as the key that types it on the Italian keyboard, whatever its case.
TEST(TastoDelCarattere, OgniCarattereHaIlCodiceDelSuoTastoItaliano) {
    const Caso casi[] = {
        {U'a', 65},
        {U'A', 65},
        {U'z', 90},
        {U'0', 48},
        {U'9', 57},
        {U' ', 32},
        {U'è', 186},
        {U'È', 186},
        {U'é', 186},
        {U'{', 186},
        {U'ò', 192},
        {U'Ò', 192},
        {U'ç', 192},
        {U'@', 192},
        {U'ù', 191},
        {U'§', 191},
        {U'à', 222},
        {U'°', 222},
        {U'ì', 221},
        {U'^', 221},
        {U'!', 49},
        {U'=', 48},
        {U'€', 69},
        {U'<', 226},
        // Not on the Italian keyboard: the US key, or no key at all.
        {U'`', 192},
        {U'~', 192},
        {U'ñ', 0},
        {U'ÿ', 0},
        {U'÷', 0},
        {U'\0', 0},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(Tasto::DelCarattere(caso.carattere).codice, caso.codice)
            << "U+" << std::hex << static_cast<unsigned>(caso.carattere);
}

} // namespace
