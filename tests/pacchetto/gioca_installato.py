#!/usr/bin/python3
"""Plays an installed Velmora end to end, on gioca_variante.py's desktop with partita.py's player and
a sound server that takes the cues and plays them into nothing. Checks that the cues the game
played were read from the folder "suoni" beside the program's real file, however the program was
reached.

    gioca_installato.py --programma <path> --schermate <folder>
"""

import argparse
import ctypes
import os
import struct
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(QUI, "..", "e2e"))
import gioca_variante  # noqa: E402

IN_OPEN = 0x20
IN_NONBLOCK = 0o4000
EVENTO = struct.Struct("iIII")  # watch, mask, cookie, length of the name that follows


class Aperture:
    """The names of the files opened in one folder, as the kernel reports them."""

    def __init__(self, cartella):
        libc = ctypes.CDLL(None, use_errno=True)
        self.fd = libc.inotify_init1(IN_NONBLOCK)
        if self.fd < 0 or libc.inotify_add_watch(self.fd, os.fsencode(cartella), IN_OPEN) < 0:
            raise OSError(ctypes.get_errno(), f"cannot watch {cartella}")

    def nomi(self):
        nomi = set()
        while True:
            try:
                dati = os.read(self.fd, 65536)
            except BlockingIOError:
                return nomi
            pos = 0
            while pos < len(dati):
                *_, lunghezza = EVENTO.unpack_from(dati, pos)
                pos += EVENTO.size
                nomi.add(dati[pos:pos + lunghezza].rstrip(b"\0").decode())
                pos += lunghezza


def main():
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("--programma", required=True)
    argomenti.add_argument("--schermate", required=True)
    opzioni = argomenti.parse_args()
    os.makedirs(opzioni.schermate, exist_ok=True)

    reale = os.path.realpath(opzioni.programma)
    suoni = os.path.realpath(os.path.join(os.path.dirname(reale), "suoni"))
    print(f"{opzioni.programma} is {reale}; its cues are in {suoni}")
    aperture = Aperture(suoni)
    try:
        # The player's desktop, sound server included: the game reads every cue it plays.
        esito = gioca_variante.esegui(None, gioca_variante.VARIANTI["con-wm"],
                             os.path.join(QUI, "..", "e2e", "partita.py"), opzioni.schermate,
                             gioca_variante.DURATA_MASSIMA, programma=opzioni.programma)
    except gioca_variante.ErroreScrivania as errore:
        print(errore)
        esito = 1
    aperti = aperture.nomi()
    print(f"cue files the game opened there: {' '.join(sorted(aperti)) or 'none'}")
    giusti = {f"si{n}.wav" for n in range(1, 5)}
    if esito == 0 and not ("no.wav" in aperti and aperti & giusti):
        print("FAILED: the game played its cues from somewhere else, or not at all")
        esito = 1
    print(f"play of {opzioni.programma}: {'passed' if esito == 0 else 'FAILED'}")
    return esito


if __name__ == "__main__":
    sys.exit(main())
