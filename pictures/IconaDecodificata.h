#pragma once

#include "MappaPixel.h"

#include <cstdint>
#include <optional>
#include <span>

// The first image of an .ico or .cur file. Decoded here rather than by a toolkit, so that showing
// the first window needs no image decoder loaded.
namespace IconaDecodificata {
// The file's pixels, those its mask leaves out 0 and all others opaque, and where a pointer clicks
// ((0, 0) for an icon); nothing when the bytes are no icon or pointer with a 1, 4, 8, 24 or 32-bit
// bitmap wholly inside them.
std::optional<MappaPixel> Da(std::span<const std::uint8_t> dati);
} // namespace IconaDecodificata
