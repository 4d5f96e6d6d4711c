#!/usr/bin/python3
"""The test desktop: a virtual X server of its own, a window manager unless asked for none, a
D-Bus session bus and the accessibility bus on it, a fresh home and runtime folder, and if asked
a sound server of its own that plays into nothing. Whatever runs there, every process the
desktop started, and every process those started, is stopped when it closes. ScrivaniaSway is
the same desktop on a headless Wayland compositor instead of the X server.

As a module (end-to-end harnesses):

    with Scrivania(wm=True) as scrivania:
        stato = scrivania.esegui(["program", "arg"], durata=60)

As a command (shell scripts); exits with the command's status:

    scrivania.py [--senza-wm] [--suono] [--schermo 1024x768x24] [--xvfb "-ardelay 100"]
                 -- command [args]

Each stage waits for its own sign of readiness and nothing else: the X server writes its display
number once it takes clients, the window manager marks the root window, the session bus writes
its address, the accessibility bus answers a call for its address, the sound server's socket
takes a connection; the compositor writes its sockets' names once they take clients, and the
VNC server that gives it a keyboard and a pointer has put them on its seat and greets a session.
The X server never resets when its last client leaves, so a client that connects and leaves
(a probe, a short xdotool run) cannot pull the display from under the next one. Sound clients are sent to the desktop's own socket and never start a server themselves:
without the sound server they find none, whatever the machine runs. When a stage fails, the
error names it and carries what the desktop's daemons printed.
"""

import argparse
import json
import os
import pwd
import select
import shlex
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import uuid

# Generous: under two sanitizer runs at once a start takes far longer than on an idle machine.
ATTESA_STADIO = 30.0

# sway will not run as root; run by root, the desktop starts it as this system user.
UTENTE_COMPOSITORE = "velmora-e2e"

# The compositor's settings: one output of a fixed size, no bar, no wallpaper, no X server,
# windows without borders. Once its sockets take clients it writes their names to the pipe
# VELMORA_ANNUNCIO names.
CONFIG_SWAY = """output * resolution {larghezza}x{altezza} position 0 0
xwayland disable
default_border none
default_floating_border none
input type:keyboard {{
    repeat_delay {ritardo}
    repeat_rate {frequenza}
}}
exec printf '%s %s\\n' "$WAYLAND_DISPLAY" "$SWAYSOCK" >&"$VELMORA_ANNUNCIO"
"""


class ErroreScrivania(RuntimeError):
    """A stage of the desktop that did not come up."""


class Processi:
    """The processes of one desktop, each in a process group of its own, stopped in reverse."""

    def __init__(self):
        # Every process of the desktop inherits this mark, also those the bus starts on demand.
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
            ferma(processo)
        # Whatever left its group (a daemon started by the bus) still carries the mark.
        for pid in self.marcati():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        fine = time.monotonic() + 5
        while self.marcati():
            if time.monotonic() > fine:
                print(f"processes still running after the run: {self.marcati()}",
                      file=sys.stderr)
                break
            time.sleep(0.02)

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


def ferma(processo):
    """SIGTERM to the process's group; SIGKILL to the group if the process is still there two
    seconds later."""
    for segnale in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(processo.pid, segnale)
        except ProcessLookupError:
            pass
        try:
            processo.wait(timeout=2)
            return
        except subprocess.TimeoutExpired:
            pass


def leggi_riga(fd, fine):
    """The first line written to the pipe `fd`, read as it comes; '' if the pipe closes or the
    deadline passes first."""
    letto = b""
    while not letto.endswith(b"\n"):
        pronto, _, _ = select.select([fd], [], [], max(0.0, fine - time.monotonic()))
        if not pronto:
            return ""
        pezzo = os.read(fd, 256)
        if not pezzo:
            return ""
        letto += pezzo
    return letto.decode().strip()


