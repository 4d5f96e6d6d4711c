#!/usr/bin/python3
"""Runs scimmia.py on the installed program, in the desktop of the end-to-end tests with a
window manager.

    monkey.py --build <build folder>      (VELMORA_MONKEY_SEED=<n> replays a run)
"""

import argparse
import os
import shutil
import sys
import time

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(QUI, "..", "e2e"))
import gioca_variante  # noqa: E402

# Well within the test's own timeout, so the harness still stops what it started.
DURATA_MASSIMA = 840.0


def main():
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("--build", required=True)
    opzioni = argomenti.parse_args()
    schermate = os.path.join(opzioni.build, "tests", "monkey", "screenshots")
    shutil.rmtree(schermate, ignore_errors=True)
    os.makedirs(schermate)
    inizio = time.monotonic()
    esito = gioca_variante.esegui(opzioni.build, gioca_variante.VARIANTI["con-wm"],
                                  os.path.join(QUI, "scimmia.py"), schermate, DURATA_MASSIMA)
    print(f"monkey: {'passed' if esito == 0 else 'FAILED'} in {time.monotonic() - inizio:.1f} s; "
          f"screenshots in {schermate}")
    return esito


if __name__ == "__main__":
    sys.exit(main())
