#include "ModuloColoriSuoni.h"

#include "NomiSuoni.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Entries 14 and 15 are the same pale magenta, so it comes up twice as often as the others.
constexpr std::array<std::uint32_t, 18> Colori = {
    0xC0C0FF, 0x8080FF, 0x0000FF, 0x80C0FF, 0x0080FF, 0xC0FFFF, 0x00FFFF, 0x0040C0, 0x80FF80,
    0x00C000, 0xFFFFC0, 0xFFFF00, 0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFF0000, 0xFF00FF,
};

// Every cue but the last, the wrong answer's.
constexpr std::span<const char *const> SuoniEsatti(NomiSuoni.data(), NomiSuoni.size() - 1);

// floor(r * k) for 0 <= r < 1. A float times a small k is exact in double, so a draw just
// below 1 still stays below k.
std::size_t Indice(float r, std::size_t k) {
    return static_cast<std::size_t>(std::floor(static_cast<double>(r) * static_cast<double>(k)));
}

} // namespace

ModuloColoriSuoni::ModuloColoriSuoni(SorgenteCasuale casuale, ServizioSuono &suono,
                                     std::filesystem::path cartellaApp)
    : casuale_(std::move(casuale)), suono_(suono), cartellaApp_(std::move(cartellaApp)) {}

std::uint32_t ModuloColoriSuoni::ColoreCasuale() {
    return ColoreDaEstrazione(casuale_());
}

void ModuloColoriSuoni::SuonoEsatto() {
    Suona(SuoniEsatti[Indice(casuale_(), SuoniEsatti.size())]);
}

void ModuloColoriSuoni::SuonoErrato() {
    Suona(NomiSuoni.back());
}

std::uint32_t ModuloColoriSuoni::ColoreDaEstrazione(float r) {
    return Colori[Indice(r, Colori.size())];
}

std::span<const std::uint32_t> ModuloColoriSuoni::Tavolozza() {
    return Colori;
}

// The folder followed directly by "/suoni/" and the name: nothing removed, so the root folder
// gives two separators in a row.
void ModuloColoriSuoni::Suona(const char *nome) {
    std::filesystem::path percorso = cartellaApp_;
    percorso += "/suoni/";
    percorso += nome;
    suono_.Suona(percorso);
}
