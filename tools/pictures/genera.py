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
    disegnate = {nome: funzione() for nome, funzione in DISEGNI.items()}
    disegnate["PecoraFuori"] = disegnate["PecoraDentro"].transpose(Image.FLIP_LEFT_RIGHT)
    for nome, img in disegnate.items():
        file[nome + ".jpg"] = jpeg(img)
    for nome, dati in file.items():
        with open(os.path.join(uscita, nome), "wb") as f:
            f.write(dati)
    return {os.path.splitext(n)[0]: Image.open(io.BytesIO(d)).convert("RGBA")
            for n, d in file.items() if not n.startswith("velmora-")}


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
    """Each picture at its size and at 4x, one row each, its name on the left."""
    margine = 12
    righe = [(n, immagini[n]) for n in ORDINE]
    larghezza = 160 + max(img.width * 5 for _, img in righe) + 3 * margine
    altezza = sum(img.height * 4 + margine for _, img in righe) + margine
    sheet = Image.new("RGBA", (larghezza, altezza), (255, 255, 255, 255))
    d = ImageDraw.Draw(sheet)
    y = margine
    for nome, img in righe:
        d.text((margine, y), nome, fill=(0, 0, 0, 255))
        d.text((margine, y + 14), f"{img.width} x {img.height}", fill=(0, 0, 0, 255))
        x = 160
        for scala in (1, 4):
            grande = img.resize((img.width * scala, img.height * scala), Image.NEAREST)
            fondo = scacchiera(grande.width, grande.height)
            sheet.alpha_composite(Image.alpha_composite(fondo, grande), (x, y))
            x += grande.width + margine
        y += img.height * 4 + margine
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
