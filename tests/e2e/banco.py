#!/usr/bin/python3
"""Sets up what a player's desktop offers and plays Velmora there end to end.

Installs the program into a temporary prefix as a user would, starts a virtual X server of its
own, a window manager (unless the variant has none) and a D-Bus session with the accessibility
bus, and runs partita.py inside that session (other players reuse `esegui`). Whatever happens, every process it started, and
every process those started, is stopped before it returns.

    banco.py --build <build folder> --variante con-wm|senza-wm|senza-audio|senza-suoni
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

QUI = os.path.dirname(os.path.abspath(__file__))

# What each variant changes in the player's desktop.
VARIANTI = {
    "con-wm": {"wm": True, "ambiente": {}, "togli_suoni": False},
    "senza-wm": {"wm": False, "ambiente": {}, "togli_suoni": False},
    "senza-audio": {"wm": True, "ambiente": {"SDL_AUDIODRIVER": "bogus"}, "togli_suoni": False},
    "senza-suoni": {"wm": True, "ambiente": {}, "togli_suoni": True},
}

# The whole play must end well within the test's own timeout.
DURATA_MASSIMA = 110.0


class Banco:
    """The processes of one run, each in a process group of its own, stopped in reverse."""

    def __init__(self):
        # Every process of the run inherits this mark, also those the bus starts on demand.
        self.marca = "VELMORA_E2E=" + uuid.uuid4().hex
        self.processi = []

    def ambiente(self, **aggiunte):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # set to offscreen for the headless tests
        env["VELMORA_E2E"] = self.marca.split("=", 1)[1]
        env.update(aggiunte)
        return env

    def avvia(self, comando, env, **opzioni):
        processo = subprocess.Popen(comando, env=env, start_new_session=True, **opzioni)
        self.processi.append(processo)
        return processo

    def ferma_tutto(self):
        for processo in reversed(self.processi):
            ferma_gruppo(processo.pid)
            try:
                processo.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        # Whatever left its group (a daemon started by the bus) still carries the mark.
        for pid in self.marcati():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        rimasti = self.marcati()
        if rimasti:
            print(f"processes still running after the run: {rimasti}", file=sys.stderr)

    def marcati(self):
        marca = self.marca.encode() + b"\0"
        trovati = []
        for voce in os.listdir("/proc"):
            if not voce.isdigit() or int(voce) == os.getpid():
                continue
            try:
                with open(f"/proc/{voce}/environ", "rb") as f:
                    if marca in f.read():
                        with open(f"/proc/{voce}/stat", "rb") as s:
                            if s.read().split(b") ")[-1][:1] != b"Z":
                                trovati.append(int(voce))
            except OSError:
                pass
        return trovati


def ferma_gruppo(pgid):
    """SIGTERM to the group, SIGKILL to whatever is left of it after two seconds."""
    for segnale, attesa in ((signal.SIGTERM, 2.0), (signal.SIGKILL, 0)):
        try:
            os.killpg(pgid, segnale)
        except ProcessLookupError:
            return
        fine = time.monotonic() + attesa
        while time.monotonic() < fine:
            try:
                os.killpg(pgid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.05)


def avvia_xvfb(banco, env):
    """Starts Xvfb on a free display and returns its name, once the server takes clients."""
    lettura, scrittura = os.pipe()
    banco.avvia(["Xvfb", "-displayfd", str(scrittura), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp"], env, pass_fds=(scrittura,), stderr=subprocess.DEVNULL)
    os.close(scrittura)
    letto = b""
    fine = time.monotonic() + 15
    while not letto.endswith(b"\n"):
        pronto, _, _ = select.select([lettura], [], [], max(0.0, fine - time.monotonic()))
        if not pronto:
            raise RuntimeError("Xvfb gave no display number within 15 s")
        pezzo = os.read(lettura, 64)
        if not pezzo:
            raise RuntimeError("Xvfb ended before it gave a display number")
        letto += pezzo
    os.close(lettura)
    schermo = ":" + letto.decode().strip()
    # The number comes before the server takes clients: wait until one gets through.
    while subprocess.run(["xprop", "-display", schermo, "-root", "_NET_SUPPORTED"],
                         env=env, capture_output=True).returncode != 0:
        if time.monotonic() > fine:
            raise RuntimeError(f"Xvfb on {schermo} took no client within 15 s")
        time.sleep(0.05)
    return schermo


def attendi_wm(wm, env, registro):
    """Waits until the window manager has announced itself on the root window."""
    fine = time.monotonic() + 30
    while True:
        uscita = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                capture_output=True, text=True).stdout
        if "window id" in uscita:
            return
        if wm.poll() is not None or time.monotonic() > fine:
            with open(registro, encoding="utf-8", errors="replace") as f:
                raise RuntimeError(f"openbox did not start within 30 s (status {wm.poll()}); "
                                   f"it said:\n{f.read()}")
        time.sleep(0.1)


def esegui(build, variante, script, schermate, durata):
    """Installs the program from `build`, sets up the desktop `variante` describes and runs
    `script` there with --programma, --schermate and --cartella; returns its exit status, 1 if
    it runs past `durata` seconds. Every process started is stopped before it returns."""
    banco = Banco()
    with tempfile.TemporaryDirectory(prefix="velmora-e2e-") as tmp:
        prefisso = os.path.join(tmp, "prefisso")
        subprocess.run(["cmake", "--install", build, "--prefix", prefisso], check=True,
                       stdout=subprocess.DEVNULL)
        programma = os.path.join(prefisso, "bin", "velmora")
        if variante["togli_suoni"]:
            shutil.rmtree(os.path.join(prefisso, "bin", "suoni"))
        casa = os.path.join(tmp, "casa")
        runtime = os.path.join(tmp, "runtime")
        os.makedirs(casa)
        os.makedirs(runtime, mode=0o700)
        try:
            env = banco.ambiente(HOME=casa, XDG_RUNTIME_DIR=runtime)
            env["DISPLAY"] = avvia_xvfb(banco, env)
            if variante["wm"]:
                registro = os.path.join(tmp, "openbox.log")
                with open(registro, "wb") as f:
                    wm = banco.avvia(["openbox", "--sm-disable"], env, stdout=f, stderr=f)
                attendi_wm(wm, env, registro)
            env.update(variante["ambiente"])
            partita = banco.avvia(
                ["dbus-run-session", "--", sys.executable, script,
                 "--programma", programma, "--schermate", schermate, "--cartella", casa],
                env)
            try:
                return partita.wait(timeout=durata)
            except subprocess.TimeoutExpired:
                print(f"the play did not end within {durata:.0f} s", file=sys.stderr)
                return 1
        finally:
            banco.ferma_tutto()


def main():
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("--build", required=True)
    argomenti.add_argument("--variante", required=True, choices=sorted(VARIANTI))
    opzioni = argomenti.parse_args()

    schermate = os.path.join(opzioni.build, "tests", "e2e", "screenshots", opzioni.variante)
    shutil.rmtree(schermate, ignore_errors=True)
    os.makedirs(schermate)

    inizio = time.monotonic()
    esito = esegui(opzioni.build, VARIANTI[opzioni.variante],
                   os.path.join(QUI, "partita.py"), schermate, DURATA_MASSIMA)
    print(f"variant {opzioni.variante}: {'passed' if esito == 0 else 'FAILED'} in "
          f"{time.monotonic() - inizio:.1f} s; screenshots in {schermate}")
    return esito


if __name__ == "__main__":
    sys.exit(main())
