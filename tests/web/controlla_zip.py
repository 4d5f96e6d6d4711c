#!/usr/bin/python3
"""Checks the web release zip: the files it holds, the service worker's list of them, the
manifest, the installed app's icons and colours, and the page's own references.
   controlla_zip.py ZIP VERSION SUONI_DIR"""
import json
import re
import struct
import sys
import zipfile
from html.parser import HTMLParser
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "web"))
from icone_app import leggi_png  # noqa: E402

# The installed app's icons Chromium and Android look for: (side, purpose).
ICONE_APP = [(192, "any"), (512, "any"), (512, "maskable")]
# iOS takes its home-screen icon from the page, opaque, at this side.
LATO_APPLE = 180
# PNG colour types with no alpha: grey and RGB.
OPACHI = (0, 2)


class Riferimenti(HTMLParser):
    """The files a page loads itself: scripts, icons, manifest; the ids of its elements; and its
    apple-touch-icon's attributes."""

    def __init__(self):
        super().__init__()
        self.file, self.id, self.apple = [], [], None

    def handle_starttag(self, tag, attributi):
        a = dict(attributi)
        if "id" in a:
            self.id.append(a["id"])
        if tag == "script" and "src" in a:
            self.file.append(a["src"])
        if tag == "link" and a.get("rel") in ("icon", "apple-touch-icon", "manifest"):
            self.file.append(a["href"])
        if tag == "link" and a.get("rel") == "apple-touch-icon":
            self.apple = a


def testa_png(dati):
    """A PNG's width, height and colour type from its header; None for no PNG."""
    if not dati.startswith(b"\x89PNG") or dati[12:16] != b"IHDR":
        return None
    return struct.unpack(">IIxB", dati[16:26])


def fuori_zona_sicura(dati, sfondo):
    """How many pixels of a maskable icon outside the middle circle of 80 % of its side, which a
    launcher may cut off, are not the opaque `sfondo`; and whether any inside it is: the
    picture."""
    larghezza, altezza, righe = leggi_png(dati)
    raggio, fuori, figura = 0.4 * min(larghezza, altezza), 0, False
    for y, riga in enumerate(righe):
        for x, pixel in enumerate(riga):
            dentro = (x + 0.5 - larghezza / 2) ** 2 + (y + 0.5 - altezza / 2) ** 2 <= raggio ** 2
            if pixel != sfondo:
                fuori += not dentro
                figura |= dentro
    return fuori, figura


