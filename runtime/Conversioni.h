#pragma once

#include <string>
#include <string_view>

// The number at the start of the text: leading blanks skipped, then an optional sign, digits
// with an optional decimal point and an optional exponent. Text that starts with no number
// gives 0; a number too large for a double gives plus or minus infinity.
double TestoANumero(std::string_view testo);

// The decimal digits alone: 0 gives "0", -5 gives "-5".
std::string NumeroATesto(int numero);

// The digits after a place kept for the sign: 12 gives " 12", 0 gives " 0", -5 gives "-5".
std::string NumeroATestoConSegno(int numero);
