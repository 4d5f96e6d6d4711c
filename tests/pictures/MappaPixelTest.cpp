#include "MappaPixel.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Channel `n` of `pixel`: 0 blue, 1 green, 2 red, 3 alpha.
unsigned Canale(std::uint32_t pixel, int n) {
    return (pixel >> (8 * n)) & 0xFF;
}

// A 4 x 2 picture: its left half opaque white, its right half clear, a pointer's tip at (2, 1).
MappaPixel MezzaBianca() {
    return {4, 2, {~0u, ~0u, 0, 0, ~0u, ~0u, 0, 0}, 2, 1};
}

TEST(MappaPixel, ScalataFaLaMediaDellAreaCheOgniPixelCopre) {
    struct Caso {
        const char *nome;
        int larghezza, altezza;
        std::uint32_t attesi[4];
    };
    const Caso casi[] = {
        // Halved: each half of the picture is one pixel.
        {"dimezzata", 2, 1, {~0u, 0}},
        // Shrunk to one pixel: half white, half clear, in premultiplied colours.
        {"un pixel", 1, 1, {0x80808080}},
        // Three columns: the middle one covers a third of white and a third of clear.
        {"tre colonne", 3, 1, {~0u, 0x80808080, 0}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const MappaPixel scalata = MezzaBianca().Scalata(caso.larghezza, caso.altezza);
        ASSERT_EQ(scalata.pixel.size(), static_cast<std::size_t>(caso.larghezza * caso.altezza));
        for (std::size_t i = 0; i < scalata.pixel.size(); ++i)
            EXPECT_EQ(scalata.pixel[i], caso.attesi[i]) << "pixel " << i;
    }
}

TEST(MappaPixel, LaPuntaSegueLaScala) {
    const MappaPixel doppia = MezzaBianca().Scalata(8, 4);
    EXPECT_EQ(doppia.puntaX, 4);
    EXPECT_EQ(doppia.puntaY, 2);
    EXPECT_EQ(doppia.pixel[3], ~0u);
    EXPECT_EQ(doppia.pixel[4], 0u);
}

TEST(MappaPixel, SpentaEGrigiaETieneLAlfa) {
    // Opaque red, opaque blue, half-clear green (premultiplied), clear.
    const MappaPixel colori{4, 1, {0xFFFF0000, 0xFF0000FF, 0x80008000, 0}};
    const MappaPixel spenta = colori.Spenta();
    for (std::size_t i = 0; i < colori.pixel.size(); ++i) {
        SCOPED_TRACE(i);
        const std::uint32_t p = spenta.pixel[i];
        EXPECT_EQ(Canale(p, 0), Canale(p, 1));
        EXPECT_EQ(Canale(p, 1), Canale(p, 2));
        EXPECT_EQ(Canale(p, 3), Canale(colori.pixel[i], 3));
        // Premultiplied still: no colour brighter than its alpha.
        EXPECT_LE(Canale(p, 0), Canale(p, 3));
    }
    // Grey of the same lightness: red, lighter than blue to the eye, stays lighter.
    EXPECT_GT(Canale(spenta.pixel[0], 0), Canale(spenta.pixel[1], 0));
    EXPECT_EQ(spenta.pixel[3], 0u);
}

TEST(MappaPixel, DrittaRiportaIColoriAPienaIntensita) {
    const MappaPixel premoltiplicata{3, 1, {0x80400000, 0xFF123456, 0}};
    const MappaPixel dritta = premoltiplicata.Dritta();
    EXPECT_EQ(dritta.pixel[0], 0x807F0000u); // half-clear red: 0x40 * 255 / 0x80
    EXPECT_EQ(dritta.pixel[1], 0xFF123456u); // opaque: as it was
    EXPECT_EQ(dritta.pixel[2], 0u);          // clear: as it was
}

} // namespace
