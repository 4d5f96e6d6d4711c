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
R = giocatore.R
# The web player's word for each role, taken from the role itself and never from its AT-SPI
# nick, which releases rename: the push button's is "push-button" on Debian 12 and "button" on
# Debian 13 (tests/web/campioni/ruoli_atspi.json).
PAROLE = {R.PUSH_BUTTON: "pulsante", R.TEXT: "casella", R.IMAGE: "figura", R.LABEL: "etichetta"}


def nomi_attesi(disegno):
    """Each named control's accessible name and the player's word for its role."""
    nomi = {}
    for finestra in disegno["finestre"]:
        for controllo in finestra["controlli"]:
            atteso = giocatore.nome_atteso({"nome": controllo["nome"],
                                            "classe": CLASSI.get(controllo["tipo"], ""),
                                            "testo": controllo["caption"]})
            if atteso:
                nomi[controllo["nome"]] = [atteso[0], PAROLE[RUOLI[atteso[1]]]]
    return nomi


def main():
    disegno = json.load(sys.stdin)
    json.dump({"nomi": nomi_attesi(disegno), "colonne": COLONNE, "menu": giocatore.MENU,
               "tavolozza": sorted(TAVOLOZZA)}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
