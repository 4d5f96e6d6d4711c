/*
 * Finds a picture's built-in bytes by using its enum value as a table index.
 */
#include "Immagini.h"

#include "ImmaginiDati.h"

namespace Immagini {

static_assert(File.size() == NumeroImmagini, "VELMORA_IMMAGINI names one file for each Immagine");

std::span<const std::uint8_t> Dati(Immagine immagine) {
    return File.at(static_cast<std::size_t>(immagine));
}

} // namespace Immagini
