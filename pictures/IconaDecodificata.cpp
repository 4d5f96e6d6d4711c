/*
 * Turns the bytes of an icon or pointer file into rows of 0xAARRGGBB pixels, top row first. The
 * checks run in order, each making the next read possible: file header and first entry, the bitmap
 * header that entry points to, then room for colour table, colour rows and mask rows. The pixel
 * loop comes last and checks only the colour index, so it relies on all of them.
 */
#include "IconaDecodificata.h"

namespace {

std::uint32_t Parola(const std::uint8_t *p) {
    return static_cast<std::uint32_t>(p[0] | p[1] << 8);
}

// Low half first; Parola returns an unsigned value, so shifting the high half cannot overflow a
// signed int.
std::uint32_t Doppia(const std::uint8_t *p) {
    return Parola(p) | Parola(p + 2) << 16;
}

std::uint32_t Opaco(const std::uint8_t *bgr) {
    return 0xFF000000u | static_cast<std::uint32_t>(bgr[2]) << 16 |
           static_cast<std::uint32_t>(bgr[1]) << 8 | bgr[0];
}

} // namespace

std::optional<MappaPixel> IconaDecodificata::Da(std::span<const std::uint8_t> dati) {
    constexpr std::size_t Directory = 6, Voce = 16, Intestazione = 40;
    const std::size_t misura = dati.size();
    const std::uint8_t *file = dati.data();
    if (misura < Directory + Voce || Parola(file) != 0 || Parola(file + 2) < 1 ||
        Parola(file + 2) > 2 || Parola(file + 4) < 1)
        return std::nullopt;
    const std::uint8_t *voce = file + Directory;
    const std::size_t inizio = Doppia(voce + 12);
    // The first test keeps the unsigned subtraction from wrapping.
    if (inizio > misura || misura - inizio < Intestazione)
        return std::nullopt;
    const std::uint8_t *bmp = file + inizio;
    const std::uint32_t bit = Parola(bmp + 14);
    const std::uint32_t larghezza = Doppia(bmp + 4);
    // A negative height reads as a huge number here and is refused below.
    const std::uint32_t altezza = Doppia(bmp + 8) / 2; // the colours, then the mask below them
    // 256 is the largest an icon can be; it also keeps every product below from overflowing.
    if (!(bit == 1 || bit == 4 || bit == 8 || bit == 24 || bit == 32) || larghezza == 0 ||
        altezza == 0 || larghezza > 256 || altezza > 256)
        return std::nullopt;
    const std::size_t usati = Doppia(bmp + 32);
    // A count of 0 means the full table: 16 colours at 4 bits.
    const std::size_t colori = bit <= 8 ? (usati ? usati : std::size_t{1} << bit) : 0;
    // Rows are padded to 4 bytes: 17 pixels at 24 bits are 408 bits, so 52 bytes.
    const std::size_t rigaXor = (larghezza * bit + 31) / 32 * 4;
    const std::size_t rigaAnd = (larghezza + 31) / 32 * 4;
    const std::size_t tavolozza = Doppia(bmp);
    if (colori > 256 || tavolozza > misura - inizio ||
        misura - inizio - tavolozza < 4 * colori + (rigaXor + rigaAnd) * altezza)
        return std::nullopt;
    const std::uint8_t *colore = bmp + tavolozza;
    const std::uint8_t *xorBits = colore + 4 * colori;
    const std::uint8_t *andBits = xorBits + rigaXor * altezza;

    MappaPixel icona;
    icona.larghezza = static_cast<int>(larghezza);
    icona.altezza = static_cast<int>(altezza);
    icona.pixel.resize(std::size_t{larghezza} * altezza);
    // Only type 2, a pointer, keeps its click point in these two words.
    if (Parola(file + 2) == 2) {
        icona.puntaX = static_cast<int>(Parola(voce + 4));
        icona.puntaY = static_cast<int>(Parola(voce + 6));
    }
    for (std::size_t y = 0; y < altezza; ++y) {
        // Rows are stored bottom up.
        const std::uint8_t *riga = xorBits + rigaXor * (altezza - 1 - y);
        const std::uint8_t *maschera = andBits + rigaAnd * (altezza - 1 - y);
        for (std::size_t x = 0; x < larghezza; ++x) {
            std::uint32_t &p = icona.pixel[y * larghezza + x];
            if (maschera[x / 8] & (0x80 >> (x % 8))) {
                p = 0; // left out: what lies below shows through
            } else if (bit <= 8) {
                const std::size_t perByte = 8 / bit;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 takes byte 1
                // shifted by 0.
                const std::size_t indice =
                    (riga[x / perByte] >> (8 - bit * (x % perByte + 1))) & ((1u << bit) - 1);
                // A damaged file may index past its colours: such a pixel is black.
                p = indice < colori ? Opaco(colore + 4 * indice) : 0xFF000000u;
            } else {
                // At 32 bits the fourth byte is ignored; the mask alone decides transparency.
                p = Opaco(riga + x * (bit / 8));
            }
        }
    }
    return icona;
}
