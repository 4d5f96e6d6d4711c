#pragma once

#include "Immagini.h"
#include "MappaPixel.h"

#include <windows.h>

// The built-in pictures for GDI: decoded once (icons and the pointer by hand, JPEGs through WIC)
// as the premultiplied pixels GDI blends, and turned into its bitmaps and icons.
namespace Figura {
const MappaPixel &Di(Immagine immagine);
// A DIB section holding the pixels, for GdiAlphaBlend; the caller deletes it.
HBITMAP Bitmap(const MappaPixel &figura);
// An icon, or a pointer clicking at the hot spot; the caller destroys it.
HICON Icona(const MappaPixel &figura, bool puntatore);
} // namespace Figura
