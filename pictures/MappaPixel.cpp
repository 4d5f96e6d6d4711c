/*
 * Resizes and recolours pictures held as premultiplied 32-bit pixels. Each method leaves its own
 * picture untouched and returns a new one, taking every pixel apart into four channels and packing
 * the results again. Averaging and greying work directly on premultiplied values; only Dritta
 * leaves that form, so its result no longer suits the other two.
 */
#include "MappaPixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

std::uint32_t Pixel(unsigned b, unsigned g, unsigned r, unsigned a) {
    return b | g << 8 | r << 16 | a << 24;
}

// Channel `n` of `pixel`: 0 blue, 1 green, 2 red, 3 alpha.
unsigned Canale(std::uint32_t pixel, int n) {
    return (pixel >> (8 * n)) & 0xFF;
}

} // namespace

MappaPixel MappaPixel::Scalata(int nuovaLarghezza, int nuovaAltezza) const {
    // Also lets an empty picture asked for at its own size through before the divisions below.
    if (nuovaLarghezza == larghezza && nuovaAltezza == altezza)
        return *this;
    // The hot spot is rounded down: 5 in a width of 32 becomes 7 at 48.
    MappaPixel scalata{nuovaLarghezza, nuovaAltezza,
                       std::vector<std::uint32_t>(static_cast<std::size_t>(nuovaLarghezza) *
                                                  static_cast<std::size_t>(nuovaAltezza)),
                       puntaX * nuovaLarghezza / larghezza, puntaY * nuovaAltezza / altezza};
    // Source pixels per new pixel: 3 shrunk to 2 gives 1.5, so the first new pixel takes source
    // pixel 0 whole and half of pixel 1.
    const double fx = static_cast<double>(larghezza) / nuovaLarghezza;
    const double fy = static_cast<double>(altezza) / nuovaAltezza;
    for (int y = 0; y < nuovaAltezza; ++y) {
        const double y0 = y * fy, y1 = (y + 1) * fy;
        for (int x = 0; x < nuovaLarghezza; ++x) {
            const double x0 = x * fx, x1 = (x + 1) * fx;
            std::array<double, 4> somma{};
            // Rounding can push y1 just past the last row, hence the cap at the height.
            for (int sy = static_cast<int>(y0);
                 sy < std::min(altezza, static_cast<int>(std::ceil(y1))); ++sy) {
                const double py = std::min(y1, sy + 1.0) - std::max(y0, static_cast<double>(sy));
                for (int sx = static_cast<int>(x0);
                     sx < std::min(larghezza, static_cast<int>(std::ceil(x1))); ++sx) {
                    const double peso =
                        py * (std::min(x1, sx + 1.0) - std::max(x0, static_cast<double>(sx)));
                    const std::uint32_t p = pixel[static_cast<std::size_t>(sy) * larghezza + sx];
                    for (int n = 0; n < 4; ++n)
                        somma[n] += peso * Canale(p, n);
                }
            }
            // The overlap weights add up to this area, so dividing by it gives the mean.
            const double area = fx * fy;
            std::array<unsigned, 4> c{};
            for (int n = 0; n < 4; ++n)
                c[n] = static_cast<unsigned>(std::lround(std::min(255.0, somma[n] / area)));
            scalata.pixel[static_cast<std::size_t>(y) * nuovaLarghezza + x] =
                Pixel(c[0], c[1], c[2], c[3]);
        }
    }
    return scalata;
}

MappaPixel MappaPixel::Spenta() const {
    MappaPixel spenta = *this;
    for (std::uint32_t &p : spenta.pixel) {
        const unsigned a = Canale(p, 3);
        // Grey of the same lightness, washed halfway towards a mid grey.
        const unsigned grigio = (Canale(p, 0) * 29 + Canale(p, 1) * 150 + Canale(p, 2) * 77) >> 8;
        // Scaling the mid grey by alpha keeps the result premultiplied: at alpha 255, black gives
        // 128 and white 128 + 127 = 255.
        const unsigned c = a * 128 / 255 + grigio / 2;
        p = Pixel(c, c, c, a);
    }
    return spenta;
}

MappaPixel MappaPixel::Dritta() const {
    MappaPixel dritta = *this;
    for (std::uint32_t &p : dritta.pixel) {
        const unsigned a = Canale(p, 3);
        // Alpha 0 would divide by zero, and 255 changes nothing; at alpha 128, a stored 64 becomes
        // 127.
        if (a != 0 && a != 255)
            p = Pixel(Canale(p, 0) * 255 / a, Canale(p, 1) * 255 / a, Canale(p, 2) * 255 / a, a);
    }
    return dritta;
}
