#!/usr/bin/python3
"""Plays the Windows build of Velmora under Wine as partita.py plays the Linux one: the same
script, the same checks, real keys and clicks from xdotool on the X server. What it sees comes
from the probe (sonda.exe), a Win32 program run in the same Wine, which reads the game's windows
with the Windows API: each control's name (a property the toolkit gives every window), text,
enabled, visible and focused flags and place on the screen; and, once for each window, the name
and role every control gives a screen reader through MSAA, which must be those the Linux build
gives over AT-SPI. What the game announces is what a screen reader's WinEvent hook in the probe
hears: live region changes of a status object, named after the announcement.

    giocatore.py --programma velmora.exe --sonda sonda.exe --schermate DIR --cartella DIR
                 [--dpi 96|192]
"""

import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import partita  # noqa: E402
from partita import ATTESA, COLONNE, Atspi, Fallimento, ImageGrab, attendi  # noqa: E402
from PIL import ImageChops  # noqa: E402

R = Atspi.Role

# The game window's client area, in twips; on the screen it is that many pixels at the DPI / 1440.
AREA_GIOCO = (11970, 8655)

# The names the toolkit gives controls, and what partita.py calls them and takes them for.
NOMI = {
    "BottoneAvvio": ("Avvio", R.PUSH_BUTTON),
    "BtFuori": ("fai uscire una pecora", R.PUSH_BUTTON),
    "BtDentro": ("fai entrare una pecora", R.PUSH_BUTTON),
    "Command2": ("avanti", R.PUSH_BUTTON),
    "ComandoIconaSi": ("giusto", R.IMAGE),
    "ComandoIconaNo": ("sbagliato", R.IMAGE),
    "Image1": ("pecora dentro", R.IMAGE),
    "Image2": ("pecora fuori", R.IMAGE),
    "EtichettaEsatti": ("Esatti", R.LABEL),
    "EtichettaErrati": ("Errati", R.LABEL),
    "Picture1": ("recinto", R.IMAGE),
}
# The MSAA roles of the AT-SPI ones above, and of a window.
RUOLI_MSAA = {R.PUSH_BUTTON: 43, R.IMAGE: 40, R.LABEL: 41, R.TEXT: 42}
RUOLO_FINESTRA = 9
# The MSAA role of the object the game's announcements name.
RUOLO_STATO = 23
# The game window's menu bar, left to right.
MENU = ("Azzera conteggio", "Informazioni", "Esci")
# The control that tells each form's window.
SEGNI = {"FormAvvio": "BottoneAvvio", "FormDentroFuori1": "Text1(0)"}
CASELLA = re.compile(r"Text([1-4])\((\d+)\)$")
ELEMENTO = re.compile(r"(\w+)\(\d+\)$")


class Nodo:
    """One control as the probe saw it, answering what partita.py asks of a node."""

    def __init__(self, nome, ruolo, stato):
        self.nome, self.ruolo, self.stato = nome, ruolo, stato

    def get_name(self):
        return self.nome

    def get_role(self):
        return self.ruolo

    def rett(self):
        return self.stato["rett"]


def nodo_di(figlio):
    """The node partita.py would see for a control of the game or a message box, or None."""
    nome = figlio["nome"]
    casella = CASELLA.match(nome)
    if casella:
        prefisso = COLONNE[int(casella.group(1)) - 1][0]
        return Nodo(f"{prefisso} {int(casella.group(2)) + 1}", R.TEXT, figlio)
    elemento = ELEMENTO.match(nome)
    if (elemento.group(1) if elemento else nome) in NOMI:
        return Nodo(*NOMI[elemento.group(1) if elemento else nome], figlio)
    if figlio["classe"] == "Button":  # a message box's button
        return Nodo(figlio["testo"].replace("&", ""), R.PUSH_BUTTON, figlio)
    if figlio["classe"] == "Static":
        return Nodo(figlio["testo"], R.LABEL, figlio)
    return None


def nome_atteso(figlio):
    """The name and MSAA role of the Linux build's name and role for a control, or None for one
    it leaves unnamed (a line)."""
    nodo = nodo_di(figlio)
    if nodo:
        return nodo.nome, RUOLI_MSAA[nodo.ruolo]
    if figlio["classe"] == "VelmoraLeggero" and figlio["testo"]:  # a label reads as its caption
        return figlio["testo"], RUOLI_MSAA[R.LABEL]
    return None