def ascolta(percorso):
    """True once something listens on the Unix socket `percorso`."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as presa:
        try:
            presa.connect(percorso)
            return True
        except OSError:
            return False


def senza_annuncio(processo, cosa):
    """Why a process gave no sign of readiness; its pipe may close just before it ends."""
    try:
        return f"it ended with status {processo.wait(timeout=1)} before it gave its {cosa}"
    except subprocess.TimeoutExpired:
        return f"no {cosa} within {ATTESA_STADIO:.0f} s"


class BaseScrivania:
    """What every test desktop has around its display server, up from `__enter__` to
    `__exit__`: a fresh home and runtime folder, a session bus, the accessibility bus and, if
    asked, a sound server. `env` is its environment; a subclass brings up the display server
    and names its daemons' logs."""

    # The logs of the daemons every desktop runs, by the stage that names them in an error.
    REGISTRI = (("the session bus", "dbus"), ("the sound server", "pulseaudio"))

    def __init__(self, suono=False):
        self.suono = suono
        self.processi = Processi()
        self.tmp = None
        self.env = None

    # --- bringing it up ------------------------------------------------------------------

    def __enter__(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="velmora-desktop-")
        try:
            self.casa = os.path.join(self.tmp.name, "casa")
            self.runtime = os.path.join(self.tmp.name, "runtime")
            os.makedirs(self.casa)
            os.makedirs(self.runtime, mode=0o700)
            # What each daemon prints, for the error of a stage that fails.
            self.registri = {nome: os.path.join(self.tmp.name, f"{file}.log")
                             for nome, file in self.REGISTRI_SCHERMO + self.REGISTRI}
            self.presa_suono = os.path.join(self.runtime, "suono")
            self.env = self.processi.ambiente(
                HOME=self.casa, XDG_RUNTIME_DIR=self.runtime,
                PULSE_SERVER="unix:" + self.presa_suono,
                PULSE_CLIENTCONFIG=os.path.join(self.tmp.name, "client.conf"))
            with open(self.env["PULSE_CLIENTCONFIG"], "w", encoding="utf-8") as f:
                f.write("autospawn = no\n")
            self.avvia_schermo()
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self.avvia_bus()
            self.attendi_bus_accessibilita()
            if self.suono:
                self.avvia_suono()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        self.processi.ferma_tutto()
        self.tmp.cleanup()

    def fallito(self, stadio, perche):
        """The error for a stage that did not come up, with what the desktop's daemons
        printed."""
        messaggio = f"the test desktop: {stadio} did not come up: {perche}"
        for nome, registro in self.registri.items():
            if os.path.exists(registro):
                with open(registro, encoding="utf-8", errors="replace") as f:
                    messaggio += f"\n--- {nome} said:\n{f.read().strip() or '(nothing)'}"
        return ErroreScrivania(messaggio)

    def avvia_annuncio(self, stadio, comando, env=None, **opzioni):
        """Starts `comando` (in the desktop's environment unless given another, with Popen's
        `opzioni`), its output in the stage's log and "{fd}" in its arguments and environment
        standing for a pipe; returns the process and the first line it writes there, its sign
        that it takes clients ('' if none came within the stage's time)."""
        lettura, scrittura = os.pipe()
        try:
            with open(self.registri[stadio], "wb") as registro:
                processo = self.processi.avvia(
                    [a.replace("{fd}", str(scrittura)) for a in comando],
                    {k: v.replace("{fd}", str(scrittura)) for k, v in (env or self.env).items()},
                    pass_fds=(scrittura,), stdout=registro, stderr=registro, **opzioni)
            os.close(scrittura)
            scrittura = None
            return processo, leggi_riga(lettura, time.monotonic() + ATTESA_STADIO)
        finally:
            os.close(lettura)
            if scrittura is not None:
                os.close(scrittura)

    def avvia_attendi(self, stadio, comando, pronto, assenza):
        """Starts the daemon `comando`, its output in the stage's log, and asks `pronto()` until
        it holds; `assenza` says what did not happen if the stage's time runs out first."""
        with open(self.registri[stadio], "wb") as registro:
            demone = self.processi.avvia(comando, self.env, stdout=registro, stderr=registro)
        fine = time.monotonic() + ATTESA_STADIO
        while not pronto():
            if demone.poll() is not None:
                raise self.fallito(stadio, f"{comando[0]} ended with status {demone.poll()}")
            if time.monotonic() > fine:
                raise self.fallito(stadio, f"{assenza} within {ATTESA_STADIO:.0f} s")
            time.sleep(0.02)

    def avvia_bus(self):
        """Starts a session bus and returns its address, which it writes once it takes
        clients. It passes the desktop's environment to the services it starts."""
        bus, indirizzo = self.avvia_annuncio(
            "the session bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                "--nosyslog", "--print-address={fd}"])
        if not indirizzo:
            raise self.fallito("the session bus", senza_annuncio(bus, "address"))
        return indirizzo

    def attendi_bus_accessibilita(self):
        """Starts the accessibility bus through the session bus, as a desktop session does, and
        waits for its address: programs and their readers find it running."""
        risposta = subprocess.run(
            ["dbus-send", "--session", "--print-reply",
             f"--reply-timeout={int(ATTESA_STADIO * 1000)}", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.env, capture_output=True, text=True)
        if risposta.returncode != 0 or "unix:" not in risposta.stdout:
            raise self.fallito("the accessibility bus",
                               f"status {risposta.returncode}: {risposta.stderr.strip()}")

    def avvia_suono(self):
        """Starts PulseAudio with one null sink, mono 16-bit at 44.1 kHz like the cues, and waits
        until its socket takes a connection."""
        self.avvia_attendi(
            "the sound server",
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--log-target=stderr",
             "-L", "module-null-sink sink_name=velmora rate=44100 channels=1 format=s16le "
             "norewinds=1",
             "-L", f"module-native-protocol-unix socket={self.presa_suono}"],
            lambda: ascolta(self.presa_suono), "its socket took no connection")

    # --- using it ------------------------------------------------------------------------

    def esegui(self, comando, durata, **opzioni):
        """Runs `comando` in the desktop and returns its exit status, 1 if it runs past
        `durata` seconds (it is stopped with the desktop)."""
        processo = self.processi.avvia(comando, self.env, **opzioni)
        try:
            return processo.wait(timeout=durata)
        except subprocess.TimeoutExpired:
            print(f"{shlex.join(comando)} did not end within {durata:.0f} s", file=sys.stderr)
            return 1


class Scrivania(BaseScrivania):
    """A test desktop on a virtual X server of its own, with a window manager unless asked for
    none."""

    REGISTRI_SCHERMO = (("the X server", "xvfb"), ("the window manager", "openbox"))

    def __init__(self, wm=True, schermo="1024x768x24", xvfb=(), suono=False):
        super().__init__(suono)
        self.wm = wm
        self.schermo = schermo
        self.xvfb = list(xvfb)

    def avvia_schermo(self):
        # A Wayland display of the caller's would draw the programs elsewhere.
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["DISPLAY"] = self.avvia_xvfb()
        if self.wm:
            self.avvia_wm()

    def avvia_xvfb(self):
        """Starts Xvfb on a free display and returns its name once the server takes clients:
        it writes the number only then, so nothing has to connect to find out."""
        xvfb, numero = self.avvia_annuncio(
            "the X server", ["Xvfb", "-displayfd", "{fd}", "-noreset", "-screen", "0",
                             self.schermo, "-nolisten", "tcp"] + self.xvfb)
        if not numero.isdigit():
            raise self.fallito("the X server", senza_annuncio(xvfb, "display number"))
        return ":" + numero

    def avvia_wm(self):
        """Starts openbox and waits until it has announced itself on the root window."""
        self.avvia_attendi(
            "the window manager", ["openbox", "--sm-disable"],
            lambda: "window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                capture_output=True, text=True).stdout,
            "openbox marked no root window")


class Vnc:
    """A VNC session (RFB 3.8, no authentication) on a Unix socket: keys and the pointer's
    moves and buttons go out, nothing is asked for or read after the greeting."""

    def __init__(self, percorso):
        self.presa = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            self.presa.settimeout(ATTESA_STADIO)
            self.presa.connect(percorso)
            self.leggi(12)
            self.presa.sendall(b"RFB 003.008\n")
            tipi = self.leggi(self.leggi(1)[0])
            if 1 not in tipi:
                raise OSError(f"the VNC server offers no session without authentication: {tipi}")
            self.presa.sendall(b"\x01")
            if self.leggi(4) != b"\0\0\0\0":
                raise OSError("the VNC server refused the session")
            self.presa.sendall(b"\x01")  # shared
            # The server's greeting: screen size, pixel format and a name of that length.
            self.leggi(int.from_bytes(self.leggi(24)[20:], "big"))
        except BaseException:
            self.presa.close()
            raise

    def leggi(self, quanti):
        letto = b""
        while len(letto) < quanti:
            pezzo = self.presa.recv(quanti - len(letto))
            if not pezzo:
                raise OSError("the VNC server closed the session")
            letto += pezzo
        return letto

    def tasto(self, keysym, giu):
        self.presa.sendall(struct.pack(">BBxxI", 4, int(giu), keysym))

    def puntatore(self, x, y, pulsanti):
        """The pointer at `x`, `y` with the buttons of the mask `pulsanti` down (1: left)."""
        self.presa.sendall(struct.pack(">BBHH", 5, pulsanti, x, y))

    def chiudi(self):
        self.presa.close()


def utente_compositore():
    """Popen's options that start the compositor: none for a user, and for root, which sway
    refuses to run as, those of the system user UTENTE_COMPOSITORE, made if missing."""
    if os.geteuid() != 0:
        return {}
    try:
        voce = pwd.getpwnam(UTENTE_COMPOSITORE)
    except KeyError:
        # Another desktop may make it meanwhile: only the look-up after tells.
        subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                        "--shell", "/usr/sbin/nologin", UTENTE_COMPOSITORE],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        voce = pwd.getpwnam(UTENTE_COMPOSITORE)
    return {"user": voce.pw_uid, "group": voce.pw_gid, "extra_groups": []}


