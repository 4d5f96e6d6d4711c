#pragma once

#include <cstdint>

// A colour of the window's background or of a button's face.
struct Colore {
    std::uint8_t rosso, verde, blu;

    // The colour stored as 0x00BBGGRR, red in the low byte, as the palette keeps it.
    static constexpr Colore Bgr(std::uint32_t bbggrr) {
        return {static_cast<std::uint8_t>(bbggrr & 0xFF),
                static_cast<std::uint8_t>((bbggrr >> 8) & 0xFF),
                static_cast<std::uint8_t>((bbggrr >> 16) & 0xFF)};
    }
    bool operator==(const Colore &) const = default;
};
