"""The drawn pictures: ring symbols, the meadow with its enclosure and the lamb.

Each is drawn SOVRA times larger and then reduced, so edges come out smooth. Coordinates are
in the final picture's pixels, measured from its top-left corner to the pixel's corner.
"""

import math

from PIL import Image, ImageDraw

SOVRA = 4

BIANCO = (255, 255, 255)
NERO = (0, 0, 0)
VERDE_PRATO = (0, 255, 0)
VERDE_PECORA = (5, 250, 80)
VELLO = (250, 250, 130)
VELLO_OMBRA = (222, 200, 62)
PELLE = (212, 146, 116)
PELLE_LONTANA = (184, 120, 94)
GUANCIA = (236, 132, 128)

CONTORNO = 4.0  # outline of the lamb, wide enough to survive its 49 x 49 squeeze


class Tela:
    """A canvas SOVRA times larger than the picture, drawn in the picture's coordinates."""

    def __init__(self, larghezza, altezza, sfondo):
        self.misura = (larghezza, altezza)
        self.img = Image.new("RGB", (larghezza * SOVRA, altezza * SOVRA), sfondo)
        self.d = ImageDraw.Draw(self.img)

    def cerchio(self, cx, cy, r, colore):
        self.ellisse(cx, cy, r, r, 0, colore)

    def ellisse(self, cx, cy, rx, ry, angolo, colore):
        if rx <= 0 or ry <= 0:
            return
        a = math.radians(angolo)
        punti = []
        for i in range(96):
            t = 2 * math.pi * i / 96
            x, y = rx * math.cos(t), ry * math.sin(t)
            punti.append(((cx + x * math.cos(a) - y * math.sin(a)) * SOVRA,
                          (cy + x * math.sin(a) + y * math.cos(a)) * SOVRA))
        self.d.polygon(punti, fill=colore)

    def tratto(self, x0, y0, x1, y1, r, colore):
        """A straight stroke of half-width r with round ends."""
        self.d.line([(x0 * SOVRA, y0 * SOVRA), (x1 * SOVRA, y1 * SOVRA)], fill=colore,
                    width=round(2 * r * SOVRA))
        self.cerchio(x0, y0, r, colore)
        self.cerchio(x1, y1, r, colore)

    def arco(self, cx, cy, r, da, a, spessore, colore):
        """An arc of a circle, angles in degrees clockwise from the right, round ends."""
        passi = max(2, int(abs(a - da) / 4))
        punti = [(cx + r * math.cos(math.radians(da + (a - da) * i / passi)),
                  cy + r * math.sin(math.radians(da + (a - da) * i / passi)))
                 for i in range(passi + 1)]
        for (x0, y0), (x1, y1) in zip(punti, punti[1:]):
            self.tratto(x0, y0, x1, y1, spessore / 2, colore)

    def forma(self, forma, crescita, colore):
        """Draws ('c', cx, cy, r), ('e', cx, cy, rx, ry, angle) or ('t', x0, y0, x1, y1, r)
        grown by crescita on every side."""
        tipo, *v = forma
        if tipo == "c":
            self.cerchio(v[0], v[1], v[2] + crescita, colore)
        elif tipo == "e":
            self.ellisse(v[0], v[1], v[2] + crescita, v[3] + crescita, v[4], colore)
        else:
            self.tratto(*v[:4], v[4] + crescita, colore)

    def gruppo(self, forme, colore, contorno=CONTORNO):
        """Shapes that make one outlined part: all outlines first, so the part's own shapes
        merge, then all fills."""
        for f in forme:
            self.forma(f, contorno, NERO)
        for f in forme:
            self.forma(f, 0, colore)

    def immagine(self):
        return self.img.resize(self.misura, Image.LANCZOS)


def simbolo(punto):
    """83 x 80, white: a black ring over columns 13-66 and rows 12-65, and a black dot whose
    bounding box (left, top, right, bottom) in whole pixels is given."""
    t = Tela(83, 80, BIANCO)
    cx, cy = (13 + 67) / 2, (12 + 66) / 2
    t.cerchio(cx, cy, 27, NERO)
    t.cerchio(cx, cy, 23, BIANCO)
    sx, sy, dx, dy = punto
    t.ellisse((sx + dx + 1) / 2, (sy + dy + 1) / 2, (dx + 1 - sx) / 2, (dy + 1 - sy) / 2, 0,
              NERO)
    return t.immagine()


def simbolo_dentro():
    return simbolo((34, 33, 44, 43))


def simbolo_fuori():
    return simbolo((66, 11, 76, 20))


# The enclosure's centre line, clockwise from its upper left, through the gaps between the
# lambs that stand inside it and those that stand to its right.
RECINTO = [(40, 23), (95, 14), (160, 13), (215, 16), (243, 30), (258, 58), (266, 88),
           (281, 112), (283, 142), (272, 160), (258, 176), (246, 200), (236, 222),
           (222, 242), (206, 258), (180, 276), (130, 282), (80, 277), (40, 262), (14, 232),
           (8, 190), (13, 150), (28, 112), (30, 80), (22, 50)]