class GiocatoreWine(partita.Giocatore):
    # A held key's repeats are counted on the accessibility bus, where Wine shows nothing.
    SBAGLIATE = (False,)
    # F10 and Left open the system menu Wine gives every window, where C closes the window and
    # ends the program, as Alt+F4 does (which no monkey sends either).
    TASTI_DEL_SISTEMA = ("c",)
    # Wine raises no focus event when the focus moves between a window's controls: where it
    # ends after an answer is read off the probe, the way it takes is checked in the Windows
    # build's own tests (Win32Test).
    FUOCHI_VISTI = False
    # Windows gives the game window its activation back as a message box closes, and the
    # toolkit the focus to the box that had it.
    FUOCO_DOPO_UN_MESSAGGIO = True

    def __init__(self, programma, sonda, schermate, cartella, dpi):
        self.schermate = schermate
        self.passo = 0
        self.ritagliato = False
        self.dpi = dpi
        self.finestra = None
        self.nodi = []
        self.ultima = []
        self.app = "velmora"  # partita.py's report tells a program never seen by a None here
        env = dict(os.environ, WINEDEBUG="-all")
        # Started as a user starts it: by its path, from a folder of its own, no arguments.
        self.processo = subprocess.Popen(["wine", programma], cwd=cartella, env=env,
                                         start_new_session=True)
        self.sonda = subprocess.Popen(["wine", sonda, os.path.basename(programma)], env=env,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                      encoding="utf-8", start_new_session=True)

    # --- looking -------------------------------------------------------------------------

    def chiedi(self, domanda):
        """The probe's answer to the line `domanda`."""
        self.sonda.stdin.write(domanda + "\n")
        self.sonda.stdin.flush()
        riga = self.sonda.stdout.readline()
        if not riga:
            raise Fallimento(f"the probe ended with status {self.sonda.wait()}")
        return json.loads(riga)

    def finestre_wine(self, msaa=False):
        """Every shown top-level window of the program, as the probe reads it now; with `msaa`,
        with what each window gives a screen reader."""
        self.ultima = self.chiedi("msaa" if msaa else "")
        return self.ultima

    def sentiti(self):
        """The announcements since the last ask, as a screen reader's WinEvent hook in the probe
        heard them: the name of the status object each live region change of the program
        names, asked for as the change arrived."""
        sentiti = self.chiedi("annunci")
        altri = [a for a in sentiti if (a["msaa"] or {}).get("ruolo") != RUOLO_STATO]
        if altri:
            raise Fallimento(f"a live region change named no status object: {altri}")
        return [a["msaa"]["nome"] for a in sentiti]

    def finestra_di(self, nome):
        """The shown window of the form `nome`, known by a control only that form has."""
        segno = SEGNI[nome]
        for f in self.finestre_wine():
            if any(c["nome"] == segno for c in f["figli"]):
                return f
        return None

    def nodi_di(self, finestra):
        nodi = [nodo_di(figlio) for figlio in finestra["figli"]]
        return [n for n in nodi if n]

    def leggi(self):
        finestra = self.finestra_di("FormDentroFuori1")
        if finestra is None:
            raise Fallimento("the game window is gone")
        schermo = {"caselle": {}, "figure": {}, "pulsanti": {}, "contatori": {}, "fuoco": None}
        for n in self.nodi_di(finestra):
            s = n.stato
            # Whatever else has the focus, for a failure to name: the meadow too.
            if s["fuoco"] and n.ruolo != R.TEXT:
                schermo["fuoco"] = n.nome
            if n.ruolo == R.TEXT:
                schermo["caselle"][n.nome] = (s["visibile"], s["abilitato"], s["fuoco"],
                                              s["testo"])
            elif n.ruolo == R.IMAGE:
                schermo["figure"][n.nome] = schermo["figure"].get(n.nome, 0) + int(s["visibile"])
            elif n.ruolo == R.PUSH_BUTTON:
                schermo["pulsanti"][n.nome] = s["abilitato"]
            elif n.ruolo == R.LABEL:
                schermo["contatori"][n.nome] = s["testo"]
        if set(schermo["contatori"]) != {"Esatti", "Errati"}:
            raise Fallimento("the counters 'EtichettaEsatti' and 'EtichettaErrati' are missing")
        return schermo

    def controlla_nomi(self, finestra):
        """The window is named "Velmora" and each of its controls has, through MSAA, the name and
        role the Linux build gives it over AT-SPI."""
        letta = next((f for f in self.finestre_wine(msaa=True) if f["hwnd"] == finestra["hwnd"]),
                     None)
        if letta is None:
            raise Fallimento("the window went while its names were read")
        diversi = []
        if letta["msaa"] != {"nome": "Velmora", "ruolo": RUOLO_FINESTRA}:
            diversi.append(f"the window: {letta['msaa']}")
        nominati = 0
        for figlio in letta["figli"]:
            atteso = nome_atteso(figlio)
            if atteso is None:
                continue
            nominati += 1
            letto = figlio["msaa"] or {}
            if (letto.get("nome"), letto.get("ruolo")) != atteso:
                diversi.append(f"{figlio['nome']}: {letto} instead of {atteso}")
        if diversi:
            raise Fallimento("through MSAA, not the Linux build's names and roles: " +
                             "; ".join(diversi))
        print(f"MSAA: the window and its {nominati} named controls as on Linux")

    def colore(self, immagine, frame, angolo):
        sinistra, _, destra, basso = frame["cliente"]
        x = sinistra + 6 if angolo == "sinistra" else destra - 6
        return immagine.getpixel((x, basso - 6))[:3]

    def ritaglio(self, immagine, frame, nome):
        immagine.crop(tuple(frame["rett"])).save(
            os.path.join(self.schermate, f"finestra-{nome}.png"))

    # --- acting --------------------------------------------------------------------------

    def clic(self, nodo):
        sinistra, alto, destra, basso = nodo.rett() or (0, 0, 0, 0)
        if destra <= sinistra or basso <= alto:
            raise Fallimento(f"{nodo.get_name()!r} has no place on the screen")
        subprocess.run(["xdotool", "mousemove", str((sinistra + destra) // 2),
                        str((alto + basso) // 2), "click", "1"], check=True)

    # --- the play ------------------------------------------------------------------------

    def avvio(self):
        def cerca():
            if self.processo.poll() is not None:
                raise Fallimento(f"the program ended with status {self.processo.returncode}")
            return self.finestra_di("FormAvvio")
        frame = attendi("the start window", cerca)
        immagine, sfondo = self.schermata_dipinta("avvio", frame, "sinistra")
        self.ritaglio(immagine, frame, "avvio")
        print(f"start window: background {sfondo}")
        self.controlla_nomi(frame)
        self.clic(self.nodo(self.nodi_di(frame), "Avvio", R.PUSH_BUTTON))

    def gioco(self):
        self.finestra = attendi("the game window to be the active one",
                                lambda: (lambda f: f if f and f["attiva"] else None)(
                                    self.finestra_di("FormDentroFuori1")))
        self.nodi = self.nodi_di(self.finestra)
        if self.finestra_di("FormAvvio"):
            raise Fallimento("the start window is still open")
        sinistra, alto, destra, basso = self.finestra["cliente"]
        attesa = tuple(round(t * self.dpi / 1440) for t in AREA_GIOCO)
        if abs(destra - sinistra - attesa[0]) > 1 or abs(basso - alto - attesa[1]) > 1:
            raise Fallimento(f"at {self.dpi} DPI the game's client area is "
                             f"{destra - sinistra} x {basso - alto}, not {attesa[0]} x {attesa[1]}")
        print(f"game window: client area {destra - sinistra} x {basso - alto} at {self.dpi} DPI")
        self.controlla_nomi(self.finestra)

    def menu(self, nome):
        """Clicks a command of the menu bar. Wine tells no other process where a menu's items
        lie, so they are found on the screen: the runs of dark text in the bar, apart by more
        than a few spaces, left to right."""
        sinistra, _, destra, _ = self.finestra["cliente"]
        y = self.finestra["cliente"][1] - max(3, self.dpi // 24)
        immagine = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])
        scure = [x for x in range(sinistra, destra)
                 if any(sum(immagine.getpixel((x, y - d))[:3]) < 200
                        for d in range(0, self.dpi // 8))]
        voci, vuoto = [], self.dpi // 6
        for x in scure:
            if voci and x - voci[-1][1] <= vuoto:
                voci[-1][1] = x
            else:
                voci.append([x, x])
        if len(voci) != len(MENU):
            raise Fallimento(f"the menu bar shows {len(voci)} commands, not {len(MENU)}")
        inizio, fine = voci[MENU.index(nome)]
        subprocess.run(["xdotool", "mousemove", str((inizio + fine) // 2), str(y - self.dpi // 16),
                        "click", "1"], check=True)

    def luoghi(self):
        """The client area with the menu bar above it, the bar, and the menu commands by name, as
        screen rectangles (x, y, width, height). Where a command's edges lie is not in its
        text's place, so the bar itself shows them: F10 selects the first command and each
        Right the next, and a selected command is filled to its edges. Escape then leaves the
        bar."""
        sinistra, alto, destra, basso = self.finestra["cliente"]
        # A band above the client area holding the bar: the window manager's title bar above it
        # does not change meanwhile.
        banda = (sinistra, alto - self.dpi // 3, destra, alto)

        def barra():
            return ImageGrab.grab(bbox=banda, xdisplay=os.environ["DISPLAY"])
        prima = barra()
        letture = [None]

        def stabile(accetta):
            """Whether what differs from the bar as it was, the same in two reads in a row (a
            command is selected in more than one drawing), is what `accetta` takes."""
            letture.append(ImageChops.difference(prima, barra()).getbbox())
            return letture[-1] == letture[-2] and accetta(letture[-1])
        comandi = {}
        for nome in MENU:
            precedente = letture[-1]
            self.tasto("Right" if comandi else "F10")
            attendi(f"the menu command {nome!r} to be selected",
                    lambda: stabile(lambda r: r is not None and r != precedente))
            x0, y0, x1, y1 = letture[-1]
            comandi[nome] = (sinistra + x0, banda[1] + y0, x1 - x0, y1 - y0)
        self.tasto("Escape")
        attendi("the menu bar to show no command selected", lambda: stabile(lambda r: r is None))
        righe = {(y, h) for _, y, _, h in comandi.values()}
        if len(righe) != 1 or sorted(comandi.values()) != [comandi[nome] for nome in MENU]:
            raise Fallimento(f"the menu commands are not side by side in one row: {comandi}")
        y_barra = min(y for _, y, _, _ in comandi.values())
        return ((sinistra, y_barra, destra - sinistra, basso - y_barra),
                (sinistra, y_barra, destra - sinistra, alto - y_barra), comandi)

    def messaggi(self):
        return [f for f in self.finestre_wine() if f["classe"] == "#32770"]

    def messaggio_attivo(self):
        """The nodes of the message box that is the active window, or None."""
        for box in self.messaggi():
            if box["attiva"]:
                return self.nodi_di(box)
        return None

    def scatola_di_wine(self):
        """Whether the active box is the "About Wine" box of Wine's system menu."""
        return any(box["attiva"] and box["titolo"].startswith("About Wine")
                   for box in self.messaggi())

    def messaggio(self, testo_atteso):
        def cerca():
            for box in self.messaggi():
                if box["attiva"] and any(testo_atteso in c["testo"] for c in box["figli"]):
                    return box
            return None
        box = attendi(f"the message box {testo_atteso!r} to be the active window", cerca)
        if box["titolo"] != "Velmora":
            raise Fallimento(f"the message box is titled {box['titolo']!r}")
        return self.nodi_di(box)

    def gioca_primo_giro(self):
        """The start window and the first round, then the way out: the 200 % run."""
        self.avvio()
        self.gioco()
        self.gioca_giro(sbaglia=True)
        print(f"first round played: counters {self.leggi()['contatori']}")
        self.menu("Esci")
        self.clic(self.nodo(self.messaggio("Vuoi uscire dal programma?"), "Sì", R.PUSH_BUTTON))
        stato = self.processo.wait(timeout=ATTESA)
        if stato != 0:
            raise Fallimento(f"the program ended with exit status {stato}")

    def rapporto(self):
        if self.processo.poll() is not None:
            print(f"the program had ended, exit status {self.processo.returncode}")
        print("the windows as the probe last read them:")
        print(json.dumps(self.ultima, ensure_ascii=False, indent=1))
        try:
            self.schermata("fallimento")
        except Exception as errore:
            print(f"no screenshot: {errore}")

    def chiudi(self):
        for processo in (self.processo, self.sonda):
            if processo.poll() is None:
                processo.kill()
                processo.wait()


def main():
    opzioni = partita.opzioni_giocatore(("--sonda", {"required": True}),
                                        ("--dpi", {"type": int, "default": 96}))
    giocatore = GiocatoreWine(opzioni.programma, opzioni.sonda, opzioni.schermate,
                              opzioni.cartella, opzioni.dpi)
    return partita.gioca_e_riferisci(
        giocatore, giocatore.gioca if opzioni.dpi == 96 else giocatore.gioca_primo_giro)


if __name__ == "__main__":
    sys.exit(main())
