#!/usr/bin/python3
"""The web player's reading of roles (nomi.py) on every Debian release: the AT-SPI role nicks
each release gives (campioni/ruoli_atspi.json) hold for the one installed here, and the words
the player reads a screen by come out the same whichever of them is installed."""

import json
import os
import subprocess
import sys
import unittest

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
import nomi  # noqa: E402

with open(os.path.join(QUI, "campioni", "ruoli_atspi.json"), encoding="utf-8") as f:
    RUOLI_PER_RILASCIO = json.load(f)

# A design of one control of each kind the player reads, as velmora_disegno prints it.
DISEGNO = {"finestre": [{"nome": "Velmora", "controlli": [
    {"nome": "BtFuori", "tipo": "pulsante", "caption": ""},
    {"nome": "Command2", "tipo": "pulsante", "caption": "avanti"},
    {"nome": "Text1(0)", "tipo": "casella", "caption": ""},
    {"nome": "Image1(3)", "tipo": "immagine", "caption": ""},
    {"nome": "EtichettaEsatti", "tipo": "etichetta", "caption": "0"},
]}]}


def rilascio():
    with open("/etc/os-release", encoding="utf-8") as f:
        campi = dict(riga.rstrip("\n").split("=", 1) for riga in f if "=" in riga)
    return campi["VERSION_ID"].strip('"')


class RuoliTest(unittest.TestCase):
    def test_this_release_names_roles_as_the_table_says(self):
        attesi = RUOLI_PER_RILASCIO.get(rilascio())
        self.assertIsNotNone(attesi, f"no row for Debian {rilascio()} in ruoli_atspi.json")
        letti = {nome: getattr(nomi.R, nome).value_nick for nome in attesi}
        self.assertEqual(letti, attesi)

    def test_each_kind_is_read_by_its_word(self):
        letti = nomi.nomi_attesi(DISEGNO)
        self.assertEqual(letti, {
            "BtFuori": ["fai uscire una pecora", "pulsante"],
            "Command2": ["avanti", "pulsante"],
            "Text1(0)": ["dentro, riga 1", "casella"],
            "Image1(3)": ["pecora dentro", "figura"],
            "EtichettaEsatti": ["Esatti", "etichetta"],
        })

    def test_the_program_prints_the_same_names(self):
        uscita = subprocess.run([sys.executable, os.path.join(QUI, "nomi.py")], check=True,
                                input=json.dumps(DISEGNO), capture_output=True, text=True).stdout
        self.assertEqual(json.loads(uscita)["nomi"], nomi.nomi_attesi(DISEGNO))


if __name__ == "__main__":
    unittest.main()
