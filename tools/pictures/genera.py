#!/usr/bin/python3
"""Makes the program's pictures from their sources.

The six 32 x 32 pictures come from the XPM pixel maps in pictures/mappe, the five larger ones
from the drawing code in disegni.py. Writes the eleven pictures and the program icon's PNG
renders into the output folder (pictures/images by default) and, when asked, a contact sheet of
all eleven at their size and at four times their size.

    genera.py [--uscita FOLDER] [--foglio SHEET.png]
"""

import argparse
import io
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import disegni  # noqa: E402
import icone  # noqa: E402

RADICE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAPPE = os.path.join(RADICE, "pictures", "mappe")

# Pixel maps, with the pointer's hot spot where the picture is a pointer.
ICONE = {
    "IconaPecora": None,
    "CursoreFreccia": (3, 1),
    "IconaSorriso": None,
    "FrecciaAvanti": None,
    "FacciaSi": None,
    "FacciaNo": None,
}
DISEGNI = {
    "SimboloDentro": disegni.simbolo_dentro,
    "SimboloFuori": disegni.simbolo_fuori,
    "PratoRecinto": disegni.prato_recinto,
    "PecoraDentro": disegni.pecora_dentro,
}
# Sizes of the program icon in the desktop's icon theme, enlarged pixel by pixel.
LATI_TEMA = (32, 64, 128, 256)


def jpeg(img):
    """Highest practical quality and no chroma subsampling, so flat greens stay as drawn."""
    uscita = io.BytesIO()
    img.save(uscita, "JPEG", quality=95, subsampling=0, optimize=False)
    return uscita.getvalue()


def disegnate():
    """The drawn pictures by name, as drawn, before they are coded as JPEG."""
    immagini = {nome: funzione() for nome, funzione in DISEGNI.items()}
    immagini["PecoraFuori"] = immagini["PecoraDentro"].transpose(Image.FLIP_LEFT_RIGHT)
    return immagini


def crea(uscita):
    """Writes every file; returns the pictures by name, as decoded from what was written."""
    os.makedirs(uscita, exist_ok=True)
    file = {}
    for nome, punto_caldo in ICONE.items():
        mappa = icone.leggi_xpm(os.path.join(MAPPE, nome + ".xpm"))
        estensione = ".ico" if punto_caldo is None else ".cur"
        file[nome + estensione] = icone.file_icona(mappa, punto_caldo)
        if nome == "IconaPecora":
            for lato in LATI_TEMA:
                png = io.BytesIO()
                icone.immagine(mappa).resize((lato, lato), Image.NEAREST).save(png, "PNG")
                file[f"velmora-{lato}.png"] = png.getvalue()
    for nome, img in disegnate().items():
        file[nome + ".jpg"] = jpeg(img)
    for nome, dati in file.items():
        with open(os.path.join(uscita, nome), "wb") as f:
            f.write(dati)
    return {os.path.splitext(n)[0]: leggi(d) for n, d in file.items()
            if not n.startswith("velmora-")}


def leggi(dati):
    """Decodes a written picture. PIL drops a cursor file's mask, so a cursor is read as the
    icon file it would be without its hot spot."""
    if dati[2:4] == b"\x02\x00":
        dati = dati[:2] + b"\x01\x00" + dati[4:10] + b"\x01\x00\x04\x00" + dati[14:]
    return Image.open(io.BytesIO(dati)).convert("RGBA")


ORDINE = ["IconaPecora", "CursoreFreccia", "IconaSorriso", "SimboloDentro", "SimboloFuori",
          "PratoRecinto", "PecoraDentro", "PecoraFuori", "FrecciaAvanti", "FacciaSi",
          "FacciaNo"]


def scacchiera(larghezza, altezza):
    """A grey checker, so transparent parts show as such."""
    img = Image.new("RGBA", (larghezza, altezza), (200, 200, 200, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, altezza, 8):
        for x in range(0, larghezza, 8):
            if (x // 8 + y // 8) % 2:
                d.rectangle([x, y, x + 7, y + 7], fill=(160, 160, 160, 255))
    return img


def foglio(immagini, percorso):
    """All eleven pictures at their size, then all at 4x, each named, laid out in rows."""
    margine, larghezza_massima = 16, 2120
    voci = [(f"{n} {immagini[n].width}x{immagini[n].height}", immagini[n], scala)
            for scala in (1, 4) for n in ORDINE]
    posti = []
    x = y = altezza_riga = 0
    misura_testo = ImageDraw.Draw(Image.new("RGB", (1, 1))).textlength
    for nome, img, scala in voci:
        w, h = max(img.width * scala, int(misura_testo(nome))), img.height * scala + 14
        if x and (x + w > larghezza_massima or scala != posti[-1][2][2]):
            x, y, altezza_riga = 0, y + altezza_riga + margine, 0
        posti.append(((x + margine, y + margine), (w, h), (nome, img, scala)))
        x += w + margine
        altezza_riga = max(altezza_riga, h)
    sheet = Image.new("RGBA", (larghezza_massima + 2 * margine, y + altezza_riga + 2 * margine),
                      (255, 255, 255, 255))
    d = ImageDraw.Draw(sheet)
    for (px, py), _, (nome, img, scala) in posti:
        d.text((px, py), nome if scala == 1 else nome.split()[0] + " 4x", fill=(0, 0, 0, 255))
        grande = img.resize((img.width * scala, img.height * scala), Image.NEAREST)
        sheet.alpha_composite(Image.alpha_composite(scacchiera(*grande.size), grande),
                              (px, py + 14))
    sheet.convert("RGB").save(percorso)


def main():
    argomenti = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argomenti.add_argument("--uscita", default=os.path.join(RADICE, "pictures", "images"))
    argomenti.add_argument("--foglio")
    a = argomenti.parse_args()
    immagini = crea(a.uscita)
    if a.foglio:
        foglio(immagini, a.foglio)


if __name__ == "__main__":
    main()
