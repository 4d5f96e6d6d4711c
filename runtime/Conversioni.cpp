#include "Conversioni.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// Length of the run of ASCII digits at position i.
std::size_t cifreDa(std::string_view t, std::size_t i) {
    std::size_t n = 0;
    while (i + n < t.size() && cifra(t[i + n]))
        ++n;
    return n;
}

// The double `numero` spells, or nothing when it lies beyond a double's range.
std::optional<double> Leggi(std::string_view numero) {
    double valore = 0.0;
#if defined(__cpp_lib_to_chars)
    const auto [fine, errore] =
        std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    (void)fine;
    if (errore == std::errc::result_out_of_range)
        return std::nullopt;
#else
    // A library with no from_chars for doubles (LLVM's, in the browser's build): strtod reads the
    // same numbers in the C locale, which nothing changes in a browser. (Qt sets the desktop's
    // locale, whose decimal comma strtod would follow: there from_chars reads them.)
    const std::string copia(numero);
    errno = 0;
    valore = std::strtod(copia.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(valore) || valore == 0.0))
        return std::nullopt;
#endif
    return valore;
}

} // namespace

double TestoANumero(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t'))
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        negativo = testo[i] == '-';
        ++i;
    }
    const std::size_t inizio = i;
    const std::size_t intere = cifreDa(testo, i);
    i += intere;
    std::size_t decimali = 0;
    if (i < testo.size() && testo[i] == '.') {
        decimali = cifreDa(testo, i + 1);
        i += 1 + decimali;
    }
    if (intere + decimali == 0)
        return 0.0;
    // An exponent counts only when digits follow it: "2e" is 2, "2e3" is 2000.
    long esponente = 0;
    if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
        std::size_t j = i + 1;
        const bool esponenteNegativo = j < testo.size() && testo[j] == '-';
        if (j < testo.size() && (testo[j] == '+' || testo[j] == '-'))
            ++j;
        if (const std::size_t n = cifreDa(testo, j); n > 0) {
            for (std::size_t k = j; k < j + n && esponente < 100000; ++k)
                esponente = esponente * 10 + (testo[k] - '0');
            if (esponenteNegativo)
                esponente = -esponente;
            i = j + n;
        }
    }
    const std::string_view numero = testo.substr(inizio, i - inizio);
    std::optional<double> valore = Leggi(numero);
    if (!valore) {
        // Beyond a double's range: tell overflow from underflow by where the first significant
        // digit stands.
        std::string cifre{testo.substr(inizio, intere)};
        if (decimali > 0)
            cifre += testo.substr(inizio + intere + 1, decimali);
        const long primaSignificativa = static_cast<long>(cifre.find_first_not_of('0'));
        const bool grande = static_cast<long>(intere) - primaSignificativa + esponente > 0;
        valore = grande ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negativo ? -*valore : *valore;
}

std::string NumeroATesto(int numero) {
    return std::to_string(numero);
}

std::string NumeroATestoConSegno(int numero) {
    std::string testo(numero < 0 ? 0 : 1, ' ');
    return testo += std::to_string(numero);
}
