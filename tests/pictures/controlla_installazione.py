#!/usr/bin/python3
"""Installs the desktop component into a scratch prefix and checks what landed where.

    controlla_installazione.py CMAKE BUILD_DIR PREFIX
"""

import os
import shutil
import subprocess
import sys

from PIL import Image


def main():
    cmake, build, prefisso = sys.argv[1:4]
    shutil.rmtree(prefisso, ignore_errors=True)
    subprocess.run([cmake, "--install", build, "--prefix", prefisso, "--component", "desktop"],
                   check=True)
    condivisi = os.path.join(prefisso, "share")
    attesi = ["applications/velmora.desktop", "metainfo/org.example.velmora.metainfo.xml"]
    errori = [f"{f} missing" for f in attesi if not os.path.isfile(os.path.join(condivisi, f))]
    piccola = None
    for lato in (32, 64, 128, 256):
        png = os.path.join(condivisi, f"icons/hicolor/{lato}x{lato}/apps/velmora.png")
        if not os.path.isfile(png):
            errori.append(f"{png} missing")
            continue
        img = Image.open(png).convert("RGBA")
        if img.size != (lato, lato):
            errori.append(f"{png} is {img.size}")
            continue
        # Every size is the 32 x 32 drawing enlarged pixel by pixel.
        if piccola is None:
            piccola = img
        elif img.resize((32, 32), Image.NEAREST).tobytes() != piccola.tobytes():
            errori.append(f"{png} is not the 32 x 32 icon enlarged")
    for e in errori:
        print("FAIL:", e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
