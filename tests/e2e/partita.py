#!/usr/bin/python3
"""Plays Velmora as a child would, inside the desktop gioca_variante.py set up.

Acts only through real input (key presses, and clicks at points computed from the accessible
extents) and looks only at what the screen shows: the accessibility tree over AT-SPI (showing
states, names, texts, and the texts' changes while a key is held) and screenshots. The input,
the screenshots and the windows' places come from the display server: xdotool and the X server
on an X desktop, the compositor's VNC session, grim and swaymsg on a Wayland one. Every wait is
a poll with a deadline; every failure prints the accessibility tree as it was.
"""

import argparse
import functools
import io
import json
import os
import subprocess
import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from PIL import Image, ImageGrab  # noqa: E402

from scrivania import Vnc  # noqa: E402

# The background colours a window may take, as red, green, blue.
TAVOLOZZA = {
    (0xFF, 0xC0, 0xC0), (0xFF, 0x80, 0x80), (0xFF, 0x00, 0x00), (0xFF, 0xC0, 0x80),
    (0xFF, 0x80, 0x00), (0xFF, 0xFF, 0xC0), (0xFF, 0xFF, 0x00), (0xC0, 0x40, 0x00),
    (0x80, 0xFF, 0x80), (0x00, 0xC0, 0x00), (0xC0, 0xFF, 0xFF), (0x00, 0xFF, 0xFF),
    (0xC0, 0xC0, 0xFF), (0xFF, 0xC0, 0xFF), (0xE0, 0xE0, 0xE0), (0x00, 0x00, 0xFF),
    (0xFF, 0x00, 0xFF),
}

# The answer columns as their boxes' names begin, and the lambs each one counts.
COLONNE = (("dentro, riga", "pecora dentro"), ("fuori, riga", "pecora fuori"),
           ("dentro al ritorno, riga", "pecora dentro"), ("fuori al ritorno, riga", "pecora fuori"))
# The client areas the windows' designs give, in pixels at 96 dots per inch: the start window's,
# and the game window's below its menu bar.
AREA_AVVIO = (640, 430)
AREA_GIOCO = (798, 577)
# A held key is let go once the box has taken its character this many times more.
RIPETIZIONI = 3
# Keysyms of the keys the player names; a one-character name is its own keysym.
KEYSYM = {"BackSpace": 0xFF08, "Return": 0xFF0D}
# How long a step may take before the program counts as hung. Every wait ends as soon as its
# condition holds; a sanitizer build beside another test takes seconds where a plain one
# takes milliseconds.
ATTESA = 30.0


class Fallimento(Exception):
    pass


def attendi(cosa, condizione, scadenza=ATTESA):
    """Polls `condizione` until it gives a true value, which it returns; fails at the deadline."""
    fine = time.monotonic() + scadenza
    while True:
        valore = condizione()
        if valore:
            return valore
        if time.monotonic() > fine:
            raise Fallimento(f"waited {scadenza:.0f} s for {cosa}")
        time.sleep(0.03)


def stati(nodo):
    return nodo.get_state_set()


def mostrato(nodo):
    return stati(nodo).contains(Atspi.StateType.SHOWING)


def testo(nodo):
    return Atspi.Text.get_text(nodo, 0, -1)


def figli(nodo):
    """The children there now: one that goes away (a window closing) between the count and its
    read comes back as None."""
    tutti = (nodo.get_child_at_index(i) for i in range(nodo.get_child_count()))
    return [figlio for figlio in tutti if figlio is not None]


def discendenti(nodo):
    for figlio in figli(nodo):
        yield figlio
        yield from discendenti(figlio)


def albero(nodo, rientro=""):
    """The accessibility tree below `nodo`, one line a node, as a failure report shows it."""
    try:
        nomi = [Atspi.StateType(s).value_nick for s in stati(nodo).get_states()]
        riga = f"{rientro}{nodo.get_role_name()} {nodo.get_name()!r}"
        if nodo.get_description():
            riga += f" description={nodo.get_description()!r}"
        if "Text" in nodo.get_interfaces():
            riga += f" text={testo(nodo)!r}"
        riga += " [" + ",".join(n for n in nomi if n in (
            "showing", "enabled", "focused", "active")) + "]"
        righe = [riga]
        for figlio in figli(nodo):
            righe.append(albero(figlio, rientro + "  "))
        return "\n".join(righe)
    except Exception as errore:  # a node that went away while it was read
        return f"{rientro}<{errore}>"


