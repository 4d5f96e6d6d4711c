#!/usr/bin/python3
"""Lets a monkey loose on Velmora's game window, inside the desktop gioca_variante.py set up: the
Linux build read over the accessibility bus, or given the probe (--sonda) the Windows build under
Wine read through it (tests/wine/gioca_sotto_wine.py --copione runs it there).

Ten thousand random real X events from a seeded generator (VELMORA_MONKEY_SEED, else a fresh
seed, printed either way): keys with and without modifiers, clicks anywhere in the window, the
menu bar included. Every message box the menu opens is answered (the information OK, the exit
question No). Every hundred events the program must still run and the round it shows must hold
together: one open box or one enabled button, and the lambs shown inside and outside one fewer
than the rows shown.
"""

import os
import random
import string
import subprocess
import sys
import time
import traceback

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(QUI, "..", "e2e"))
sys.path.insert(0, os.path.join(QUI, "..", "wine"))
from giocatore import GiocatoreWine  # noqa: E402
from partita import Atspi, Fallimento, Giocatore, attendi, opzioni_giocatore  # noqa: E402

EVENTI = 10000
LOTTO = 100
PROPORZIONE_CLIC = 0.25
# Most clicks fall anywhere in the window; a few are aimed at the menu bar, which is thin.
PROPORZIONE_MENU = 0.06

FRECCE = ("Left", "Right", "Up", "Down")
TASTI = (list(string.digits) + list(string.ascii_lowercase) + [f"KP_{d}" for d in range(10)]
         + [f"F{n}" for n in range(1, 13)] + list(FRECCE)
         + ["Home", "End", "BackSpace", "Delete", "Tab", "Escape"])
MODIFICATORI = ("shift", "ctrl", "alt")
# The commands of the round whose enabled state the invariant counts.
MOSSE = ("fai uscire una pecora", "fai entrare una pecora", "avanti")
DOMANDA = "Vuoi uscire dal programma?"
INFORMAZIONI = "-----------------------"


def ammesso(modificatori, tasto):
    """False for the combinations the window manager or the X server keeps for itself: they
    close the window (Alt+F4), lower it or pass the focus on (Alt+Escape, Alt+Tab), send it to
    another desktop (Ctrl or Shift with Alt and an arrow) or end the server
    (Ctrl+Alt+Backspace). False too for Shift+F10 with any other modifier, which may open an
    answer box's own menu: that menu takes the next click, so whether a click on the menu bar
    opens a message box could not be known before it is sent; and for Ctrl+M, which Windows
    takes for Return: in the menu bar opened by F10 it runs the command chosen, whose message box
    the keys after it would answer unforeseen (Sì by its access key ends the program)."""
    if "shift" in modificatori and tasto == "F10" or "ctrl" in modificatori and tasto == "m":
        return False
    if "alt" not in modificatori:
        return True
    if tasto in ("F4", "Escape", "Tab"):
        return False
    if ("ctrl" in modificatori or "shift" in modificatori) and tasto in FRECCE:
        return False
    return not ("ctrl" in modificatori and tasto in ("BackSpace", "Delete"))


# Pixels either side of a menu command's edge where a click is never sent.
BORDO = 2


def dentro(px, py, rettangolo, margine):
    """Whether (px, py) lies in the rectangle grown by `margine` pixels on every side."""
    x, y, w, h = rettangolo
    return x - margine <= px < x + w + margine and y - margine <= py < y + h + margine


