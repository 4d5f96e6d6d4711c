#!/usr/bin/python3
"""What a process's resident memory is, by kind, from /proc/PID/smaps.

    ripartizione.py PID > file          one "kind name KiB" line per mapping group
    ripartizione.py --differenza A B    the kinds of A above those of B, in MiB, largest first

Shared libraries count whole in each process (Rss, not Pss): the question is what the game
keeps resident that a bare window does not.
"""

import os
import re
import sys

# The kind of each library, by the start of its file name; what no prefix names is "other".
TIPI = [
    ("Qt", ("libQt6", "libqxcb", "libqgtk3", "libqxdgdesktopportal", "libqjpeg", "libqico",
            "libqgif", "libqsvg", "libicu", "libdouble-conversion", "libpcre2", "libxcb",
            "libxkbcommon", "libX", "libEGL", "libGL", "libGLdispatch", "libGLX", "libdbus",
            "libglib", "libgthread", "libsystemd")),
    ("sound", ("libcanberra", "libpulse", "libsndfile", "libvorbis", "libogg", "libFLAC",
               "libopus", "libasyncns", "libltdl", "libtdb", "libasound", "libmpg123",
               "libmp3lame", "libSDL2", "libapparmor", "libgcrypt", "libgpg-error", "liblz4",
               "libcap", "libwrap", "libnsl")),
    ("text", ("libharfbuzz", "libfreetype", "libfontconfig", "libgraphite2", "libbrotli",
              "libexpat", "libmd4c")),
    ("pictures", ("libjpeg", "libpng")),
    ("C and C++ runtimes", ("libc.", "libc-", "libstdc++", "libm.", "libgcc_s", "ld-linux",
                            "libz.", "libzstd", "liblzma", "libbz2", "libffi", "libb2",
                            "libmount", "libblkid", "libselinux", "libuuid")),
]


def tipo(percorso):
    nome = os.path.basename(percorso)
    if percorso == "[heap]":
        return "heap"
    if not percorso or percorso.startswith("[") and percorso != "[heap]":
        return "anonymous"
    if re.search(r"\.(ttf|otf|pfb|ttc)$", nome):
        return "text"
    if nome.endswith(".qm"):
        return "text"
    for gruppo, prefissi in TIPI:
        if nome.startswith(prefissi):
            return gruppo
    if "/velmora" in percorso or "finestra_nuda" in nome:
        return "the program"
    return "other"


def leggi(pid):
    """{(kind, name): KiB} of the process's resident memory."""
    somme = {}
    percorso = ""
    with open(f"/proc/{pid}/smaps") as smaps:
        for riga in smaps:
            campi = riga.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", riga):
                percorso = campi[5] if len(campi) > 5 else ""
            elif campi[0] == "Rss:":
                chiave = (tipo(percorso), os.path.basename(percorso) or "[anon]")
                somme[chiave] = somme.get(chiave, 0) + int(campi[1])
    return somme


def carica(file):
    somme = {}
    with open(file) as f:
        for riga in f:
            tipo_, nome, kib = riga.rstrip("\n").split("\t")
            somme[(tipo_, nome)] = int(kib)
    return somme


def main():
    if sys.argv[1] == "--differenza":
        a, b = carica(sys.argv[2]), carica(sys.argv[3])
        per_tipo = {}
        dettagli = {}
        for chiave in set(a) | set(b):
            d = a.get(chiave, 0) - b.get(chiave, 0)
            per_tipo[chiave[0]] = per_tipo.get(chiave[0], 0) + d
            dettagli.setdefault(chiave[0], []).append((d, chiave[1]))
        print(f"above the floor in all: {sum(per_tipo.values()) / 1024:.2f} MiB")
        for gruppo, d in sorted(per_tipo.items(), key=lambda v: -v[1]):
            maggiori = sorted(dettagli[gruppo], reverse=True)[:4]
            parti = ", ".join(f"{n} {k / 1024:.2f}" for k, n in maggiori if k >= 50)
            print(f"{gruppo}: {d / 1024:.2f} MiB ({parti})")
        return
    for (tipo_, nome), kib in sorted(leggi(sys.argv[1]).items()):
        print(f"{tipo_}\t{nome}\t{kib}")


main()
