#!/usr/bin/python3
"""The names the Linux and Windows players expect, for the web player: reads the windows'
designs (velmora_disegno's JSON) on standard input and prints, as JSON, each control's
accessible name and role as tests/wine/giocatore.py takes them from the Linux build, the answer
columns and window colours of tests/e2e/partita.py and the game window's menu commands."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wine"))
import giocatore  # noqa: E402
from partita import COLONNE, TAVOLOZZA  # noqa: E402

# A design's kinds as the Windows probe names their window classes: a label is a windowless
# control of the toolkit's own class, read by its caption.
CLASSI = {"etichetta": "VelmoraLeggero"}
RUOLI = {msaa: ruolo for ruolo, msaa in giocatore.RUOLI_MSAA.items()}


def main():
    disegno = json.load(sys.stdin)
    nomi = {}
    for finestra in disegno["finestre"]:
        for controllo in finestra["controlli"]:
            atteso = giocatore.nome_atteso({"nome": controllo["nome"],
                                            "classe": CLASSI.get(controllo["tipo"], ""),
                                            "testo": controllo["caption"]})
            if atteso:
                nomi[controllo["nome"]] = [atteso[0], RUOLI[atteso[1]].value_nick]
    json.dump({"nomi": nomi, "colonne": COLONNE, "menu": giocatore.MENU,
               "tavolozza": sorted(TAVOLOZZA)}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
