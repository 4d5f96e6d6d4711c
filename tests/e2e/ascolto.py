#!/usr/bin/python3
"""Plays a whole round of Velmora by the keyboard alone, as a child who cannot see the screen
plays it with Orca (lettore.py runs it), and checks what Orca says: every verdict, the box or
the move button the focus goes to after each right answer, the first box after "avanti", the
open box again after "Informazioni" and after "Esci" answered No, and never the meadow.

The screen is read over the accessibility bus only for the answer a box wants; what the child
hears is checked on Orca's words alone. Qt finds the accessibility bus on its own: Orca turns
the desktop's accessibility on, as on a child's desktop.
"""

import os
import re
import sys

from lettore import leggi_detto
from partita import COLONNE, Fallimento, Giocatore, attendi, gioca_e_riferisci, \
    opzioni_giocatore

# What Orca must never say: the meadow is looked at, never acted on.
MAI = "recinto"


class Ascoltatore(Giocatore):
    AMBIENTE = {}

    def __init__(self, programma, schermate, cartella):
        super().__init__(programma, schermate, cartella)
        self.registro = os.environ["VELMORA_ORCA_REGISTRO"]
        self.udito = 0
        # What Orca did not say, each as the failure's line: the play goes on to the end, the
        # keys reaching the game whatever Orca says, so one run tells every place a child is
        # left without a word.
        self.mancati = []

    def sente(self, parole, dopo):
        """Waits until Orca has said `parole` (a control's name, a verdict, words of a box)
        since the last key, and notes it missing if it does not; `dopo` names what the child
        did."""
        cerca = re.compile(r"(?<!\w)" + re.escape(parole) + r"(?!\w)")
        detto = []

        def sentito():
            detto[:] = leggi_detto(self.registro)[self.udito:]
            return any(cerca.search(riga) for riga in detto)
        try:
            attendi(f"Orca to say {parole!r}", sentito)
        except Fallimento:
            self.mancati.append(f"after {dopo}, Orca did not say {parole!r}; it said {detto}")

    def tasto(self, simbolo):
        self.udito = len(leggi_detto(self.registro))
        self.schermo.tasto(simbolo)

    def menu(self, nome):
        self.udito = len(leggi_detto(self.registro))
        super().menu(nome)

    def aperta_ora(self):
        return attendi("a box to take the typing", lambda: self.aperta(self.leggi()))

    def gioca(self):
        try:
            self.ascolta()
        except Fallimento as errore:
            # What went unheard before the play stopped tells why it stopped.
            if self.mancati and not str(errore).startswith("what"):
                raise Fallimento("\n".join(self.mancati + [str(errore)])) from None
            raise

    def ascolta(self):
        self.app = attendi("the program on the accessibility bus", self.trova_app)
        self.attendi_finestra("the start window",
                              lambda nodi: any(n.get_name() == "Avvio" for n in nodi))
        self.sente("Velmora", "the start window showed")
        self.tasto("Return")
        self.finestra, self.nodi = self.attendi_finestra(
            "the game window", lambda nodi: any(n.get_name() == "avanti" for n in nodi))
        self.sente("dentro, riga 1", "'Avvio' pressed by Return")
        esatti, errati = self.gioca_giro()
        self.tasto("Return")
        self.sente("dentro, riga 1", "'avanti' pressed by Return")
        # Each box opened from the menu bar, the button with the focus Orca says, and the keys
        # and words that close it. The command is clicked: with Orca listening, Qt 6.4's
        # accessibility bridge passes each key on once Orca has seen it, and now and then the
        # menu bar Alt's press opened was closed again by its release, so the next key was an
        # answer. (Opened by a click, the box's text is not read by Orca 43, only its button.)
        for comando, testo, risposta in (
                ("Informazioni", ("OK",), (("Return", "dentro, riga 1"),)),
                ("Esci", ("Sì",), (("Tab", "No"), ("Return", "dentro, riga 1")))):
            self.menu(comando)
            for parole in testo:
                self.sente(parole, f"'{comando}' chosen")
            for simbolo, parole in risposta:
                self.tasto(simbolo)
                self.sente(parole, f"{simbolo} in the box of '{comando}'")
        tutto = leggi_detto(self.registro)
        if any(MAI in riga for riga in tutto):
            self.mancati.append(f"Orca said {MAI!r}: {[r for r in tutto if MAI in r]}")
        if self.mancati:
            raise Fallimento("what a child did not hear:\n" + "\n".join(self.mancati))
        print(f"Orca spoke {len(tutto)} utterances; {esatti} right, {errati} wrong answers")

    def gioca_giro(self):
        """Plays the round by the keyboard: one wrong answer in the first box, then every box
        right, each row's move button pressed by Return. Returns the counts."""
        esatti = errati = 0
        sbaglia = True
        while True:
            schermo = self.leggi()
            box = self.aperta(schermo)
            if box is None:
                break
            atteso = schermo["figure"][dict(COLONNE)[box.rsplit(" ", 1)[0]]]
            if sbaglia:
                sbaglia = False
                errati += 1
                self.tasto(str((atteso + 1) % 10))
                self.sente(f"Sbagliato. Esatti {esatti}, errati {errati}.",
                           f"a wrong answer in {box!r}")
            esatti += 1
            self.tasto(str(atteso))
            self.sente(f"Giusto. Esatti {esatti}, errati {errati}.",
                       f"the right answer in {box!r}")
            dopo = attendi(f"the right answer {atteso} typed in {box!r} to be judged and the "
                           "focus to move on",
                           lambda: (lambda s: self.aperta(s) != box and
                                    (self.aperta(s) or self.acceso(s)))(self.leggi()))
            self.sente(dopo, f"the right answer in {box!r}")
            if dopo != "avanti" and not self.aperta(self.leggi()):
                self.tasto("Return")
                self.sente(self.aperta_ora(), f"Return on {dopo!r}")
        return esatti, errati


def main():
    opzioni = opzioni_giocatore()
    giocatore = Ascoltatore(opzioni.programma, opzioni.schermate, opzioni.cartella)
    return gioca_e_riferisci(giocatore, giocatore.gioca)


if __name__ == "__main__":
    sys.exit(main())
