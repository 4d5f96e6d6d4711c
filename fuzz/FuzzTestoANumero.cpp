// Text to number against a second, independent reading of the same rule: find where the
// leading number ends by hand, then let the C library convert exactly that prefix.
#include "Conversioni.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// The leading number of the text as the contract reads it: blanks (space, tab), an optional
// sign, digits with an optional point (at least one digit on either side), then an exponent
// only when digits follow its letter. Empty when the text starts with no number.
std::string numeroIniziale(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    const std::size_t inizio = i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool cifre = false;
    for (; i < t.size() && cifra(t[i]); ++i)
        cifre = true;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && cifra(t[i]); ++i)
            cifre = true;
    if (!cifre)
        return {};
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        if (j < t.size() && cifra(t[j])) {
            while (j < t.size() && cifra(t[j]))
                ++j;
            i = j;
        }
    }
    return std::string(t.substr(inizio, i - inizio));
}

[[noreturn]] void diverge(std::string_view testo, double ottenuto, double atteso) {
    std::fprintf(stderr, "TestoANumero(\"%.*s\") = %.17g, the C library reads %.17g\n",
                 static_cast<int>(testo.size()), testo.data(), ottenuto, atteso);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n) {
    const std::string_view testo(reinterpret_cast<const char *>(dati), n);
    const double ottenuto = TestoANumero(testo);
    const std::string numero = numeroIniziale(testo);
    // The process never calls setlocale, so strtod reads the point as the "C" locale does.
    const double atteso = numero.empty() ? 0.0 : std::strtod(numero.c_str(), nullptr);
    // Both sides round correctly, so normal results must agree to the bit (== also lets -0
    // equal 0: the game compares values, never signs of zero). Below the smallest normal
    // double a reader may flush to zero instead of giving a subnormal: no count lives there.
    const bool sottonormali = std::fabs(ottenuto) < DBL_MIN && std::fabs(atteso) < DBL_MIN &&
                              !std::signbit(ottenuto) == !std::signbit(atteso);
    if (ottenuto != atteso && !sottonormali)
        diverge(testo, ottenuto, atteso);
    return 0;
}