class ScrivaniaSway(BaseScrivania):
    """A test desktop on a headless Wayland compositor of its own, sway, which floats the
    program's fixed-size windows. A headless compositor has no input devices: a VNC server on it
    gives the seat a virtual keyboard and pointer, and players type and point through its socket,
    VELMORA_VNC in the environment. Keys repeat after `ripetizione`'s delay in ms, at its rate
    a second."""

    REGISTRI_SCHERMO = (("the compositor", "sway"), ("the VNC server", "wayvnc"))

    def __init__(self, suono=False, schermo="1024x768", ripetizione=(150, 40)):
        super().__init__(suono)
        self.schermo = schermo
        self.ripetizione = ripetizione
        self.sessione = None

    def __exit__(self, *eccezione):
        if self.sessione is not None:
            self.sessione.chiudi()
        super().__exit__(*eccezione)

    def avvia_schermo(self):
        # No X server: an X client would reach the caller's.
        self.env.pop("DISPLAY", None)
        self.env["WAYLAND_DISPLAY"], self.env["SWAYSOCK"] = self.avvia_sway()
        self.env["QT_QPA_PLATFORM"] = "wayland"
        self.env["VELMORA_VNC"] = os.path.join(self.runtime, "vnc")
        self.avvia_attendi(
            "the VNC server", ["wayvnc", "--unix-socket", self.env["VELMORA_VNC"]],
            self.sedile_pronto, "no VNC session, or the seat got no keyboard and pointer")

    def sedile_pronto(self):
        """True once a VNC session of the desktop's own is open and the seat has a keyboard and
        a pointer. wayvnc 0.5 (Debian 12) gives the seat both from its start, 0.9 (Debian 13)
        only while a session is open: the desktop keeps one for its life, so the seat has them
        before any window maps. Only a whole greeting opens it: wayvnc 0.5 may crash when a
        client leaves before it."""
        if self.sessione is None:
            try:
                self.sessione = Vnc(self.env["VELMORA_VNC"])
            except OSError:
                return False
        return self.capacita() == {"keyboard", "pointer"}

    def avvia_sway(self):
        """Starts sway in a folder of its own, its home and runtime folder, and returns the
        paths of its Wayland and IPC sockets once they take clients."""
        cartella = os.path.join(self.tmp.name, "sway")
        os.makedirs(cartella, mode=0o700)
        utente = utente_compositore()
        if utente:
            os.chown(cartella, utente["user"], utente["group"])
            # The compositor passes through the desktop's folder to its own.
            os.chmod(self.tmp.name, 0o711)
        larghezza, altezza = self.schermo.split("x")
        config = os.path.join(cartella, "config")
        with open(config, "w", encoding="utf-8") as f:
            f.write(CONFIG_SWAY.format(larghezza=larghezza, altezza=altezza,
                                       ritardo=self.ripetizione[0],
                                       frequenza=self.ripetizione[1]))
        env = dict(self.env, HOME=cartella, XDG_RUNTIME_DIR=cartella, WLR_BACKENDS="headless",
                   WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman",
                   VELMORA_ANNUNCIO="{fd}")
        sway, prese = self.avvia_annuncio("the compositor", ["sway", "--config", config],
                                          env=env, **utente)
        if len(prese.split()) != 2:
            raise self.fallito("the compositor", senza_annuncio(sway, "sockets' names"))
        wayland, ipc = prese.split()
        return os.path.join(cartella, wayland), ipc

    def capacita(self):
        """What the compositor's seat offers its clients now: "keyboard", "pointer"."""
        risposta = subprocess.run(["swaymsg", "--raw", "--type", "get_seats"], env=self.env,
                                  capture_output=True, text=True)
        if risposta.returncode != 0:
            return set()
        bit = {1: "pointer", 2: "keyboard", 4: "touch"}
        return {nome for sedile in json.loads(risposta.stdout)
                for valore, nome in bit.items() if sedile["capabilities"] & valore}


