#!/usr/bin/python3
"""Sets up what a player's desktop offers and plays Velmora there end to end.

Installs the program into a temporary prefix as a user would, brings up the test desktop
(scrivania.py) the variant describes and runs partita.py there (other players reuse `esegui`).

    gioca_variante.py --build <build folder> --variante <one of VARIANTI>
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from lettore import avvia_orca
from scrivania import ErroreScrivania, Scrivania, ScrivaniaSway

QUI = os.path.dirname(os.path.abspath(__file__))

# What each variant changes in the player's desktop. A player's desktop runs a sound server;
# "senza-audio" has none, so the game cannot open a sound output at all. "con-opzioni-qt"
# starts the program with the toolkit's own options on its command line, which it must ignore.
# "wayland" plays on a Wayland compositor instead of an X server; the compositor places the
# windows, as a window manager would. "orca" plays by the keyboard alone with Orca running
# (ascolto.py), Orca's debug file kept with the screenshots.
_X = {"wayland": False, "wm": True, "suono": True, "togli_suoni": False, "opzioni_qt": False,
      "orca": False}
VARIANTI = {
    "con-wm": _X,
    "senza-wm": dict(_X, wm=False),
    "senza-audio": dict(_X, suono=False),
    "senza-suoni": dict(_X, togli_suoni=True),
    "con-opzioni-qt": dict(_X, opzioni_qt=True),
    "wayland": dict(_X, wayland=True),
    "orca": dict(_X, orca=True),
}

# Only a hung play runs this long; it ends well within the test's own timeout, so the desktop
# is still stopped.
DURATA_MASSIMA = 540.0


def esegui(build, variante, script, schermate, durata, programma=None):
    """Installs the program from `build` (unless `programma` names one installed already), sets
    up the desktop `variante` describes and runs `script` there with --programma, --schermate
    and --cartella; returns its exit status, 1 if it runs past `durata` seconds. Every process
    started is stopped before it returns; a desktop that does not come up raises
    ErroreScrivania."""
    with tempfile.TemporaryDirectory(prefix="velmora-e2e-") as tmp:
        if programma is None:
            prefisso = os.path.join(tmp, "prefisso")
            subprocess.run(["cmake", "--install", build, "--prefix", prefisso], check=True,
                           stdout=subprocess.DEVNULL)
            programma = os.path.join(prefisso, "bin", "velmora")
            if variante["togli_suoni"]:
                shutil.rmtree(os.path.join(prefisso, "bin", "suoni"))
        scrivania = ScrivaniaSway(suono=variante["suono"]) if variante["wayland"] else \
            Scrivania(wm=variante["wm"], suono=variante["suono"])
        with scrivania:
            if variante["orca"]:
                avvia_orca(scrivania, os.path.join(schermate, "orca.log"))
            comando = [sys.executable, script, "--programma", programma,
                       "--schermate", schermate, "--cartella", scrivania.casa]
            if variante["opzioni_qt"]:
                comando.append("--opzioni-qt")
            return scrivania.esegui(comando, durata)


def main():
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("--build", required=True)
    argomenti.add_argument("--variante", required=True, choices=sorted(VARIANTI))
    opzioni = argomenti.parse_args()

    schermate = os.path.join(opzioni.build, "tests", "e2e", "screenshots", opzioni.variante)
    shutil.rmtree(schermate, ignore_errors=True)
    os.makedirs(schermate)

    # Stopped from outside (the test's timeout), it still stops the desktop.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    inizio = time.monotonic()
    try:
        esito = esegui(opzioni.build, VARIANTI[opzioni.variante],
                       os.path.join(QUI, "ascolto.py" if opzioni.variante == "orca"
                                    else "partita.py"), schermate, DURATA_MASSIMA)
    except ErroreScrivania as errore:
        print(errore)
        esito = 1
    print(f"variant {opzioni.variante}: {'passed' if esito == 0 else 'FAILED'} in "
          f"{time.monotonic() - inizio:.1f} s; screenshots in {schermate}")
    return esito


if __name__ == "__main__":
    sys.exit(main())
