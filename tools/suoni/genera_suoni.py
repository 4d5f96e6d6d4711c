#!/usr/bin/python3
"""Writes the game's five sound cues as 16-bit mono PCM wave files at 44.1 kHz.

Four cheerful correct-answer cues (si1..si4) and one gentle wrong-answer cue (no), each at most
1.2 s, with soft attacks and decays, peak-normalised to -1 dBFS. Pure computation, no random
numbers: running it again gives the same bytes.

    /usr/bin/python3 tools/suoni/genera_suoni.py FOLDER NAME.wav...

Each NAME.wav is made by the function NAME; the build passes its list of cues
(`cmake --build BUILD --target velmora_genera_suoni` writes them into suoni/ of the repo).
"""

import math
import os
import struct
import sys
import wave

FREQUENZA = 44100
PICCO_DBFS = -1.0
DURATA_MASSIMA = 1.2


def nota(midi):
    """Frequency in Hz of a MIDI note number (69 is A4, 440 Hz)."""
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def campana(buffer, inizio, frequenza, durata, volume, decadimento, armoniche):
    """Adds a struck-bell tone: short raised-cosine attack, exponential decay, cosine tail."""
    attacco = 0.008
    coda = 0.05
    primo = int(inizio * FREQUENZA)
    conteggio = int(durata * FREQUENZA)
    for i in range(conteggio):
        t = i / FREQUENZA
        if t < attacco:
            inviluppo = 0.5 - 0.5 * math.cos(math.pi * t / attacco)
        else:
            inviluppo = math.exp(-(t - attacco) / decadimento)
        resto = durata - t
        if resto < coda:
            inviluppo *= 0.5 - 0.5 * math.cos(math.pi * resto / coda)
        valore = 0.0
        for multiplo, peso in armoniche:
            valore += peso * math.sin(2.0 * math.pi * frequenza * multiplo * t)
        buffer[primo + i] += volume * inviluppo * valore


def glissato(buffer, inizio, da, a, durata, volume):
    """Adds a soft sine gliding from one pitch to another, rounded at both ends."""
    primo = int(inizio * FREQUENZA)
    conteggio = int(durata * FREQUENZA)
    fase = 0.0
    for i in range(conteggio):
        x = i / conteggio
        frequenza = da * (a / da) ** x
        fase += 2.0 * math.pi * frequenza / FREQUENZA
        inviluppo = math.sin(math.pi * x) ** 1.5
        buffer[primo + i] += volume * inviluppo * (math.sin(fase) + 0.15 * math.sin(2.0 * fase))


# Timbres: (multiple of the fundamental, weight).
GLOCKENSPIEL = [(1.0, 1.0), (2.76, 0.25), (5.40, 0.08)]
CAMPANELLO = [(1.0, 1.0), (2.0, 0.3), (3.0, 0.1)]
MARIMBA = [(1.0, 1.0), (4.0, 0.2)]


def si1():
    """Rising major arpeggio C-E-G-C, the top note ringing."""
    buffer = [0.0] * int(1.0 * FREQUENZA)
    for passo, midi in enumerate([72, 76, 79, 84]):
        durata = 0.55 if midi == 84 else 0.35
        campana(buffer, passo * 0.1, nota(midi), durata, 1.0, 0.15, GLOCKENSPIEL)
    return buffer


def si2():
    """Two bright chimes a fourth apart, the second answering the first."""
    buffer = [0.0] * int(0.9 * FREQUENZA)
    campana(buffer, 0.0, nota(79), 0.4, 0.9, 0.12, CAMPANELLO)
    campana(buffer, 0.16, nota(84), 0.7, 1.0, 0.2, CAMPANELLO)
    campana(buffer, 0.16, nota(88), 0.7, 0.4, 0.2, CAMPANELLO)
    return buffer


def si3():
    """A quick pentatonic run upwards, like a marimba."""
    buffer = [0.0] * int(0.95 * FREQUENZA)
    note = [67, 69, 72, 74, 76, 79]
    for passo, midi in enumerate(note):
        durata = 0.45 if passo == len(note) - 1 else 0.2
        campana(buffer, passo * 0.07, nota(midi), durata, 1.0, 0.1, MARIMBA)
    return buffer


def si4():
    """A harp-like rolled chord, then a sparkle an octave above."""
    buffer = [0.0] * int(1.1 * FREQUENZA)
    for passo, midi in enumerate([65, 69, 72, 77]):
        campana(buffer, passo * 0.04, nota(midi), 0.8, 0.7, 0.25, CAMPANELLO)
    campana(buffer, 0.3, nota(89), 0.6, 0.45, 0.15, GLOCKENSPIEL)
    campana(buffer, 0.4, nota(93), 0.6, 0.35, 0.15, GLOCKENSPIEL)
    return buffer


def no():
    """A soft low 'boo-op' sliding down: a gentle 'not yet', never a buzzer."""
    buffer = [0.0] * int(0.75 * FREQUENZA)
    glissato(buffer, 0.0, 330.0, 294.0, 0.3, 1.0)
    glissato(buffer, 0.3, 262.0, 196.0, 0.42, 1.0)
    return buffer


def scrivi(percorso, buffer):
    """Normalises the peak and writes the samples, rounded, as a 16-bit mono wave file."""
    if len(buffer) > DURATA_MASSIMA * FREQUENZA:
        raise ValueError(f"{percorso}: longer than {DURATA_MASSIMA} s")
    picco = max(abs(x) for x in buffer)
    scala = 32767.0 * 10.0 ** (PICCO_DBFS / 20.0) / picco
    dati = struct.pack(f"<{len(buffer)}h", *(round(x * scala) for x in buffer))
    with wave.open(percorso, "wb") as uscita:
        uscita.setnchannels(1)
        uscita.setsampwidth(2)
        uscita.setframerate(FREQUENZA)
        uscita.writeframes(dati)


def main():
    cartella, nomi = sys.argv[1], sys.argv[2:]
    os.makedirs(cartella, exist_ok=True)
    for nome in nomi:
        suono = globals()[os.path.splitext(nome)[0]]
        scrivi(os.path.join(cartella, nome), suono())


if __name__ == "__main__":
    main()
