#!/usr/bin/python3
"""Checks the web release zip: the files it holds, the service worker's list of them, the
manifest and the page's own references.
   controlla_zip.py ZIP VERSION SUONI_DIR"""
import json
import re
import struct
import sys
import zipfile
from html.parser import HTMLParser
from pathlib import Path


class Riferimenti(HTMLParser):
    """The files a page loads itself: scripts, icons, manifest; and the ids of its elements."""

    def __init__(self):
        super().__init__()
        self.file, self.id = [], []

    def handle_starttag(self, tag, attributi):
        a = dict(attributi)
        if "id" in a:
            self.id.append(a["id"])
        if tag == "script" and "src" in a:
            self.file.append(a["src"])
        if tag == "link" and a.get("rel") in ("icon", "manifest"):
            self.file.append(a["href"])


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
        if not manifest.get("icons"):
            errori.append("the manifest names no icon")
        for icona in manifest.get("icons", []):
            if icona["src"] not in nomi:
                errori.append(f"the manifest's icon {icona['src']} is not in the zip")
                continue
            dati = leggi(icona["src"])
            larghezza, altezza = struct.unpack(">II", dati[16:24])
            if not dati.startswith(b"\x89PNG") or icona["sizes"] != f"{larghezza}x{altezza}":
                errori.append(f"{icona['src']} is no PNG of {icona['sizes']}")

        pagina = Riferimenti()
        pagina.feed(leggi("index.html").decode())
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
