#!/usr/bin/python3
"""Reruns the picture generator into a scratch folder and compares with the committed files:
the pixel maps and the drawing code must still make the pictures the program holds.

    controlla_generate.py REPO WORKDIR
"""

import filecmp
import os
import subprocess
import sys

from PIL import Image, ImageChops

# Another JPEG library may code the same drawing a little differently.
TOLLERANZA_JPEG = 3


def main():
    radice, cartella = sys.argv[1:3]
    subprocess.run([sys.executable, os.path.join(radice, "tools", "pictures", "genera.py"),
                    "--uscita", cartella], check=True)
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
            differenza = ImageChops.difference(Image.open(nuova).convert("RGB"),
                                               Image.open(vecchia).convert("RGB"))
            peggiore = max(massimo for _, massimo in differenza.getextrema())
            if peggiore > TOLLERANZA_JPEG:
                errori.append(f"{nome} differs by up to {peggiore}")
        elif not filecmp.cmp(nuova, vecchia, shallow=False):
            errori.append(f"{nome} differs")
    for e in errori:
        print("FAIL:", e, "- run tools/pictures/genera.py and commit pictures/images")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
