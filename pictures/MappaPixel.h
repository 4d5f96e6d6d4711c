#pragma once

#include <cstdint>
#include <vector>

// A picture as 32-bit pixels, top row first, each 0xAARRGGBB with the colours premultiplied by
// alpha (the form a toolkit that blends pictures itself wants), and the point a pointer clicks
// at. Icons and pointers keep their mask as alpha.
struct MappaPixel {
    int larghezza = 0;
    int altezza = 0;
    std::vector<std::uint32_t> pixel;
    int puntaX = 0;
    int puntaY = 0;

    // Resized to `nuovaLarghezza` x `nuovaAltezza`, each pixel the average of the area of the
    // original it covers; a pointer's hot spot moves with it.
    MappaPixel Scalata(int nuovaLarghezza, int nuovaAltezza) const;
    // The pale grey look of a picture on a disabled button.
    MappaPixel Spenta() const;
    // The colours divided by alpha again: straight colours, as icon files hold them.
    MappaPixel Dritta() const;
};