def _catmull_rom(punti, per_tratto):
    """A smooth closed curve through the points."""
    n = len(punti)
    curva = []
    for i in range(n):
        p0, p1, p2, p3 = (punti[(i + k) % n] for k in (-1, 0, 1, 2))
        for s in range(per_tratto):
            u = s / per_tratto
            curva.append(tuple(
                0.5 * (2 * p1[j] + (p2[j] - p0[j]) * u
                       + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * u * u
                       + (3 * p1[j] - p0[j] - 3 * p2[j] + p3[j]) * u * u * u)
                for j in (0, 1)))
    return curva


def prato_recinto():
    """419 x 306 pure green with one thick black closed line that wavers in width like a felt
    pen pressed harder and softer, and overlaps a little where it was closed."""
    t = Tela(419, 306, VERDE_PRATO)
    curva = _catmull_rom(RECINTO, 40)
    n = len(curva)
    percorso = [0.0]
    for (xa, ya), (xb, yb) in zip(curva, curva[1:]):
        percorso.append(percorso[-1] + math.hypot(xb - xa, yb - ya))
    totale = percorso[-1] + math.hypot(curva[0][0] - curva[-1][0], curva[0][1] - curva[-1][1])
    for i, (x, y) in enumerate(curva):
        u = percorso[i] / totale
        larghezza = 10.5 + 1.6 * math.sin(2 * math.pi * 3 * u + 0.7) \
            + 0.9 * math.sin(2 * math.pi * 7 * u + 2.1)
        # A hand never holds the line quite steady: it drifts a little to either side.
        (xa, ya), (xb, yb) = curva[i - 1], curva[(i + 1) % n]
        lunghezza = math.hypot(xb - xa, yb - ya)
        deriva = 0.7 * math.sin(2 * math.pi * 9 * u + 0.3) + 0.35 * math.sin(2 * math.pi * 19 * u)
        t.cerchio(x + deriva * (yb - ya) / lunghezza, y - deriva * (xb - xa) / lunghezza,
                  larghezza / 2, NERO)
    # The pen's last stroke runs a little past the start, just outside it.
    for i in range(14):
        x, y = curva[i]
        t.cerchio(x - 0.08 * i, y - 0.15 * i, 4.0, NERO)
    return t.immagine()


def pecora_dentro():
    """256 x 231: a cartoon lamb trotting to the right on bright green."""
    t = Tela(256, 231, VERDE_PECORA)

    # Legs behind the body, trotting: each pair with one leg reaching back and one forward,
    # the far leg of each pair a shade darker.
    for x0, y0, x1, y1, pelle in ((100, 140, 108, 196, PELLE_LONTANA),
                                  (158, 140, 146, 198, PELLE_LONTANA),
                                  (78, 140, 62, 196, PELLE), (172, 140, 188, 194, PELLE)):
        t.gruppo([("t", x0, y0, x1, y1, 8)], pelle)
        t.gruppo([("t", x1 - 0.5, y1 + 4, x1 + 0.5, y1 + 7, 7.5)], NERO)

    # Pom-pom tail, raised at the back.
    coda = [("c", 40, 72, 12), ("c", 30, 64, 9), ("c", 34, 82, 9), ("c", 48, 62, 9)]
    t.gruppo(coda, VELLO)

    # The woolly body: a bundle of curls around a big oval.
    vello = [("e", 118, 112, 70, 44, 0)]
    for k in range(16):
        a = 2 * math.pi * k / 16
        vello.append(("c", 118 + 66 * math.cos(a), 112 + 40 * math.sin(a), 17))
    t.gruppo(vello, VELLO)
    for _, cx, cy, *resto in vello[1:]:
        t.cerchio(cx + 3, cy + 4, 12, VELLO_OMBRA)
        t.cerchio(cx - 1, cy - 1, 11, VELLO)
    t.ellisse(118, 112, 62, 36, 0, VELLO)
    for cx, cy in ((80, 100), (110, 90), (140, 100), (95, 125), (130, 128), (160, 120)):
        t.arco(cx, cy, 8, 20, 200, 3, VELLO_OMBRA)

    # Ear hanging back from the head, then the head with its snout.
    t.gruppo([("e", 178, 80, 20, 9, 28)], PELLE)
    t.ellisse(180, 81, 13, 4.5, 28, GUANCIA)
    t.gruppo([("e", 204, 82, 27, 26, 0), ("e", 226, 100, 22, 17, -12)], PELLE)

    # Woolly topknot.
    t.gruppo([("c", 190, 58, 10), ("c", 203, 51, 11), ("c", 216, 57, 9)], VELLO)

    # Face: eye with a glint, nose, smile and a rosy cheek.
    t.ellisse(214, 78, 5.5, 7.5, 0, NERO)
    t.cerchio(216, 75, 2.2, BIANCO)
    t.ellisse(240, 93, 6.5, 4.5, -12, NERO)
    t.cerchio(214, 100, 6, GUANCIA)
    t.arco(229, 96, 12, 40, 120, 3.5, NERO)
    return t.immagine()
