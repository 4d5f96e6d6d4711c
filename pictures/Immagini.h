#pragma once

#include <cstdint>
#include <span>

// The pictures held inside the program.
enum class Immagine {
    IconaPecora,
    CursoreFreccia,
    IconaSorriso,
    SimboloDentro,
    SimboloFuori,
    PratoRecinto,
    PecoraDentro,
    PecoraFuori,
    FrecciaAvanti,
    FacciaSi,
    FacciaNo
};

namespace Immagini {
// The picture's file as built into the program: an .ico, .cur or .jpg; the toolkit decodes it.
std::span<const std::uint8_t> Dati(Immagine immagine);
// The pointer CursoreFreccia clicks at the arrow's tip, (3, 1) in its picture.
constexpr int PuntaX = 3;
constexpr int PuntaY = 1;
} // namespace Immagini
