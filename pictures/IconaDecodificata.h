#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The first image of an .ico or .cur file as 32-bit pixels, top row first, each 0xAARRGGBB:
// the pixels its mask leaves out are 0, all others opaque. Decoded here rather than by a
// toolkit, so that showing the first window needs no image decoder loaded.
struct IconaDecodificata {
    int larghezza = 0;
    int altezza = 0;
    std::vector<std::uint32_t> pixel;
    // Where a pointer clicks; (0, 0) for an icon.
    int puntaX = 0;
    int puntaY = 0;

    // The file's first image, or nothing when the bytes are no icon or pointer with a 1, 4, 8,
    // 24 or 32-bit bitmap wholly inside them.
    static std::optional<IconaDecodificata> Da(std::span<const std::uint8_t> dati);
};