def main():
    argomenti = argparse.ArgumentParser(
        description="Runs a command on a test desktop of its own and exits with its status.")
    argomenti.add_argument("--senza-wm", action="store_true", help="no window manager")
    argomenti.add_argument("--suono", action="store_true",
                           help="a sound server of its own, playing into nothing")
    argomenti.add_argument("--schermo", default="1024x768x24", help="Xvfb screen, WxHxD")
    argomenti.add_argument("--xvfb", default="", help="more Xvfb options, in one string")
    argomenti.add_argument("--durata", type=float, default=3600.0,
                           help="seconds the command may run")
    argomenti.add_argument("comando", nargs=argparse.REMAINDER)
    opzioni = argomenti.parse_args()
    comando = opzioni.comando[1:] if opzioni.comando[:1] == ["--"] else opzioni.comando
    if not comando:
        argomenti.error("no command to run")
    # Stopped from outside (a test's timeout), it still stops the desktop.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    try:
        with Scrivania(wm=not opzioni.senza_wm, schermo=opzioni.schermo,
                       xvfb=shlex.split(opzioni.xvfb), suono=opzioni.suono) as scrivania:
            stato = scrivania.esegui(comando, opzioni.durata)
            return stato if stato >= 0 else 128 - stato
    except ErroreScrivania as errore:
        print(errore, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
