#!/usr/bin/python3
"""Reruns the picture generator into a scratch folder and compares with the committed files:
the pixel maps and the drawing code must still make the pictures the program holds. Icons must
match byte for byte; a JPEG must hold what the drawing code draws now, whatever JPEG library
coded it.

    controlla_generate.py REPO WORKDIR
"""

import filecmp
import os
import subprocess
import sys

from PIL import Image

# Quality-95 JPEG keeps every block's mean within 3 levels of the drawing; a real edit moves one 5+.
TOLLERANZA_BLOCCO = 4


def medie_blocchi(img):
    """Each 8 x 8 block's mean, channel by channel: JPEG codes these means near exactly, and an
    edge pixel that another Pillow rounds differently hardly moves them."""
    return [media for canale in img.split() for media in canale.convert("F").reduce(8).getdata()]


def main():
    radice, cartella = sys.argv[1:3]
    generatore = os.path.join(radice, "tools", "pictures")
    subprocess.run([sys.executable, os.path.join(generatore, "genera.py"), "--uscita", cartella],
                   check=True)
    sys.path.insert(0, generatore)
    import genera
    disegnate = genera.disegnate()
    impegnate = os.path.join(radice, "pictures", "images")
    nomi = sorted(os.listdir(cartella))
    errori = []
    if nomi != sorted(os.listdir(impegnate)):
        errori.append(f"made {nomi}, committed {sorted(os.listdir(impegnate))}")
    for nome in nomi:
        nuova, vecchia = os.path.join(cartella, nome), os.path.join(impegnate, nome)
        if not os.path.exists(vecchia):
            continue
        if nome.endswith(".jpg"):
            disegno = disegnate[nome[:-len(".jpg")]]
            impegnata = Image.open(vecchia).convert("RGB")
            if disegno.size != impegnata.size:
                errori.append(f"{nome} is drawn {disegno.size}, committed {impegnata.size}")
                continue
            peggiore = max(abs(a - b) for a, b in zip(medie_blocchi(disegno),
                                                      medie_blocchi(impegnata)))
            if peggiore > TOLLERANZA_BLOCCO:
                errori.append(f"{nome}: a block's mean is {peggiore:.1f} off the drawing")
        elif not filecmp.cmp(nuova, vecchia, shallow=False):
            errori.append(f"{nome} differs")
    for e in errori:
        print("FAIL:", e, "- run tools/pictures/genera.py and commit pictures/images")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
