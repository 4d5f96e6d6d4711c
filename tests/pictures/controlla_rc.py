#!/usr/bin/python3
"""Compiles the program's Windows resource script with the MinGW resource compiler and reads
the program icon and the version information back from the binary resource file.

    controlla_rc.py WINDRES CXX velmora.rc PICTURES_DIR IconaPecora.ico WORKDIR

The script names its icon relative to PICTURES_DIR.
"""

import os
import struct
import subprocess
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
ITALIANO = 0x0410

STRINGHE_ATTESE = [
    ("ProductName", "Torvan"),
    ("FileVersion", "1.00"),
    ("ProductVersion", "1.00"),
    ("InternalName", "velmora"),
    ("OriginalFilename", "velmora.exe"),
]

errori = []


def verifica(condizione, messaggio):
    if not condizione:
        errori.append(messaggio)


def allinea(n):
    return (n + 3) & ~3


def nome_o_numero(dati, pos):
    """A resource type or name: 0xFFFF and a number, or a NUL-terminated UTF-16 string."""
    if struct.unpack_from("<H", dati, pos)[0] == 0xFFFF:
        return struct.unpack_from("<H", dati, pos + 2)[0], pos + 4
    fine = pos
    while struct.unpack_from("<H", dati, fine)[0]:
        fine += 2
    return dati[pos:fine].decode("utf-16-le"), fine + 2


def risorse(dati):
    """The entries of a .res file as (type, name, language, data)."""
    elenco = []
    pos = 0
    while pos < len(dati):
        misura, intestazione = struct.unpack_from("<II", dati, pos)
        tipo, p = nome_o_numero(dati, pos + 8)
        nome, p = nome_o_numero(dati, p)
        p = allinea(p)
        lingua = struct.unpack_from("<H", dati, p + 6)[0]
        inizio = pos + intestazione
        if misura or tipo:  # the file opens with an empty entry
            elenco.append((tipo, nome, lingua, dati[inizio:inizio + misura]))
        pos = allinea(inizio + misura)
    return elenco


def nodo(dati, pos=0):
    """One node of a version resource: (key, value bytes, is text, children)."""
    lunghezza, lunghezza_valore, testo = struct.unpack_from("<HHH", dati, pos)
    fine_chiave = pos + 6
    while struct.unpack_from("<H", dati, fine_chiave)[0]:
        fine_chiave += 2
    chiave = dati[pos + 6:fine_chiave].decode("utf-16-le")
    p = allinea(fine_chiave + 2)
    byte_valore = lunghezza_valore * 2 if testo else lunghezza_valore
    valore = dati[p:p + byte_valore]
    p = allinea(p + byte_valore)
    figli = []
    while p < pos + lunghezza:
        figlio, p = nodo(dati, p)
        figli.append(figlio)
        p = allinea(p)
    return (chiave, valore, testo, figli), pos + lunghezza


def controlla_versione(dati):
    (chiave, fissa, _, figli), _ = nodo(dati)
    verifica(chiave == "VS_VERSION_INFO", f"root key {chiave!r}")
    campi = struct.unpack("<13I", fissa)
    attesi = {
        "signature": (0, 0xFEEF04BD),
        "FILEVERSION high": (2, 0x00010000), "FILEVERSION low": (3, 0),
        "PRODUCTVERSION high": (4, 0x00010000), "PRODUCTVERSION low": (5, 0),
        "FILEFLAGSMASK": (6, 0), "FILEFLAGS": (7, 0),
        "FILEOS (VOS__WINDOWS32)": (8, 4), "FILETYPE (VFT_APP)": (9, 1),
        "FILESUBTYPE": (10, 0), "file date high": (11, 0), "file date low": (12, 0),
    }
    for nome, (indice, valore) in attesi.items():
        verifica(campi[indice] == valore, f"{nome} is {campi[indice]:#x}, not {valore:#x}")

    blocchi = {f[0]: f for f in figli}
    verifica([f[0] for f in figli] == ["StringFileInfo", "VarFileInfo"],
             f"blocks {[f[0] for f in figli]}")
    tabelle = blocchi.get("StringFileInfo", ("", b"", 0, []))[3]
    verifica([t[0] for t in tabelle] == ["041004B0"],
             f"string tables {[t[0] for t in tabelle]}")
    for tabella in tabelle:
        stringhe = [(s[0], s[1].decode("utf-16-le").rstrip("\0")) for s in tabella[3]]
        verifica(stringhe == STRINGHE_ATTESE, f"strings {stringhe}")
        verifica(all(s[2] == 1 for s in tabella[3]), "every string value is text")
    variabili = blocchi.get("VarFileInfo", ("", b"", 0, []))[3]
    verifica([(v[0], v[1]) for v in variabili] == [("Translation", struct.pack("<HH", 0x0410,
                                                                                  0x04B0))],
             f"VarFileInfo {[(v[0], v[1].hex()) for v in variabili]}")


def controlla_icona(elenco, ico):
    gruppi = [(n, d) for t, n, _, d in elenco if t == RT_GROUP_ICON]
    verifica([n for n, _ in gruppi] == ["ICONAPECORA"], f"icon groups {[n for n, _ in gruppi]}")
    immagini = {n: d for t, n, _, d in elenco if t == RT_ICON}
    # The ICO file's single image: its directory entry and its bitmap.
    _, _, quante = struct.unpack_from("<HHH", ico, 0)
    larghezza, altezza, colori, _, piani, bit, misura, inizio = \
        struct.unpack_from("<BBBBHHII", ico, 6)
    verifica(quante == 1, f"the icon file holds {quante} images")
    for _, gruppo in gruppi:
        _, tipo, voci = struct.unpack_from("<HHH", gruppo, 0)
        verifica((tipo, voci) == (1, 1), f"icon group type {tipo} with {voci} images")
        l, a, c, _, p, b, m, identificativo = struct.unpack_from("<BBBBHHIH", gruppo, 6)
        verifica((l, a, c, b) == (32, 32, 16, 4), f"group entry {l}x{a}, {c} colours, {b} bit")
        verifica(immagini.get(identificativo) == ico[inizio:inizio + misura],
                 "the group's image is the icon file's")
    verifica((larghezza, altezza, colori, piani, bit) == (32, 32, 16, 1, 4),
             "the icon file's image is 32 x 32, 16 colours, 4 bits")


def main():
    windres, cxx, script, immagini, ico, cartella = sys.argv[1:7]
    os.makedirs(cartella, exist_ok=True)
    uscita = os.path.join(cartella, "velmora.res")
    preprocessore = ["--preprocessor=" + cxx] + [
        "--preprocessor-arg=" + a for a in ("-E", "-xc", "-DRC_INVOKED")]
    subprocess.run([windres, *preprocessore, "-I", immagini, "-O", "res",
                    script, uscita], check=True)
    with open(uscita, "rb") as f:
        elenco = risorse(f.read())
    with open(ico, "rb") as f:
        controlla_icona(elenco, f.read())
    versioni = [(n, lingua, d) for t, n, lingua, d in elenco if t == RT_VERSION]
    verifica(len(versioni) == 1, f"{len(versioni)} version resources")
    for _, lingua, dati in versioni:
        verifica(lingua == ITALIANO, f"version resource language {lingua:#06x}")
        controlla_versione(dati)
    tipi = sorted({t for t, *_ in elenco})
    verifica(tipi == [RT_ICON, RT_GROUP_ICON, RT_VERSION], f"resource types {tipi}")
    for e in errori:
        print("FAIL:", e)
    print(f"{len(elenco)} resources read, {len(errori)} faults")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
