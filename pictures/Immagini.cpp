/*
 * Finds a picture's built-in bytes by using its enum value as the index into a table of spans,
 * which view the data without copying it.
 */
#include "Immagini.h"

#include "ImmaginiDati.h"

#include <array>

namespace Immagini {

std::span<const std::uint8_t> Dati(Immagine immagine) {
    // The files' bytes, in the enum's order.
    static const std::array<std::span<const std::uint8_t>, 11> file{
        std::span(IconaPecora),   std::span(CursoreFreccia), std::span(IconaSorriso),
        std::span(SimboloDentro), std::span(SimboloFuori),   std::span(PratoRecinto),
        std::span(PecoraDentro),  std::span(PecoraFuori),    std::span(FrecciaAvanti),
        std::span(FacciaSi),      std::span(FacciaNo),
    };
    // PratoRecinto is 5 and picks the sixth entry; a value past the table makes at() throw.
    return file.at(static_cast<std::size_t>(immagine));
}

} // namespace Immagini
