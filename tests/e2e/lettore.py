#!/usr/bin/python3
"""Orca, the screen reader of a Debian desktop, on a test desktop (scrivania.py), and what it
says.

Orca runs as on a child's desktop: in Italian, speaking through speech-dispatcher and espeak-ng
into the desktop's sound server (without one speech-dispatcher cannot open audio and Orca
hangs), found by the programs over the accessibility bus. It refuses to start while another
Orca of the same user runs, so each one has a PID namespace of its own and runs beside other
tests. What it says is read from its debug file's "SPEECH OUTPUT" lines, nothing else of its
format.

As a command, runs a player on a desktop with Orca and exits with its status:

    lettore.py --registro-in CARTELLA -- player [args]

the player finding Orca's debug file in VELMORA_ORCA_REGISTRO.
"""

import argparse
import os
import re
import shlex
import signal
import subprocess
import sys
import threading
import time

from scrivania import ErroreScrivania, Scrivania

# Orca's messages, its names of roles and espeak-ng's voice follow the locale.
LOCALE = "it_IT.UTF-8"
# The utterance of a "SPEECH OUTPUT" line: quoted, maybe over several lines (a message box's
# text), maybe followed by the voice's settings.
UTTERANZA = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{[^\n]*)?\r?\n", re.DOTALL)
# Orca takes seconds to start; two sanitizer runs beside it make them more.
ATTESA_ORCA = 60.0


def avvia_orca(scrivania, registro):
    """Starts Orca on `scrivania`, the desktop then in Italian for every program started after
    it, with its debug file at `registro` (VELMORA_ORCA_REGISTRO in the desktop's environment);
    returns once Orca has spoken its greeting, its sign that it listens to the bus."""
    if subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().find(
            LOCALE.lower().replace("-", "")) < 0:
        raise ErroreScrivania(f"the {LOCALE} locale is not built (tools/deps.sh builds it)")
    scrivania.env.update(LANG=LOCALE, LC_ALL=LOCALE, LANGUAGE="it",
                         VELMORA_ORCA_REGISTRO=registro)
    # Orca writes its debug file line by line only when that file is a terminal: it writes to
    # its output, a terminal of ours, copied to `registro` as it comes. (Under `script` as the
    # namespace's first process, `script` spins and Orca hangs as it starts its speech.)
    open(registro, "w").close()
    terminale, lato_orca = os.openpty()
    orca = scrivania.processi.avvia(
        ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc",
         "orca", "--debug-file", "/dev/stdout"],
        scrivania.env, stdin=subprocess.DEVNULL, stdout=lato_orca, stderr=lato_orca)
    os.close(lato_orca)
    threading.Thread(target=copia, args=(terminale, registro), daemon=True).start()
    fine = time.monotonic() + ATTESA_ORCA
    while not leggi_detto(registro):
        if orca.poll() is not None:
            with open(registro, encoding="utf-8", errors="replace") as f:
                detto = f.read()[-2000:]
            raise ErroreScrivania(f"Orca ended with status {orca.returncode} before it said "
                                  f"anything; it printed:\n{detto}")
        if time.monotonic() > fine:
            raise ErroreScrivania(f"Orca said nothing within {ATTESA_ORCA:.0f} s")
        time.sleep(0.1)


def copia(terminale, registro):
    """Copies what comes from `terminale` to the file `registro` as it comes, until it closes."""
    with open(registro, "ab", buffering=0) as f:
        while True:
            try:
                pezzo = os.read(terminale, 65536)
            except OSError:  # the terminal's other side closed: Orca has ended
                pezzo = b""
            if not pezzo:
                os.close(terminale)
                return
            f.write(pezzo)


def leggi_detto(registro):
    """The utterances of Orca's debug file `registro` so far, in order."""
    with open(registro, encoding="utf-8", errors="replace", newline="") as f:
        return [m.group(1) for m in UTTERANZA.finditer(f.read())]


def main():
    argomenti = argparse.ArgumentParser(
        description="Runs a command on a test desktop with Orca and exits with its status.")
    argomenti.add_argument("--registro-in", required=True,
                           help="folder Orca's debug file is kept in")
    argomenti.add_argument("--durata", type=float, default=540.0,
                           help="seconds the command may run")
    argomenti.add_argument("comando", nargs=argparse.REMAINDER)
    opzioni = argomenti.parse_args()
    comando = opzioni.comando[1:] if opzioni.comando[:1] == ["--"] else opzioni.comando
    os.makedirs(opzioni.registro_in, exist_ok=True)
    registro = os.path.join(opzioni.registro_in, "orca.log")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    inizio = time.monotonic()
    try:
        with Scrivania(suono=True) as scrivania:
            avvia_orca(scrivania, registro)
            stato = scrivania.esegui(comando, opzioni.durata)
    except ErroreScrivania as errore:
        print(errore, file=sys.stderr)
        stato = 1
    print(f"{shlex.join(comando[:2])}: {'passed' if stato == 0 else 'FAILED'} in "
          f"{time.monotonic() - inizio:.1f} s with Orca; what it said is in {registro}")
    return stato


if __name__ == "__main__":
    sys.exit(main())
