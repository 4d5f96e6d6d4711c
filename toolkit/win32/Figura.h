#pragma once

#include "Immagini.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

// A picture as 32-bit pixels, top row first, each blue, green, red and alpha with the colours
// premultiplied by alpha: the form GDI blends. Icons and the pointer keep their mask as alpha.
class Figura {
  public:
    // The built-in picture, decoded once: icons and the pointer by hand, JPEGs through WIC.
    static const Figura &Di(Immagine immagine);

    int Larghezza() const { return larghezza_; }
    int Altezza() const { return altezza_; }

    // The picture resized to `larghezza` x `altezza`, each pixel the average of the area of
    // the original it covers; a pointer's hot spot moves with it.
    Figura Scalata(int larghezza, int altezza) const;
    // The pale grey look of a picture on a disabled button.
    Figura Spenta() const;
    // A DIB section holding the pixels, for GdiAlphaBlend; the caller deletes it.
    HBITMAP Bitmap() const;
    // An icon, or a pointer clicking at the hot spot; the caller destroys it.
    HICON Icona(bool puntatore) const;

  private:
    Figura(int larghezza, int altezza);
    static Figura DaIcona(std::span<const std::uint8_t> dati);
    static Figura DaJpeg(const std::uint8_t *dati, std::size_t misura);

    int larghezza_;
    int altezza_;
    std::vector<std::uint32_t> pixel_;
    int puntaX_ = 0;
    int puntaY_ = 0;
};