class SchermoX:
    """The X server of DISPLAY: keys and clicks through xdotool, screenshots from the server.
    There a program knows where its windows are: their places are the accessible extents."""

    def tasto(self, simbolo):
        subprocess.run(["xdotool", "key", simbolo], check=True)

    def premi(self, simbolo, giu):
        subprocess.run(["xdotool", "keydown" if giu else "keyup", simbolo], check=True)

    def clic(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def cattura(self):
        return ImageGrab.grab(xdisplay=os.environ["DISPLAY"])

    def geometria(self, finestra, pid):
        e = finestra.get_extents(Atspi.CoordType.SCREEN)
        return e.x, e.y, e.width, e.height


class SchermoWayland:
    """The Wayland compositor of WAYLAND_DISPLAY: keys and clicks through the VNC session on
    VELMORA_VNC, screenshots from grim, the windows' places from the compositor's tree (a
    Wayland program does not know where its windows are)."""

    def __init__(self):
        self.vnc = Vnc(os.environ["VELMORA_VNC"])

    def tasto(self, simbolo):
        self.premi(simbolo, True)
        self.premi(simbolo, False)

    def premi(self, simbolo, giu):
        self.vnc.tasto(KEYSYM.get(simbolo) or ord(simbolo), giu)

    def clic(self, x, y):
        for pulsanti in (0, 1, 0):
            self.vnc.puntatore(x, y, pulsanti)

    def cattura(self):
        ppm = subprocess.run(["grim", "-t", "ppm", "-"], check=True, capture_output=True).stdout
        return Image.open(io.BytesIO(ppm))

    def geometria(self, finestra, pid):
        """The place and size the compositor gives the window `finestra`: the program's one
        window, or where it has several, the one of `finestra`'s size."""
        def contenitori(nodo):
            yield nodo
            for figlio in nodo.get("nodes", []) + nodo.get("floating_nodes", []):
                yield from contenitori(figlio)
        albero = json.loads(subprocess.run(["swaymsg", "--raw", "--type", "get_tree"],
                                           check=True, capture_output=True, text=True).stdout)
        finestre = [(c["rect"]["x"] + c["window_rect"]["x"], c["rect"]["y"] + c["window_rect"]["y"],
                     c["window_rect"]["width"], c["window_rect"]["height"])
                    for c in contenitori(albero) if c.get("pid") == pid]
        if len(finestre) > 1:
            e = finestra.get_extents(Atspi.CoordType.SCREEN)
            finestre = [f for f in finestre if f[2:] == (e.width, e.height)]
        if len(finestre) != 1:
            raise Fallimento(f"the compositor shows {len(finestre)} windows of the program for "
                             f"{finestra.get_name()!r}: {finestre}")
        return finestre[0]


class Giocatore:
    # A wrong answer of the first round is typed, then held past the key's repeat delay.
    SBAGLIATE = (False, True)
    # Plain keys that reach the window system rather than the program: none here.
    TASTI_DEL_SISTEMA = ()
    # Every control that takes the focus is reported on the accessibility bus.
    FUOCHI_VISTI = True
    # Whether the open box is read as having the focus once a message box has closed: with no
    # window manager nobody gives the game window back its activation (the typing still reaches
    # the open box).
    FUOCO_DOPO_UN_MESSAGGIO = False
    # Qt's accessibility turned on whatever the desktop says: no screen reader runs here.
    AMBIENTE = {"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def __init__(self, programma, schermate, cartella, argomenti=()):
        self.schermate = schermate
        self.passo = 0
        self.ritagliato = False
        self.app = None
        self.finestra = None
        env = dict(os.environ, **self.AMBIENTE)
        # Started as a user starts it: by its path, from a folder of its own, with no arguments
        # unless the test gives some.
        self.processo = subprocess.Popen([programma, *argomenti], cwd=cartella, env=env,
                                         start_new_session=True)

    @functools.cached_property
    def schermo(self):
        """The display server's input, screenshots and window places."""
        return SchermoWayland() if os.environ.get("WAYLAND_DISPLAY") else SchermoX()

    # --- looking -------------------------------------------------------------------------

    def salva(self, immagine, nome):
        self.passo += 1
        immagine.save(os.path.join(self.schermate, f"{self.passo:02d}-{nome}.png"))
        return immagine

    def schermata(self, nome):
        return self.salva(self.schermo.cattura(), nome)

    def schermata_dipinta(self, nome, frame, angolo):
        """A screenshot once the window shows a palette colour at that corner of its client
        area, and the colour: a window is on the accessibility bus before it is painted."""
        ultimo = []

        def dipinta():
            immagine = self.schermo.cattura()
            ultimo[:] = [immagine, self.colore(immagine, frame, angolo)]
            return ultimo[1] in TAVOLOZZA
        try:
            attendi("the window to be painted", dipinta)
        except Fallimento:
            raise Fallimento(f"the window's background {ultimo[1]} is no palette colour")
        self.salva(ultimo[0], nome)
        return ultimo

    def ritaglio(self, immagine, frame, nome):
        """Keeps the window alone, as the README shows it."""
        x, y, larghezza, altezza = self.rettangolo(frame)
        immagine.crop((x, y, x + larghezza, y + altezza)).save(
            os.path.join(self.schermate, f"finestra-{nome}.png"))

    def rettangolo(self, nodo):
        """Where `nodo` is on the screen, as x, y, width, height: its place in its window as
        the program tells it, from the window's place as the display server has it."""
        finestra = nodo
        while finestra.get_parent().get_role() != Atspi.Role.APPLICATION:
            finestra = finestra.get_parent()
        n = nodo.get_extents(Atspi.CoordType.SCREEN)
        f = finestra.get_extents(Atspi.CoordType.SCREEN)
        x, y, _, _ = self.schermo.geometria(finestra, self.processo.pid)
        return x + n.x - f.x, y + n.y - f.y, n.width, n.height

    def controlla_area(self, frame, nodi, attesa, cosa):
        """Fails unless the window's client area, below its menu bar if it has one, is
        `attesa` (width, height), its size as the display server has it."""
        _, _, larghezza, altezza = self.schermo.geometria(frame, self.processo.pid)
        altezza -= sum(n.get_extents(Atspi.CoordType.SCREEN).height for n in nodi
                       if n.get_role() == Atspi.Role.MENU_BAR)
        if (larghezza, altezza) != attesa:
            raise Fallimento(f"{cosa}'s client area is {larghezza} x {altezza}, not "
                             f"{attesa[0]} x {attesa[1]}")
        print(f"{cosa}: client area {larghezza} x {altezza}")

    def trova_app(self):
        if self.processo.poll() is not None:
            raise Fallimento(f"the program ended with status {self.processo.returncode} "
                             "before it showed up on the accessibility bus")
        desktop = Atspi.get_desktop(0)
        for app in figli(desktop):
            if app.get_process_id() == self.processo.pid:
                # Nothing cached: every read asks the program what it shows now.
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None

    def finestre(self, ruolo):
        """The shown windows of role `ruolo`; one that closes while it is read is left out."""
        trovate = []
        for finestra in figli(self.app):
            try:
                if finestra.get_role() == ruolo and mostrato(finestra):
                    trovate.append(finestra)
            except GLib.Error:
                pass
        return trovate

    def attendi_finestra(self, cosa, prova):
        """The one shown frame for which `prova(frame nodes)` holds."""
        def cerca():
            for frame in self.finestre(Atspi.Role.FRAME):
                nodi = list(discendenti(frame))
                if prova(nodi):
                    return frame, nodi
            return None
        return attendi(cosa, cerca)

    def nodo(self, nodi, nome, ruolo=None):
        for n in nodi:
            if n.get_name().strip() == nome and (ruolo is None or n.get_role() == ruolo):
                return n
        raise Fallimento(f"no control named {nome!r} on the screen")

    def leggi(self):
        """What the game window shows now: the boxes (shown, enabled, focused, text), how many
        pictures of each name show, whether each button is enabled and which has the focus."""
        schermo = {"caselle": {}, "figure": {}, "pulsanti": {}, "contatori": {}, "fuoco": None}
        for n in self.nodi:
            ruolo = n.get_role()
            nome = n.get_name()
            if ruolo == Atspi.Role.TEXT:
                s = stati(n)
                schermo["caselle"][nome] = (
                    s.contains(Atspi.StateType.SHOWING), s.contains(Atspi.StateType.ENABLED),
                    s.contains(Atspi.StateType.FOCUSED), testo(n))
            elif ruolo == Atspi.Role.IMAGE and nome:
                schermo["figure"][nome] = schermo["figure"].get(nome, 0) + int(mostrato(n))
            elif ruolo == Atspi.Role.PUSH_BUTTON:
                s = stati(n)
                schermo["pulsanti"][nome] = s.contains(Atspi.StateType.ENABLED)
                if s.contains(Atspi.StateType.FOCUSED):
                    schermo["fuoco"] = nome
            elif ruolo == Atspi.Role.LABEL and nome in ("Esatti", "Errati") and \
                    n.get_description():
                schermo["contatori"][nome] = n.get_description()
        if set(schermo["contatori"]) != {"Esatti", "Errati"}:
            raise Fallimento("the counters 'Esatti' and 'Errati' show no count")
        return schermo

    def aperta(self, schermo):
        """The name of the box that takes the typing: shown, enabled and focused."""
        aperte = [nome for nome, (vista, attiva, fuoco, _) in schermo["caselle"].items()
                  if vista and attiva and fuoco]
        return aperte[0] if len(aperte) == 1 else None

    def con_fuoco(self, schermo):
        """The name of the open box or the button that has the focus, or None."""
        return self.aperta(schermo) or schermo["fuoco"]

    @staticmethod
    def acceso(schermo):
        """The name of the one enabled button, or None."""
        accesi = [nome for nome, attivo in schermo["pulsanti"].items() if attivo]
        return accesi[0] if len(accesi) == 1 else None

    def colore(self, immagine, frame, angolo):
        """The window's background at a corner of its client area, where nothing is drawn."""
        x, y, larghezza, altezza = self.rettangolo(frame)
        x += 6 if angolo == "sinistra" else larghezza - 6
        return immagine.getpixel((x, y + altezza - 6))[:3]

    # --- acting --------------------------------------------------------------------------

    def clic(self, nodo):
        x, y, larghezza, altezza = self.rettangolo(nodo)
        if larghezza <= 0 or altezza <= 0:
            raise Fallimento(f"{nodo.get_name()!r} is not on the screen")
        self.schermo.clic(x + larghezza // 2, y + altezza // 2)

    def tasto(self, simbolo):
        self.schermo.tasto(simbolo)

    @functools.cached_property
    def ascoltatori(self):
        """The bus listeners the lists below are filled by, kept alive with the player."""
        return []

    def ascolta(self, tipi, voce):
        """A list that the bus's events of `tipi` fill while the main loop runs, with what
        `voce` makes of each (an event it makes None of is left out)."""
        eventi = []

        def sentito(evento):
            v = voce(evento)
            if v is not None:
                eventi.append(v)
        ascoltatore = Atspi.EventListener.new(sentito)
        for tipo in tipi:
            ascoltatore.register(tipo)
        self.ascoltatori.append(ascoltatore)
        return eventi

    @staticmethod
    def pompa():
        """Lets the main loop hand over the bus's events that have come."""
        contesto = GLib.MainContext.default()
        while contesto.pending():
            contesto.iteration(False)

    @functools.cached_property
    def battute(self):
        """The characters the boxes take, as (box, text) pairs, from the first ask on."""
        return self.ascolta(["object:text-changed:insert"],
                            lambda evento: (evento.source.get_name(), evento.any_data))

    @functools.cached_property
    def annunci(self):
        """What the program told screen readers, from the first ask on: Qt's announcements, or,
        where Qt has none, the texts of the notifications it shows."""
        def annuncio(evento):
            if evento.type.startswith("object:announcement"):
                return evento.any_data
            # Asked of what appears only: every hidden control's role would be a call too.
            if evento.detail1 and evento.source.get_role() == Atspi.Role.NOTIFICATION:
                return evento.source.get_name()
            return None
        return self.ascolta(["object:announcement", "object:state-changed:showing"], annuncio)

    @functools.cached_property
    def fuochi_atspi(self):
        """The controls that took the focus, by name, from the first ask on."""
        return self.ascolta(["object:state-changed:focused"],
                            lambda evento: evento.source.get_name() if evento.detail1 else None)

    @staticmethod
    def nuovi(eventi):
        """The events in the list `eventi` since the last ask, once the bus's are in."""
        Giocatore.pompa()
        nuovi = list(eventi)
        eventi.clear()
        return nuovi

    def sentiti(self):
        """The announcements heard since the last ask."""
        return self.nuovi(self.annunci)

    def fuochi(self):
        """The controls that took the focus since the last ask, by name."""
        return self.nuovi(self.fuochi_atspi)

    def fuoco_diretto(self, box):
        """After the right answer in `box`: fails unless the focus went to the box it opened or,
        at a row's end, where it opens none, to the one button it enabled (never the meadow),
        with no other control focused on the way where the bus tells each control it reaches."""
        schermo = self.leggi()
        atteso = self.aperta(schermo) or self.acceso(schermo)
        if not self.FUOCHI_VISTI:
            try:
                attendi(f"the focus to reach {atteso!r}",
                        lambda: self.con_fuoco(self.leggi()) == atteso)
            except Fallimento as errore:
                raise Fallimento(f"after the answer in {box!r}: {errore}; it is on "
                                 f"{self.con_fuoco(self.leggi())!r}") from None
            return
        visti = []
        try:
            attendi(f"the focus to reach {atteso!r}",
                    lambda: visti.extend(self.fuochi()) or atteso in visti)
        except Fallimento as errore:
            raise Fallimento(f"after the answer in {box!r}: {errore}; it went to {visti}") \
                from None
        if visti != [atteso]:
            raise Fallimento(f"after the answer in {box!r} the focus went to {visti}, "
                             f"not straight to {atteso!r}")

    def annunciato(self, atteso, box=None):
        """Fails unless `atteso` is all a screen reader was told since the last ask, and the
        open box `box`, if given, still has the focus."""
        sentiti = attendi(f"the announcement {atteso!r}", self.sentiti)
        if sentiti != [atteso]:
            raise Fallimento(f"a screen reader was told {sentiti}, not {[atteso]!r}")
        if box is not None and not self.leggi()["caselle"][box][2]:
            raise Fallimento(f"the announcement {atteso!r} took the focus from {box!r}")

    def niente_annunciato(self, cosa):
        if self.sentiti():
            raise Fallimento(f"{cosa} was announced")

    def tieni(self, simbolo, box):
        """Holds the key `simbolo` down until the box named `box` has taken its character
        RIPETIZIONI times more, the key repeating (each repeat empties the box and types the
        character again), then lets it go. Returns how many times the box took it."""
        def prese():
            self.pompa()
            return self.battute.count((box, simbolo))
        prese()
        self.battute.clear()
        self.schermo.premi(simbolo, True)
        try:
            attendi(f"{simbolo!r} held in {box!r} to repeat {RIPETIZIONI} times",
                    lambda: prese() > RIPETIZIONI)
        finally:
            self.schermo.premi(simbolo, False)
        return prese()

    # --- the play ------------------------------------------------------------------------

    def avvio(self):
        self.app = attendi("the program on the accessibility bus", self.trova_app)
        frame, nodi = self.attendi_finestra(
            "the start window", lambda nodi: any(n.get_name() == "Avvio" for n in nodi))
        if frame.get_name() != "Velmora":
            raise Fallimento(f"the start window is named {frame.get_name()!r}")
        immagine, sfondo = self.schermata_dipinta("avvio", frame, "sinistra")
        self.ritaglio(immagine, frame, "avvio")
        print(f"start window: background {sfondo}")
        self.controlla_area(frame, nodi, AREA_AVVIO, "the start window")
        self.clic(self.nodo(nodi, "Avvio", Atspi.Role.PUSH_BUTTON))

    def gioco(self):
        self.finestra, self.nodi = self.attendi_finestra(
            "the game window", lambda nodi: any(n.get_name() == "avanti" for n in nodi))
        attendi("the game window to be the active one",
                lambda: stati(self.finestra).contains(Atspi.StateType.ACTIVE))
        if any(f for f in self.finestre(Atspi.Role.FRAME) if f != self.finestra):
            raise Fallimento("the start window is still open")
        if self.finestra.get_name() != "Velmora":
            raise Fallimento(f"the game window is named {self.finestra.get_name()!r}")
        self.controlla_area(self.finestra, self.nodi, AREA_GIOCO, "the game window")

    def controlla_inizio_giro(self, contatori):
        """A round has just started: returns the number of lambs in it."""
        schermo = attendi("the first box to take the typing",
                          lambda: (lambda s: s if self.aperta(s) else None)(self.leggi()))
        righe = {prefisso: sum(1 for nome, (vista, *_) in schermo["caselle"].items()
                               if nome.rsplit(" ", 1)[0] == prefisso and vista)
                 for prefisso, _ in COLONNE}
        if len(set(righe.values())) != 1:
            raise Fallimento(f"the columns show different numbers of rows: {righe}")
        totale = righe["dentro, riga"] - 1
        vuote = all(t == "" for vista, _, _, t in schermo["caselle"].values() if vista)
        controlli = {
            "rows 3 to 10 shown": 2 <= totale <= 9,
            "every box shown is empty": vuote,
            "'dentro, riga 1' takes the typing": self.aperta(schermo) == "dentro, riga 1",
            "lambs inside = rows - 1": schermo["figure"].get("pecora dentro") == totale,
            "no lamb outside": schermo["figure"].get("pecora fuori") == 0,
            "counters as before": schermo["contatori"] == contatori,
            "no button enabled": not any(schermo["pulsanti"].values()),
        }
        mancati = [c for c, ok in controlli.items() if not ok]
        if mancati:
            raise Fallimento(f"new round: {', '.join(mancati)}; screen {schermo}")
        _, sfondo = self.schermata_dipinta(f"giro-di-{totale}", self.finestra, "destra")
        print(f"round of {totale} lambs, background {sfondo}")
        return totale

    def rispondi(self, schermo, valore, tenuto=False):
        """Types `valore` into the open box, holding its key past the repeat delay if `tenuto`;
        returns the screen once it has judged it."""
        box = self.aperta(schermo)
        prima = schermo["contatori"]
        if tenuto:
            print(f"held key: {box!r} took {valore!r} {self.tieni(str(valore), box)} times")
        else:
            self.tasto(str(valore))
        return attendi(f"'{valore}' in {box!r} to be judged",
                       lambda: (lambda s: s if s["contatori"] != prima else None)(self.leggi()))

    def gioca_giro(self, sbaglia):
        self.sentiti()
        contatori = self.leggi()["contatori"]
        totale = self.controlla_inizio_giro(contatori)
        esatti = int(contatori["Esatti"])
        errati = int(contatori["Errati"])
        while True:
            schermo = self.leggi()
            box = self.aperta(schermo)
            if box is None:
                break
            figura = dict(COLONNE)[box.rsplit(" ", 1)[0]]
            atteso = schermo["figure"][figura]
            if sbaglia:
                sbaglia = False
                # However long the key is held, the answer is judged once, at its release.
                for tenuto in self.SBAGLIATE:
                    schermo = self.rispondi(schermo, (atteso + 1) % 10, tenuto)
                    errati += 1
                    self.schermata("risposta-sbagliata" + ("-tenuta" if tenuto else ""))
                    self.controlla(schermo, box, errati, esatti, "sbagliato", aperta=True)
                    self.annunciato(f"Sbagliato. Esatti {esatti}, errati {errati}.", box)
                    self.tasto("BackSpace")
                    attendi("Backspace to empty the box",
                            lambda: self.leggi()["caselle"][box][3] == "")
                    schermo = self.leggi()
                    self.controlla(schermo, box, errati, esatti, "sbagliato", aperta=True)
            if self.FUOCHI_VISTI:
                self.fuochi()
            schermo = self.rispondi(schermo, atteso)
            esatti += 1
            self.controlla(schermo, box, errati, esatti, "giusto", aperta=False)
            self.fuoco_diretto(box)
            self.annunciato(f"Giusto. Esatti {esatti}, errati {errati}.")
            self.schermata(f"giusto-{box.replace(', ', '-').replace(' ', '-')}")
            self.muovi()
        if not self.leggi()["pulsanti"].get("avanti"):
            raise Fallimento("the round ended with 'avanti' disabled")
        if esatti - int(contatori["Esatti"]) != 4 * (totale + 1):
            raise Fallimento(f"a round of {totale} took {esatti - int(contatori['Esatti'])} "
                             "right answers")
        return esatti, errati

    def controlla(self, schermo, box, errati, esatti, faccia, aperta):
        attesi = {"Esatti": f" {esatti}" if esatti else "0",
                  "Errati": f" {errati}" if errati else "0"}
        if schermo["contatori"] != attesi:
            raise Fallimento(f"after {box!r} the counters read {schermo['contatori']}, "
                             f"not {attesi}")
        facce = {nome for nome in ("giusto", "sbagliato") if schermo["figure"].get(nome)}
        if facce != {faccia}:
            raise Fallimento(f"after {box!r} the faces shown are {facce}, not {faccia!r}")
        vista, attiva, _, _ = schermo["caselle"][box]
        if not vista or attiva != aperta:
            raise Fallimento(f"{box!r} is {'open' if attiva else 'closed'} after its answer")

    def muovi(self):
        """Presses the one enabled move button, if any, and waits for the lamb to move: the way
        out by Return, the button having the focus, the way back by a click."""
        schermo = self.leggi()
        if self.aperta(schermo):
            return
        for nome, figura, delta in (("fai uscire una pecora", "pecora fuori", 1),
                                    ("fai entrare una pecora", "pecora dentro", 1)):
            if schermo["pulsanti"].get(nome):
                prima = schermo["figure"][figura]
                da_tastiera = figura == "pecora fuori"
                if da_tastiera:
                    self.tasto("Return")
                else:
                    self.clic(self.nodo(self.nodi, nome, Atspi.Role.PUSH_BUTTON))
                modo = "Return" if da_tastiera else "a click"
                attendi(f"{modo} on {nome!r} to move a lamb and open a box",
                        lambda: (lambda s: s["figure"][figura] == prima + delta and
                                 self.aperta(s))(self.leggi()))
                immagine = self.schermata(nome.replace(" ", "-"))
                if figura == "pecora dentro" and not self.ritagliato:
                    # Halfway through the way back: lambs on both sides, half the grid filled.
                    self.ritagliato = True
                    self.ritaglio(immagine, self.finestra, "gioco")
                return

    def gioco_uguale(self, prima, cosa):
        """Fails unless the game shows what it showed in `prima`; where the keyboard focus
        stands only if FUOCO_DOPO_UN_MESSAGGIO: the open box then has it back."""
        def senza_fuoco(schermo):
            caselle = {nome: (vista, attiva, t) for nome, (vista, attiva, _, t)
                       in schermo["caselle"].items()}
            return dict(schermo, caselle=caselle, fuoco=None)
        if self.FUOCO_DOPO_UN_MESSAGGIO:
            attendi(f"the focus back in {self.aperta(prima)!r} after {cosa}",
                    lambda: self.aperta(self.leggi()) == self.aperta(prima))
        attesa = senza_fuoco(prima)
        try:
            attendi(f"{cosa} to leave the game as it was",
                    lambda: senza_fuoco(self.leggi()) == attesa, 2.0)
        except Fallimento:
            dopo = senza_fuoco(self.leggi())
            diversi = {k: (attesa[k], dopo[k]) for k in attesa if attesa[k] != dopo[k]}
            raise Fallimento(f"{cosa} changed the game: {diversi}")

    def messaggi(self):
        return self.finestre(Atspi.Role.ALERT) + self.finestre(Atspi.Role.DIALOG)

    def messaggio_attivo(self):
        """The nodes of the message box that is the active window, or None."""
        for box in self.messaggi():
            if stati(box).contains(Atspi.StateType.ACTIVE):
                return list(discendenti(box))
        return None

    def scatola_di_wine(self):
        """Whether the active box is Wine's own: never, off Wine."""
        return False

    def luoghi(self):
        """The game window, its menu bar and its menu commands by name, as screen rectangles
        (x, y, width, height), for clicks sent anywhere in them."""
        def rettangolo(nodo):
            e = nodo.get_extents(Atspi.CoordType.SCREEN)
            return e.x, e.y, e.width, e.height
        barra = next(n for n in self.nodi if n.get_role() == Atspi.Role.MENU_BAR)
        comandi = {n.get_name().strip(): rettangolo(n) for n in self.nodi
                   if n.get_role() == Atspi.Role.MENU_ITEM}
        return rettangolo(self.finestra), rettangolo(barra), comandi

    def messaggio(self, testo_atteso):
        """Waits for the message box that shows `testo_atteso` to be the active window, so that
        a key pressed next reaches it; returns its nodes."""
        def cerca():
            for box in self.messaggi():
                nodi = list(discendenti(box))
                if any(testo_atteso in n.get_name() for n in nodi):
                    return box, nodi
            return None
        box, nodi = attendi(f"the message box {testo_atteso!r}", cerca)
        attendi(f"the message box {testo_atteso!r} to be the active window",
                lambda: stati(box).contains(Atspi.StateType.ACTIVE))
        if box.get_name() != "Velmora":
            raise Fallimento(f"the message box is named {box.get_name()!r}")
        return nodi

    def nessun_messaggio(self):
        attendi("the message box to close", lambda: not self.messaggi())

    def menu(self, nome):
        self.clic(self.nodo(self.nodi, nome, Atspi.Role.MENU_ITEM))

    def gioca(self):
        self.avvio()
        self.gioco()
        if self.leggi()["contatori"] != {"Esatti": "0", "Errati": "0"}:
            raise Fallimento(f"the counters start at {self.leggi()['contatori']}, not '0'")
        esatti, errati = self.gioca_giro(sbaglia=True)
        print(f"first round played: counters {self.leggi()['contatori']}")

        # "avanti" has the focus (gioca_giro saw it go there): Return presses it.
        self.tasto("Return")
        self.controlla_inizio_giro({"Esatti": f" {esatti}", "Errati": f" {errati}"})

        self.niente_annunciato("a new round")
        self.menu("Azzera conteggio")
        attendi("both counters to read '0'",
                lambda: self.leggi()["contatori"] == {"Esatti": "0", "Errati": "0"})
        self.annunciato("Conteggio azzerato.", "dentro, riga 1")
        self.schermata("azzera-conteggio")

        prima = self.leggi()
        self.menu("Informazioni")
        self.messaggio("-----------------------")
        self.schermata("informazioni")
        # Return is held until the box has closed, as a child holds it: its release reaches the
        # open answer box, which must judge nothing. (Released at once, Qt's accessibility bridge
        # may still hold its copy of the release for the box's button when the box is gone, and
        # never frees it.)
        self.schermo.premi("Return", True)
        self.nessun_messaggio()
        self.schermo.premi("Return", False)
        self.gioco_uguale(prima, "the information box")

        self.menu("Esci")
        nodi = self.messaggio("Vuoi uscire dal programma?")
        self.schermata("esci")
        self.clic(self.nodo(nodi, "No", Atspi.Role.PUSH_BUTTON))
        self.nessun_messaggio()
        self.gioco_uguale(prima, "answering No")
        self.schermata("esci-no")
        # The open box still takes the child's answer.
        self.rispondi(prima, prima["figure"]["pecora dentro"])
        self.controlla(self.leggi(), "dentro, riga 1", 0, 1, "giusto", aperta=False)

        self.menu("Esci")
        nodi = self.messaggio("Vuoi uscire dal programma?")
        inizio = time.monotonic()
        self.clic(self.nodo(nodi, "Sì", Atspi.Role.PUSH_BUTTON))
        try:
            stato = self.processo.wait(timeout=ATTESA)
        except subprocess.TimeoutExpired:
            raise Fallimento(f"the program was still running {ATTESA:.0f} s after 'Sì'")
        print(f"'Sì' ended the program in {time.monotonic() - inizio:.2f} s, exit status {stato}")
        if stato != 0:
            raise Fallimento(f"the program ended with exit status {stato}")

    def rapporto(self):
        """What the screen showed, for a failure report."""
        if self.processo.poll() is not None:
            print(f"the program had ended, exit status {self.processo.returncode}")
        if self.app is None:
            print("the program never showed up on the accessibility bus; applications there:")
            print(albero(Atspi.get_desktop(0)))
        else:
            print(albero(self.app))
        try:
            self.schermata("fallimento")
        except Exception as errore:
            print(f"no screenshot: {errore}")

    def chiudi(self):
        if self.processo.poll() is None:
            self.processo.kill()
            self.processo.wait()


def gioca_e_riferisci(giocatore, gioca):
    """Runs `gioca()`; on a failure prints it with what the screen showed. Returns the exit
    status; the program is stopped either way."""
    try:
        gioca()
        return 0
    except Exception as errore:
        print(f"FAILED: {errore}")
        if not isinstance(errore, Fallimento):
            traceback.print_exc(file=sys.stdout)
        giocatore.rapporto()
        return 1
    finally:
        giocatore.chiudi()


def opzioni_giocatore(*altre):
    """The command line every player takes: the program, the screenshot folder and the
    working folder, then `altre` as (name, add_argument's keywords) pairs."""
    argomenti = argparse.ArgumentParser()
    for nome in ("--programma", "--schermate", "--cartella"):
        argomenti.add_argument(nome, required=True)
    for nome, parole in altre:
        argomenti.add_argument(nome, **parole)
    return argomenti.parse_args()


def opzioni_qt(cartella):
    """Qt's own options, which a Qt program takes from its command line: the layout mirrored and
    a style sheet painting every control a colour no palette entry has. The game ignores them,
    so the start window's colour check fails if it does not."""
    foglio = os.path.join(cartella, "foglio.qss")
    with open(foglio, "w", encoding="utf-8") as file:
        file.write("* { background-color: rgb(1, 2, 3); }\n")
    return ["-reverse", "-stylesheet", foglio]


def main():
    opzioni = opzioni_giocatore(("--opzioni-qt", {"action": "store_true"}))
    argomenti = opzioni_qt(opzioni.cartella) if opzioni.opzioni_qt else []
    giocatore = Giocatore(opzioni.programma, opzioni.schermate, opzioni.cartella, argomenti)
    return gioca_e_riferisci(giocatore, giocatore.gioca)


if __name__ == "__main__":
    sys.exit(main())
