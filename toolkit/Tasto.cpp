#include "Tasto.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// The keys of the Italian keyboard that type more than a letter, each with every character it
// types plain, shifted and with AltGr, letters in upper case; ` and ~ are on the US key.
constexpr std::pair<std::u32string_view, std::int16_t> Tasti[] = {
    {U" ", 32},      {U"0=", 48},    {U"1!", 49},   {U"2\"", 50}, {U"3£", 51},   {U"4$", 52},
    {U"5%", 53},     {U"6&", 54},    {U"7/", 55},   {U"8(", 56},  {U"9)", 57},   {U"E€", 69},
    {U"ÈÉ[{", 186},  {U"+*]}", 187}, {U",;", 188},  {U"-_", 189}, {U".:", 190},  {U"Ù§", 191},
    {U"ÒÇ@`~", 192}, {U"'?", 219},   {U"\\|", 220}, {U"Ì^", 221}, {U"À°#", 222}, {U"<>", 226},
};

// The upper case of a Latin-1 letter; any other character as it is.
constexpr char32_t Maiuscola(char32_t c) {
    const bool minuscola = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
    return minuscola ? c - 0x20 : c;
}

} // namespace

Tasto Tasto::DelCarattere(char32_t carattere) {
    const char32_t c = Maiuscola(carattere);
    if (c >= U'A' && c <= U'Z')
        return Lettera(static_cast<char>(c));
    const auto tasto = std::find_if(std::begin(Tasti), std::end(Tasti), [c](const auto &t) {
        return t.first.find(c) != std::u32string_view::npos;
    });
    return {tasto == std::end(Tasti) ? std::int16_t{0} : tasto->second};
}
