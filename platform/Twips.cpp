/*
 * Rounds position and size separately: left 8 and width 8 twips end at pixel 2, though 16 twips
 * round to 1.
 */
#include "Twips.h"

namespace Twips {

QRect Rettangolo(int left, int top, int width, int height) {
    return {Pixel(left), Pixel(top), Pixel(width), Pixel(height)};
}

QSize Dimensione(int width, int height) {
    return {Pixel(width), Pixel(height)};
}

} // namespace Twips
