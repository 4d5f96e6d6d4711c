#pragma once

#include <QRect>
#include <QSize>

// Window designs are held in twips; 15 twips make one logical pixel at 96 dots per inch.
namespace Twips {

constexpr int PerPixel = 15;

// Twips to logical pixels, to the nearest pixel.
constexpr int Pixel(int twips) {
    return (twips * 2 + PerPixel) / (2 * PerPixel);
}

// A rectangle given as Left, Top, Width, Height in twips, in logical pixels.
QRect Rettangolo(int left, int top, int width, int height);

// A size given in twips, in logical pixels.
QSize Dimensione(int width, int height);

} // namespace Twips
