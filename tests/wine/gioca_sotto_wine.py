#!/usr/bin/python3
"""Plays the Windows build under Wine end to end on the test desktop (tests/e2e/scrivania.py).

Unpacks the program beside its sounds into a folder of its own, as a user unpacks the zip (or,
given no sounds, plays it where it lies in the prefix, as the installer put it there), sets
Wine's DPI in the prefix VELMORA_WINEPREFIX names (created first if need be; never the caller's
WINEPREFIX), brings up the desktop the
variant describes and runs giocatore.py there (or another player taking its options, as the
monkey, tests/monkey/scimmia.py). The wine server is stopped before the desktop
goes, so the next run starts a session of its own on its own display.

    gioca_sotto_wine.py --programma velmora.exe [--suoni DIR] --sonda sonda.exe --schermate DIR
             --variante con-wm|senza-wm|dpi200 [--copione player.py --durata SECONDS]
"""

import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(QUI, "..", "e2e"))
from scrivania import ErroreScrivania, Scrivania  # noqa: E402

WINE_SH = os.path.join(QUI, "..", "..", "tools", "wine.sh")

# The window manager, Wine's DPI and the screen of each run: at 200 % the game window needs
# more than 1024 x 768.
VARIANTI = {
    "con-wm": {"wm": True, "dpi": 96, "schermo": "1024x768x24"},
    "senza-wm": {"wm": False, "dpi": 96, "schermo": "1024x768x24"},
    "dpi200": {"wm": True, "dpi": 192, "schermo": "2048x1536x24"},
}


# Linux's ADDR_NO_RANDOMIZE personality flag.
SENZA_ASLR = 0x0040000


def senza_aslr():
    """Every program started from here on runs with its address space laid out without
    randomization, Wine among them: Debian's Wine loader sits at a fixed address with the heap
    after it at a random distance, and now and then the heap took the page Wine keeps for its
    shared user data, so the program never started (tools/wine.sh does the same)."""
    libc = ctypes.CDLL(None, use_errno=True)
    attuale = libc.personality(0xFFFFFFFF)
    if attuale < 0 or libc.personality(attuale | SENZA_ASLR) < 0:
        raise OSError(ctypes.get_errno(), "personality(ADDR_NO_RANDOMIZE) failed")


def wine(*comando, env=None, check=True):
    subprocess.run(comando, env=env, check=check, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def prepara_prefisso(dpi):
    """The prefix, with the DPI every program in it starts with; no server left running."""
    env = dict(os.environ, WINEDEBUG="-all")
    env.pop("DISPLAY", None)
    wine(WINE_SH, "--prepara", env=env)
    wine("wineserver", "--kill", env=env, check=False)
    wine("wineserver", "--wait", env=env)
    wine("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
         "REG_DWORD", "/d", str(dpi), "/f", env=env)
    # The registry reaches the disk when the server ends; the play starts a new one.
    wine("wineserver", "--wait", env=env)


def main():
    argomenti = argparse.ArgumentParser()
    for opzione in ("--programma", "--sonda", "--schermate"):
        argomenti.add_argument(opzione, required=True)
    argomenti.add_argument("--suoni")
    argomenti.add_argument("--variante", required=True, choices=sorted(VARIANTI))
    argomenti.add_argument("--copione", default=os.path.join(QUI, "giocatore.py"))
    # Only a hung play runs this long: it must end within the test's own timeout, so that the
    # desktop is still stopped.
    argomenti.add_argument("--durata", type=float, default=540.0)
    opzioni = argomenti.parse_args()
    senza_aslr()
    variante = VARIANTI[opzioni.variante]
    prefisso = os.environ.get("VELMORA_WINEPREFIX") or os.path.join(
        tempfile.gettempdir(), f"velmora-wine-e2e-{os.getuid()}")
    os.environ["VELMORA_WINEPREFIX"] = os.environ["WINEPREFIX"] = prefisso
    schermate = os.path.join(opzioni.schermate, opzioni.variante)
    shutil.rmtree(schermate, ignore_errors=True)
    os.makedirs(schermate)

    # Stopped from outside (the test's timeout), it still stops the desktop.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    inizio = time.monotonic()
    esito = 1
    try:
        prepara_prefisso(variante["dpi"])
        with tempfile.TemporaryDirectory(prefix="velmora-wine-") as tmp:
            programma = opzioni.programma
            if opzioni.suoni:
                cartella = os.path.join(tmp, "velmora")
                os.makedirs(cartella)
                programma = shutil.copy(opzioni.programma, cartella)
                shutil.copytree(opzioni.suoni, os.path.join(cartella, "suoni"))
            with Scrivania(wm=variante["wm"], schermo=variante["schermo"]) as scrivania:
                try:
                    esito = scrivania.esegui(
                        [sys.executable, opzioni.copione,
                         "--programma", programma, "--sonda", opzioni.sonda,
                         "--schermate", schermate, "--cartella", scrivania.casa,
                         "--dpi", str(variante["dpi"])], opzioni.durata)
                finally:
                    wine("wineserver", "--kill", env=scrivania.env, check=False)
                    wine("wineserver", "--wait", env=scrivania.env)
    except ErroreScrivania as errore:
        print(errore)
    print(f"variant {opzioni.variante}: {'passed' if esito == 0 else 'FAILED'} in "
          f"{time.monotonic() - inizio:.1f} s; screenshots in {schermate}")
    return esito


if __name__ == "__main__":
    sys.exit(main())
