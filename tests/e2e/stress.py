#!/usr/bin/python3
"""Brings the test desktop up and down many times under load and counts the failures.

Starts alternate with the window manager and the sound server, as a player's desktop, and
without either; `--insieme` of them run at once, while `--carico` processes keep cores busy, as
two end-to-end tests side by side in the sanitizer build do. In each desktop a few short X
clients come and go one after the other (each leaving the server without clients for a moment),
the accessibility bus is asked for its address and the sound server, where there is one, for
its details.
Not part of ./test.sh: it takes minutes.

    stress.py [--avvii 200] [--insieme 2] [--carico 1]
"""

import argparse
import multiprocessing
import subprocess
import sys
import threading
import time

from scrivania import ErroreScrivania, Scrivania

# Every client leaves before the next one connects.
CLIENTI = ("xdpyinfo >/dev/null && xprop -root _NET_SUPPORTED >/dev/null && "
           "xdotool getdisplaygeometry >/dev/null && "
           "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
           "org.a11y.Bus.GetAddress >/dev/null")
CLIENTE_SUONO = " && pactl info >/dev/null"


def occupa():
    while True:
        pass


def avvio(numero, esiti, lucchetto):
    wm = numero % 2 == 0
    inizio = time.monotonic()
    try:
        with Scrivania(wm=wm, suono=wm) as scrivania:
            salita = time.monotonic() - inizio
            clienti = subprocess.run(["sh", "-c", CLIENTI + (CLIENTE_SUONO if wm else "")],
                                     env=scrivania.env, timeout=60, capture_output=True,
                                     text=True)
            errore = None if clienti.returncode == 0 else \
                f"the clients ended with status {clienti.returncode}: {clienti.stderr.strip()}"
    except (ErroreScrivania, subprocess.TimeoutExpired) as e:
        salita, errore = time.monotonic() - inizio, str(e)
    with lucchetto:
        esiti.append((wm, salita, errore))
        if errore:
            print(f"start {numero} ({'with' if wm else 'without'} window manager and sound "
                  f"server) FAILED: {errore}", flush=True)


def main():
    argomenti = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    argomenti.add_argument("--avvii", type=int, default=200, help="desktop starts in all")
    argomenti.add_argument("--insieme", type=int, default=2, help="starts at the same time")
    argomenti.add_argument("--carico", type=int, default=1, help="busy processes meanwhile")
    opzioni = argomenti.parse_args()

    occupati = [multiprocessing.Process(target=occupa, daemon=True)
                for _ in range(opzioni.carico)]
    for p in occupati:
        p.start()
    esiti, lucchetto = [], threading.Lock()
    inizio = time.monotonic()
    try:
        prossimo = 0
        while prossimo < opzioni.avvii:
            gruppo = [threading.Thread(target=avvio, args=(n, esiti, lucchetto))
                      for n in range(prossimo, min(prossimo + opzioni.insieme, opzioni.avvii))]
            for t in gruppo:
                t.start()
            for t in gruppo:
                t.join()
            prossimo += len(gruppo)
            if prossimo % 20 == 0:
                print(f"{prossimo} starts, {sum(1 for e in esiti if e[2])} failed", flush=True)
    finally:
        for p in occupati:
            p.terminate()

    falliti = [e for e in esiti if e[2]]
    salite = sorted(e[1] for e in esiti)
    for wm in (True, False):
        parte = [e for e in esiti if e[0] == wm]
        print(f"{'with' if wm else 'without'} window manager and sound server: {len(parte)} "
              f"starts, {sum(1 for e in parte if e[2])} failed")
    print(f"{len(esiti)} desktop starts, {opzioni.insieme} at a time, {opzioni.carico} busy "
          f"processes: {len(falliti)} failed; bring-up median {salite[len(salite) // 2]:.2f} s, "
          f"max {salite[-1]:.2f} s; {time.monotonic() - inizio:.0f} s in all")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
