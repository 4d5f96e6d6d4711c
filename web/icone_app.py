#!/usr/bin/python3
"""Writes the installed web app's icons from the program icon's largest PNG render.

Scaled nearest-neighbour, as the icon is pixel art: every side is a multiple of the icon's 32
pixels, so each of its pixels stays a square of whole pixels. The opaque ones lie on the
manifest's background_color, the page's own colour. Plain python3 with zlib, so the build
needs no image library.

    icone_app.py ICON.png MANIFEST FOLDER
"""

import json
import struct
import sys
import zlib
from pathlib import Path

# Name: side, and the side of the icon drawn opaque on the background in its middle, or None for
# the icon over the whole side with its transparency. A maskable icon may be cut to any shape
# that holds the middle circle of 80 % of its side: the 288 px square's corners lie inside it.
ICONE = {
    "velmora-192.png": (192, None),
    "velmora-512.png": (512, None),
    "velmora-maskable-512.png": (512, 288),
    # iOS rounds the corners of an apple-touch-icon and blacks out any transparency.
    "velmora-apple-180.png": (180, 160),
}

FIRMA = b"\x89PNG\r\n\x1a\n"
# Bytes per pixel by PNG colour type: RGB and RGBA.
BYTE_PIXEL = {2: 3, 6: 4}


def leggi_png(dati):
    """Width, height and rows of RGBA tuples of an 8-bit RGB or RGBA PNG, not interlaced."""
    if not dati.startswith(FIRMA):
        raise ValueError("not a PNG")
    blocchi, compressi, i = {}, b"", len(FIRMA)
    while i < len(dati):
        lunghezza, tipo = struct.unpack(">I4s", dati[i:i + 8])
        corpo = dati[i + 8:i + 8 + lunghezza]
        if tipo == b"IDAT":
            compressi += corpo
        blocchi.setdefault(tipo, corpo)
        i += 12 + lunghezza
    larghezza, altezza, profondita, tipo_colore, _, _, intreccio = struct.unpack(
        ">IIBBBBB", blocchi[b"IHDR"])
    if profondita != 8 or tipo_colore not in BYTE_PIXEL or intreccio:
        raise ValueError("not an 8-bit RGB or RGBA PNG without interlacing")
    passo = BYTE_PIXEL[tipo_colore]
    grezzi = zlib.decompress(compressi)
    riga_byte = larghezza * passo
    sopra = bytearray(riga_byte)
    righe = []
    for y in range(altezza):
        inizio = y * (riga_byte + 1)
        filtro, riga = grezzi[inizio], bytearray(grezzi[inizio + 1:inizio + 1 + riga_byte])
        for x in range(riga_byte):
            a = riga[x - passo] if x >= passo else 0
            b = sopra[x]
            c = sopra[x - passo] if x >= passo else 0
            if filtro == 1:
                riga[x] = (riga[x] + a) & 0xFF
            elif filtro == 2:
                riga[x] = (riga[x] + b) & 0xFF
            elif filtro == 3:
                riga[x] = (riga[x] + (a + b) // 2) & 0xFF
            elif filtro == 4:
                p = a + b - c
                vicino = min((abs(p - a), 0, a), (abs(p - b), 1, b), (abs(p - c), 2, c))[2]
                riga[x] = (riga[x] + vicino) & 0xFF
        righe.append([tuple(riga[x:x + passo]) + (255,) * (4 - passo)
                      for x in range(0, riga_byte, passo)])
        sopra = riga
    return larghezza, altezza, righe


def scrivi_png(righe, opaca):
    """An 8-bit PNG of the rows of RGBA tuples: RGB when `opaca`, else RGBA."""
    def blocco(tipo, corpo):
        return struct.pack(">I", len(corpo)) + tipo + corpo + struct.pack(
            ">I", zlib.crc32(tipo + corpo))

    grezzi = b"".join(b"\0" + bytes(c for p in riga for c in (p[:3] if opaca else p))
                      for riga in righe)
    testa = struct.pack(">IIBBBBB", len(righe[0]), len(righe), 8, 2 if opaca else 6, 0, 0, 0)
    return (FIRMA + blocco(b"IHDR", testa) + blocco(b"IDAT", zlib.compress(grezzi, 9))
            + blocco(b"IEND", b""))


def icona(sorgente, lato, lato_figura, sfondo):
    """The icon `lato` px wide, nearest-neighbour from `sorgente` (width, height, rows)."""
    larghezza, altezza, righe = sorgente
    figura = lato_figura or lato
    margine = (lato - figura) // 2
    uscita = []
    for y in range(lato):
        riga = []
        for x in range(lato):
            fx, fy = x - margine, y - margine
            if 0 <= fx < figura and 0 <= fy < figura:
                p = righe[fy * altezza // figura][fx * larghezza // figura]
                # The icon's mask is all or nothing: a pixel is the icon's or the background's.
                riga.append(p if p[3] or not lato_figura else sfondo)
            else:
                riga.append(sfondo)
        uscita.append(riga)
    return uscita


def colore(esadecimale):
    """'#rrggbb' as an opaque RGBA tuple."""
    return tuple(int(esadecimale[i:i + 2], 16) for i in (1, 3, 5)) + (255,)


def main():
    sorgente, manifest, cartella = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    sfondo = colore(json.loads(manifest.read_text())["background_color"])
    immagine = leggi_png(sorgente.read_bytes())
    cartella.mkdir(parents=True, exist_ok=True)
    for nome, (lato, lato_figura) in ICONE.items():
        (cartella / nome).write_bytes(
            scrivi_png(icona(immagine, lato, lato_figura, sfondo), opaca=bool(lato_figura)))


if __name__ == "__main__":
    main()
