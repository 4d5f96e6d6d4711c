#pragma once

// Window designs are held in twips: 1440 make an inch, so 15 make one pixel at 96 dots per inch.
namespace Twips {

constexpr int PerPollice = 1440;

// Twips to pixels at `dpi` dots per inch, to the nearest pixel.
constexpr int Pixel(int twips, int dpi = 96) {
    return (twips * dpi * 2 + PerPollice) / (2 * PerPollice);
}

} // namespace Twips