def errori_icone(manifest, pagina, testo_pagina, nomi, leggi):
    """The installed app's colours, the page's and a #rrggbb theme; the manifest's icons: PNGs
    of their sizes in the zip, with every side and purpose of ICONE_APP, a maskable one opaque
    and only the page's colour outside its safe zone; the page's opaque apple-touch-icon."""
    errori = []
    colore_pagina = re.search(r"\bbody \{[^}]*background: (#[0-9a-f]{6})", testo_pagina)
    colore_pagina = colore_pagina.group(1) if colore_pagina else None
    if manifest.get("background_color") != colore_pagina:
        errori.append(f"the manifest's background_color is {manifest.get('background_color')!r}, "
                      f"not the page's {colore_pagina!r}")
    if not re.fullmatch(r"#[0-9a-f]{6}", manifest.get("theme_color", "")):
        errori.append(f"the manifest's theme_color {manifest.get('theme_color')!r} is no #rrggbb")
    sfondo = tuple(bytes.fromhex(colore_pagina[1:])) + (255,) if colore_pagina else None
    scopi = set()
    for icona in manifest.get("icons", []):
        if icona["src"] not in nomi:
            errori.append(f"the manifest's icon {icona['src']} is not in the zip")
            continue
        dati = leggi(icona["src"])
        testa = testa_png(dati)
        if not testa or icona["sizes"] != f"{testa[0]}x{testa[1]}":
            errori.append(f"{icona['src']} is no PNG of {icona['sizes']}")
            continue
        scopo = set(icona.get("purpose", "any").split())
        scopi |= {(testa[0], s) for s in scopo if testa[0] == testa[1]}
        if "maskable" in scopo:
            fuori, figura = fuori_zona_sicura(dati, sfondo)
            if fuori or not figura or testa[2] not in OPACHI:
                errori.append(f"the maskable {icona['src']} (colour type {testa[2]}) has "
                              f"{fuori} pixels not of the page's opaque {colore_pagina} outside "
                              "its middle 80 % circle"
                              + ("" if figura else ", and no picture inside it"))
    for lato, scopo in ICONE_APP:
        if (lato, scopo) not in scopi:
            errori.append(f"the manifest names no square PNG of {lato} px for {scopo!r}")

    apple = pagina.apple
    testa = testa_png(leggi(apple["href"])) if apple and apple.get("href") in nomi else None
    if not apple:
        errori.append("the page names no apple-touch-icon")
    elif apple.get("sizes") != f"{LATO_APPLE}x{LATO_APPLE}" or not testa or \
            testa[:2] != (LATO_APPLE, LATO_APPLE) or testa[2] not in OPACHI:
        trovata = (f"{testa[0]}x{testa[1]} of colour type {testa[2]}" if testa
                   else "no PNG in the zip")
        errori.append(f"the page's apple-touch-icon {apple.get('href')} of sizes "
                      f"{apple.get('sizes')!r} is {trovata}, not an opaque "
                      f"{LATO_APPLE}x{LATO_APPLE} PNG")
    return errori


def main():
    zip_path, versione, suoni = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    errori = []
    with zipfile.ZipFile(zip_path) as z:
        nomi = {n for n in z.namelist() if not n.endswith("/")}
        leggi = lambda nome: z.read(nome)

        attesi = {"index.html", "velmora.js", "velmora.wasm", "manifest.webmanifest", "sw.js"}
        attesi |= {"suoni/" + p.name for p in suoni.glob("*.wav")}
        for nome in sorted(attesi - nomi):
            errori.append(f"the zip lacks {nome}")

        if not leggi("velmora.wasm").startswith(b"\0asm"):
            errori.append("velmora.wasm is no WebAssembly module")

        sw = leggi("sw.js").decode()
        cache = re.search(r'const CACHE = "([^"]*)"', sw)
        if not cache or cache.group(1) != f"velmora-{versione}":
            errori.append(f"the service worker's cache is not named velmora-{versione}")
        elenco = re.search(r"const FILE = (\[[^\]]*\])", sw)
        in_cache = set(json.loads(elenco.group(1))) if elenco else set()
        # Every file the page may ask for is kept, and nothing the zip lacks, which would fail
        # the whole install.
        for nome in sorted(nomi - {"sw.js"} - in_cache):
            errori.append(f"the service worker does not keep {nome}")
        for nome in sorted(in_cache - nomi - {"./"}):
            errori.append(f"the service worker keeps {nome}, which the zip lacks")
        if "./" not in in_cache:
            errori.append("the service worker does not keep the page's own address")

        manifest = json.loads(leggi("manifest.webmanifest"))
        for campo, valore in [("name", "Velmora"), ("lang", "it"), ("display", "standalone"),
                              ("start_url", ".")]:
            if manifest.get(campo) != valore:
                errori.append(f"the manifest's {campo} is {manifest.get(campo)!r}, not {valore!r}")
        testo_pagina = leggi("index.html").decode()
        pagina = Riferimenti()
        pagina.feed(testo_pagina)
        errori += errori_icone(manifest, pagina, testo_pagina, nomi, leggi)
        for nome in pagina.file:
            if nome not in nomi:
                errori.append(f"the page loads {nome}, which the zip lacks")
        if "velmora" not in pagina.id:
            errori.append("the page has no element #velmora for the windows")

    for errore in errori:
        print(errore)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
