#!/usr/bin/python3
"""Checks the Debian package as a user's apt and dpkg will see it: lintian finds nothing, it
holds exactly the expected files, apt can install it without recommended packages, and the
program unpacked from it, started through the link on the PATH, plays a whole game.

    controlla_pacchetto.py velmora_<version>_<arch>.deb <work folder>

The package is read in the folder of the build that made it (a package preset's tree).
"""

import os
import re
import shutil
import subprocess
import sys
import io
import tarfile

QUI = os.path.dirname(os.path.abspath(__file__))

ICONE = [f"usr/share/icons/hicolor/{n}x{n}/apps/velmora.png" for n in (32, 64, 128, 256)]
# Each file of the package but the cues: its mode, or for a link where it points.
ATTESI = {
    "usr/games/velmora": "../lib/games/velmora/velmora",
    "usr/lib/games/velmora/velmora": 0o755,
    "usr/lib/games/velmora/suoni": "../../../share/games/velmora/suoni",
    "usr/share/applications/velmora.desktop": 0o644,
    "usr/share/metainfo/org.example.velmora.metainfo.xml": 0o644,
    "usr/share/man/man6/velmora.6.gz": 0o644,
    "usr/share/doc/velmora/copyright": 0o644,
    "usr/share/doc/velmora/changelog.gz": 0o644,
    **{f: 0o644 for f in ICONE},
}


def attesi(deb):
    """ATTESI and the cues, which the build that made the package copied into its folder "suoni",
    beside the package, from its one list of them."""
    cartella = os.path.join(os.path.dirname(os.path.abspath(deb)), "suoni")
    suoni = [n for n in os.listdir(cartella) if n.endswith(".wav")]
    return {**ATTESI, **{f"usr/share/games/velmora/suoni/{n}": 0o644 for n in suoni}}
# Libraries dpkg-shlibdeps finds, and what the program needs but does not link. Each relation is
# written as the names of its alternatives.
DIPENDENZE = {"fonts-liberation2", "qt6-translations-l10n", "libqt6widgets6", "libcanberra0",
              "libcanberra-pulse"}
RACCOMANDATI = {"qt6-wayland", "pipewire-pulse | pulseaudio", "sound-theme-freedesktop"}

errori = []


def verifica(condizione, messaggio):
    if not condizione:
        errori.append(messaggio)


def campo(deb, nome):
    return subprocess.run(["dpkg-deb", "--field", deb, nome], check=True, capture_output=True,
                          text=True).stdout.strip()


def relazioni(testo):
    """The relations of a control field without versions or architectures: "a (>= 1) | b:any"
    is "a | b"."""
    return {" | ".join(re.split(r"[\s(:]", a.strip())[0] for a in r.split("|"))
            for r in testo.split(",") if r.strip()}


def nomi(relazioni):
    return {n for r in relazioni for n in r.split(" | ")}


def controlla_lintian(deb):
    esito = subprocess.run(["lintian", "--fail-on", "error,warning", deb], capture_output=True,
                           text=True)
    uscita = [r for r in esito.stdout.splitlines() if r.strip()]
    print("lintian:", "\n".join(uscita) or "nothing to report")
    verifica(esito.returncode == 0 and not uscita, "lintian reported the lines above")


def mostra(voce):
    """A mode in octal, a link's target, or that the file is not there."""
    if voce is None:
        return "nothing"
    return f"mode {voce:o}" if isinstance(voce, int) else f"-> {voce}"


def controlla_contenuto(deb):
    fsys = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], check=True,
                          capture_output=True).stdout
    trovati = {}
    with tarfile.open(fileobj=io.BytesIO(fsys)) as archivio:
        for voce in archivio:
            nome = os.path.normpath(voce.name).lstrip("./")
            verifica((voce.uid, voce.gid) == (0, 0), f"{nome} is not owned by root")
            if voce.isdir():
                verifica(voce.mode == 0o755, f"folder {nome} has mode {voce.mode:o}")
            elif voce.issym():
                trovati[nome] = voce.linkname
            else:
                trovati[nome] = voce.mode
                if nome.endswith("metainfo.xml"):
                    metainfo = archivio.extractfile(voce).read().decode()
    previsti = attesi(deb)
    for nome in sorted(previsti.keys() | trovati.keys()):
        atteso, trovato = previsti.get(nome), trovati.get(nome)
        if atteso != trovato:
            errori.append(f"{nome}: expected {mostra(atteso)}, the package has {mostra(trovato)}")
    # The release entry and the package take their version from the same place.
    versione = campo(deb, "Version")
    verifica(f'<release version="{versione}"' in metainfo,
             f"the AppStream data names no release {versione}")


def controlla_relazioni(deb):
    dipendenze = relazioni(campo(deb, "Depends"))
    raccomandati = relazioni(campo(deb, "Recommends"))
    print("Depends:", ", ".join(sorted(dipendenze)))
    verifica(DIPENDENZE <= dipendenze, f"Depends lacks {sorted(DIPENDENZE - dipendenze)}")
    verifica(raccomandati == RACCOMANDATI, f"Recommends is {sorted(raccomandati)}")
    verifica(not nomi(raccomandati) & nomi(dipendenze), "a package is both needed and recommended")
    # apt wants a path, not a bare name, to take a local file.
    esito = subprocess.run(["apt-get", "install", "--simulate", "--no-install-recommends",
                            os.path.abspath(deb)], capture_output=True, text=True)
    verifica(esito.returncode == 0 and re.search(r"^Inst velmora ", esito.stdout, re.M),
             f"apt-get install --simulate failed:\n{esito.stdout}{esito.stderr}")


def controlla_partita(deb, cartella):
    radice = os.path.join(os.path.abspath(cartella), "radice")
    shutil.rmtree(radice, ignore_errors=True)
    subprocess.run(["dpkg-deb", "-x", deb, radice], check=True)
    # A library search path would send the loader through folders no package owns, for every
    # library the program loads.
    programma = os.path.join(radice, "usr/lib/games/velmora/velmora")
    dinamica = subprocess.run(["readelf", "-d", programma], check=True, capture_output=True,
                              text=True).stdout
    verifica(not re.search(r"\((RPATH|RUNPATH)\)", dinamica), "the program names library folders")
    # Started through the link on the PATH, the program must still find the cues beside its
    # real file; gioca_installato.py watches that folder.
    esito = subprocess.run([sys.executable, os.path.join(QUI, "gioca_installato.py"),
                            "--programma", os.path.join(radice, "usr/games/velmora"),
                            "--schermate", os.path.join(cartella, "schermate")])
    verifica(esito.returncode == 0, "the unpacked program did not play a whole game")


def main():
    deb, cartella = sys.argv[1:3]
    os.makedirs(cartella, exist_ok=True)
    controlla_lintian(deb)
    controlla_contenuto(deb)
    controlla_relazioni(deb)
    controlla_partita(deb, cartella)
    for e in errori:
        print("FAIL:", e)
    print(f"package {os.path.basename(deb)}: {len(errori)} faults")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
