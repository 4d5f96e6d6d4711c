#pragma once

#include <cstddef>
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

// How many pictures there are: the size of a cache of them all.
constexpr std::size_t NumeroImmagini = static_cast<std::size_t>(Immagine::FacciaNo) + 1;

namespace Immagini {
// The picture's file as built into the program: an .ico or .cur, read by IconaDecodificata,
// or a .jpg, which the toolkit decodes.
std::span<const std::uint8_t> Dati(Immagine immagine);

// Whether such a file is a JPEG, which starts FF D8; the others are .ico and .cur files.
inline bool Jpeg(std::span<const std::uint8_t> dati) {
    return dati.size() > 1 && dati[0] == 0xFF && dati[1] == 0xD8;
}
} // namespace Immagini
