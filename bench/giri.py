#!/usr/bin/python3
"""Plays whole rounds in the game window with X input only: xdotool types every count and clicks
BtFuori, BtDentro and Command2 at their design places. Before each step it waits to see, in a
picture of the window, that the step can be taken (its box open, its button enabled), so no key
or click reaches a control still closed, however slowly the program answers.

usage: giri.py [--registro LOG] PID WINDOW ROUNDS [ROUND...]
Prints "round resident-MiB private-resident-MiB" once each listed round (1 and ROUNDS by default)
has been played and the next one is on screen; given the log the program writes as it works
(Wine's trace), first waits for the program to rest, its log no longer growing, and adds the
log's size in bytes."""
import argparse
import ctypes
import os
import subprocess
import time

TWIPS = 15
AREA = (11970, 8655)
# Left edges of the four answer columns; row r lies at top 720 + 600 r, 615 by 500.
COLONNE = (6360, 7200, 8160, 9000)
BT_FUORI = (480, 5880, 1095, 975)
BT_DENTRO = (2280, 5880, 1095, 975)
COMMAND2 = (3960, 5880, 1935, 975)
LIMITE_S = 60
LETTURE_S = 0.1


def px(twips):
    return round(twips / TWIPS)


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for riga in f:
            if riga.startswith("VmRSS:"):
                return int(riga.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def privata_mib(pid):
    """The resident pages the process holds alone."""
    with open(f"/proc/{pid}/smaps_rollup") as f:
        return sum(int(riga.split()[1]) for riga in f
                   if riga.startswith(("Private_Clean:", "Private_Dirty:"))) / 1024


def a_riposo(registro):
    """The log's size once it has not grown for LETTURE_S: a program at rest between two
    blinks of the text cursor, with no drawing under way."""
    dimensione = os.path.getsize(registro)
    while True:
        time.sleep(LETTURE_S)
        if os.path.getsize(registro) == dimensione:
            return dimensione
        dimensione = os.path.getsize(registro)


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Schermo:
    """Reads rectangles of a window straight from the X server: a screen grab would copy the
    whole screen for every look."""

    def __init__(self, win):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("giri.py: no X display")
        self.win = int(win)

    def rettangolo(self, x, y, w, h):
        """The pixels of a rectangle as rows of (r, g, b)."""
        img = self.x11.XGetImage(self.display, self.win, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            raise SystemExit("giri.py: cannot read the window")
        i = img.contents
        assert i.bits_per_pixel == 32 and i.byte_order == 0, "a 24-bit little-endian screen"
        riga = i.bytes_per_line
        dati = ctypes.string_at(i.data, riga * h)
        # Frees the image structure too: nothing of it may be read after this.
        self.x11.XDestroyImage(img)
        return [[(dati[r * riga + 4 * c + 2], dati[r * riga + 4 * c + 1], dati[r * riga + 4 * c])
                 for c in range(w)] for r in range(h)]


class Finestra:
    def __init__(self, win):
        self.win = win
        geo = dict(campo.split("=") for campo in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", win],
            capture_output=True, text=True, check=True).stdout.split())
        # The client area lies below the menu bar, at the window's bottom.
        self.menu = int(geo["HEIGHT"]) - px(AREA[1])
        self.schermo = Schermo(win)

    def pixel(self, x, y):
        """A pixel of the client area."""
        return self.schermo.rettangolo(x, self.menu + y, 1, 1)[0][0]

    def casella(self, colonna, riga):
        return px(COLONNE[colonna]), px(720 + 600 * riga)

    def aperta(self, colonna, riga):
        """An enabled box shows the white of a text field inside its frame."""
        x, y = self.casella(colonna, riga)
        return self.pixel(x + 5, y + 5) == (255, 255, 255)

    def cursore(self, colonna, riga):
        """An empty box that has the keyboard shows its text cursor, dark on the white, half
        the time: it blinks."""
        x, y = self.casella(colonna, riga)
        interno = self.schermo.rettangolo(x + 3, self.menu + y + 3, px(615) - 6, px(500) - 6)
        return any(max(p) < 40 for fila in interno for p in fila)

    def righe(self):
        """Rows of boxes shown, read on one picture of the first column's left edge: a hidden box
        leaves the background's colour in its place."""
        sfondo = self.pixel(px(AREA[0]) - 10, px(AREA[1]) // 2)
        x, y = self.casella(0, 0)
        bordo = self.schermo.rettangolo(x, self.menu + y, 1, px(600 * 10))
        return sum(1 for r in range(10) if bordo[px(600 * r) + 16][0] != sfondo)

    def abilitato(self, pulsante):
        """An enabled button draws its picture or caption in black; a disabled one in grey."""
        l, t, w, h = map(px, pulsante)
        return any(max(p) < 40 for riga in self.schermo.rettangolo(l, self.menu + t, w, h)
                   for p in riga)

    def attendi(self, condizione):
        scadenza = time.monotonic() + LIMITE_S
        while not condizione():
            if time.monotonic() > scadenza:
                raise SystemExit("giri.py: the window never came to the state the next step needs")
            # Leaves the cores to the program between looks.
            time.sleep(0.002)

    def nuovo_giro(self):
        """Waits for a round's start and returns its lambs. The first box shows its text cursor
        once it has the keyboard, which under Wine comes a while after the window shows the box
        open (a key typed earlier is lost); the rows are read on two pictures in a row that
        agree, LETTURE_S apart: a repaint reaches the screen in parts, under Wine over some
        milliseconds, and a window just mapped shows the new round's rows after its box."""
        self.attendi(lambda: self.aperta(0, 0) and self.cursore(0, 0))
        precedente = None
        while True:
            righe = self.righe()
            if righe == precedente:
                return righe - 1
            precedente = righe
            time.sleep(LETTURE_S)

    def xdotool(self, *comando):
        subprocess.run(["xdotool", *comando], check=True)

    def rispondi(self, colonna, riga, numero):
        self.attendi(lambda: self.aperta(colonna, riga))
        self.xdotool("key", "--delay", "0", str(numero))

    def clic(self, pulsante):
        self.attendi(lambda: self.abilitato(pulsante))
        l, t, w, h = pulsante
        self.xdotool("mousemove", "--window", self.win, str(px(l + w // 2)),
                     str(self.menu + px(t + h // 2)), "click", "--delay", "0", "1")

    def gioca(self, totale):
        """One whole round of that many lambs, every answer right; ends on Command2."""
        self.rispondi(0, 0, totale)
        self.rispondi(1, 0, 0)
        for fuori in range(1, totale + 1):
            self.clic(BT_FUORI)
            self.rispondi(0, fuori, totale - fuori)
            self.rispondi(1, fuori, fuori)
        self.rispondi(2, 0, 0)
        self.rispondi(3, 0, totale)
        for dentro in range(1, totale + 1):
            self.clic(BT_DENTRO)
            self.rispondi(2, dentro, dentro)
            self.rispondi(3, dentro, totale - dentro)
        self.clic(COMMAND2)


def main():
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("--registro")
    argomenti.add_argument("pid")
    argomenti.add_argument("win")
    argomenti.add_argument("giri", type=int)
    argomenti.add_argument("letture", type=int, nargs="*")
    opzioni = argomenti.parse_args()
    pid, giri = opzioni.pid, opzioni.giri
    da_leggere = set(opzioni.letture) or {1, giri}
    finestra = Finestra(opzioni.win)
    totale = finestra.nuovo_giro()
    for giro in range(1, giri + 1):
        finestra.gioca(totale)
        totale = finestra.nuovo_giro()
        if giro in da_leggere:
            registro = [a_riposo(opzioni.registro)] if opzioni.registro else []
            print(giro, f"{rss_mib(pid):.2f}", f"{privata_mib(pid):.2f}", *registro, flush=True)


main()