class Scimmia:
    def __init__(self, giocatore, seme):
        self.giocatore = giocatore
        self.caso = random.Random(seme)
        self.lotto = []
        self.risposte = {"OK": 0, "No": 0, "Wine": 0}
        self.tasti = [t for t in TASTI if t not in giocatore.TASTI_DEL_SISTEMA]
        self.finestra, self.barra, comandi = giocatore.luoghi()
        # The menu commands that open a message box, as screen rectangles.
        self.con_messaggio = [comandi[nome] for nome in ("Esci", "Informazioni") if nome in comandi]
        if len(self.con_messaggio) != 2:
            raise Fallimento(f"the menu bar shows no 'Esci' and 'Informazioni': {sorted(comandi)}")

    def evento(self):
        """One random event as xdotool arguments, and whether it may open a message box."""
        if self.caso.random() < PROPORZIONE_CLIC:
            x, y, w, h = self.barra if self.caso.random() < PROPORZIONE_MENU else self.finestra
            while True:
                px = x + self.caso.randrange(w)
                py = y + self.caso.randrange(h)
                # A click on a command's very edge may or may not reach it: such places are
                # drawn again, so that whether a message box comes is known before the click.
                if not any(dentro(px, py, r, BORDO) and not dentro(px, py, r, -BORDO)
                           for r in self.con_messaggio):
                    break
            apre = any(dentro(px, py, r, 0) for r in self.con_messaggio)
            return ["mousemove", str(px), str(py), "click", "--delay", "10", "1"], apre
        while True:
            tasto = self.caso.choice(self.tasti)
            modificatori = [] if self.caso.random() < 0.75 else \
                self.caso.sample(MODIFICATORI, self.caso.choice((1, 1, 1, 2)))
            if ammesso(modificatori, tasto):
                return ["key", "--delay", "8", "+".join(modificatori + [tasto])], False

    def manda_lotto(self):
        """Sends the next hundred events; a click that may open a message box ends a chunk,
        so that no later key or click lands on the box before it is answered."""
        self.lotto = [self.evento() for _ in range(LOTTO)]
        pezzo = []
        for argomenti, apre in self.lotto:
            pezzo += argomenti
            if apre:
                subprocess.run(["xdotool"] + pezzo, check=True)
                pezzo = []
                self.rispondi_messaggi(atteso=True)
        if pezzo:
            subprocess.run(["xdotool"] + pezzo, check=True)
        self.rispondi_messaggi(atteso=False)

    def rispondi_messaggi(self, atteso):
        """Answers every message box shown: the information OK, the exit question No."""
        g = self.giocatore
        if atteso:
            attendi("a message box after a click on its menu command", g.messaggi)
        while g.messaggi():
            # A key pressed before the box is the active window would reach the game instead.
            nodi = attendi("the message box to be the active window", g.messaggio_attivo)
            if any(DOMANDA in n.get_name() for n in nodi):
                g.clic(g.nodo(nodi, "No", Atspi.Role.PUSH_BUTTON))
                self.risposte["No"] += 1
            elif any(INFORMAZIONI in n.get_name() for n in nodi):
                g.tasto("Return")
                self.risposte["OK"] += 1
            elif g.scatola_di_wine():
                # Wine's own "About Wine" box, which Wine puts in every window's system menu
                # (F10, Left, A opens it); Windows has no such box, and it is not the program's.
                g.tasto("Return")
                self.risposte["Wine"] += 1
            else:
                raise Fallimento("a message box that is neither the information nor the exit "
                                 "question")
            attendi("the message box to close", lambda: not g.messaggi())

    def violazioni(self):
        schermo = self.giocatore.leggi()
        aperte = [nome for nome, (vista, attiva, _, _) in schermo["caselle"].items()
                  if vista and attiva]
        attivi = [nome for nome in MOSSE if schermo["pulsanti"].get(nome)]
        righe = sum(1 for nome, (vista, *_) in schermo["caselle"].items()
                    if vista and nome.rsplit(" ", 1)[0] == "dentro, riga")
        dentro = schermo["figure"].get("pecora dentro", 0)
        fuori = schermo["figure"].get("pecora fuori", 0)
        errori = []
        if len(aperte) + len(attivi) != 1:
            errori.append(f"open boxes {aperte} and enabled commands {attivi}: "
                          "not exactly one of them")
        if dentro + fuori != righe - 1:
            errori.append(f"{dentro} lambs inside + {fuori} outside, {righe} rows shown")
        return errori

    def controlla(self):
        if self.giocatore.processo.poll() is not None:
            raise Fallimento(f"the program ended with status {self.giocatore.processo.returncode}")
        ultime = []

        def rispettate():
            ultime[:] = self.violazioni()
            return not ultime
        try:
            # Read until the program has handled what it was sent: a read may fall between two
            # handlers while the last events are still queued.
            attendi("the round's invariants", rispettate)
        except Fallimento:
            raise Fallimento("the round breaks its invariants: " + "; ".join(ultime))

    def corri(self):
        inizio = time.monotonic()
        for n in range(EVENTI // LOTTO):
            self.manda_lotto()
            self.controlla()
            if (n + 1) % 10 == 0:
                print(f"{(n + 1) * LOTTO} events in {time.monotonic() - inizio:.0f} s; "
                      f"boxes answered {self.risposte}", flush=True)


def main():
    opzioni = opzioni_giocatore(("--sonda", {}), ("--dpi", {"type": int, "default": 96}))
    seme = int(os.environ.get("VELMORA_MONKEY_SEED") or random.SystemRandom().randrange(2**32))
    print(f"monkey seed {seme} (set VELMORA_MONKEY_SEED={seme} to replay it)", flush=True)
    # Given the probe, the program is the Windows build, run under Wine.
    giocatore = GiocatoreWine(opzioni.programma, opzioni.sonda, opzioni.schermate,
                              opzioni.cartella, opzioni.dpi) if opzioni.sonda else \
        Giocatore(opzioni.programma, opzioni.schermate, opzioni.cartella)
    scimmia = None
    try:
        giocatore.avvio()
        giocatore.gioco()
        scimmia = Scimmia(giocatore, seme)
        scimmia.corri()
        return 0
    except Exception as errore:
        print(f"FAILED with seed {seme}: {errore}")
        if not isinstance(errore, Fallimento):
            traceback.print_exc(file=sys.stdout)
        if scimmia is not None:
            print("the last batch, as xdotool arguments:")
            for argomenti_evento, _ in scimmia.lotto:
                print("  " + " ".join(argomenti_evento))
        giocatore.rapporto()
        return 1
    finally:
        giocatore.chiudi()


if __name__ == "__main__":
    sys.exit(main())
