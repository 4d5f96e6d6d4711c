"""The 32 x 32 pictures: read from XPM pixel maps, written as 4-bit ICO and CUR files."""

import re
import struct

from PIL import Image

# The standard 16-colour palette, in the order its indexes have in every 4-bit bitmap.
TAVOLOZZA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
LATO = 32
TRASPARENTE = None


def leggi_xpm(percorso):
    """Returns the map's rows as lists of palette indexes, TRASPARENTE where the map says None."""
    with open(percorso, encoding="ascii") as f:
        righe = re.findall(r'"([^"]*)"', f.read())
    larghezza, altezza, colori, per_pixel = (int(n) for n in righe[0].split()[:4])
    if (larghezza, altezza, per_pixel) != (LATO, LATO, 1):
        raise ValueError(f"{percorso}: a map is 32 x 32 with one character per pixel")
    chiavi = {}
    for riga in righe[1:1 + colori]:
        carattere, _, valore = riga[0], *riga[1:].split()
        if valore.lower() == "none":
            chiavi[carattere] = TRASPARENTE
        else:
            rgb = tuple(int(valore[i:i + 2], 16) for i in (1, 3, 5))
            if rgb not in TAVOLOZZA:
                raise ValueError(f"{percorso}: {valore} is not a colour of the 16-colour palette")
            chiavi[carattere] = TAVOLOZZA.index(rgb)
    pixel = righe[1 + colori:1 + colori + altezza]
    if any(len(r) != larghezza for r in pixel):
        raise ValueError(f"{percorso}: every row holds 32 pixels")
    return [[chiavi[c] for c in r] for r in pixel]


def immagine(mappa):
    """The map as an RGBA image, alpha 0 where the mask is set."""
    img = Image.new("RGBA", (LATO, LATO))
    img.putdata([(0, 0, 0, 0) if i is TRASPARENTE else TAVOLOZZA[i] + (255,)
                 for riga in mappa for i in riga])
    return img


def _bitmap(mappa):
    """BITMAPINFOHEADER, palette, 4-bit colour rows and 1-bit mask rows, both bottom-up."""
    # Transparent pixels are black in the colour bitmap, so the classic AND/XOR drawing
    # leaves what lies below unchanged there.
    colori = b""
    maschera = b""
    for riga in reversed(mappa):
        indici = [0 if i is TRASPARENTE else i for i in riga]
        colori += bytes((indici[x] << 4) | indici[x + 1] for x in range(0, LATO, 2))
        bit = 0
        for i in riga:
            bit = (bit << 1) | (i is TRASPARENTE)
        maschera += bit.to_bytes(LATO // 8, "big")
    intestazione = struct.pack("<IiiHHIIiiII", 40, LATO, 2 * LATO, 1, 4, 0,
                               len(colori) + len(maschera), 0, 0, 16, 0)
    tavolozza = b"".join(bytes((b, g, r, 0)) for r, g, b in TAVOLOZZA)
    return intestazione + tavolozza + colori + maschera


def file_icona(mappa, punto_caldo=None):
    """An ICO file with the one image, or a CUR file when a hot spot (x, y) is given."""
    dati = _bitmap(mappa)
    tipo, piani_x, bit_y = (1, 1, 4) if punto_caldo is None else (2, *punto_caldo)
    return (struct.pack("<HHH", 0, tipo, 1)
            + struct.pack("<BBBBHHII", LATO, LATO, 16, 0, piani_x, bit_y, len(dati), 6 + 16)
            + dati)
