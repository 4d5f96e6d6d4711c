#!/usr/bin/python3
"""Counts the GDI objects a Windows program holds under Wine, by kind, from the log of a run with
WINEDEBUG=trace+gdi: Wine logs every GDI object it allocates or frees with its kind
("...alloc_gdi_handle allocated NTGDI_OBJ_BRUSH 0x1100020 1/65536"). Wine 8 does not implement
GetGuiResources, which would give the total.

usage: oggetti_gdi.py LOG OFFSET...
Prints one line a kind, then "total": the objects held when the log had reached each offset
in bytes (ascending), one column an offset."""
import collections
import re
import sys

VOCE = re.compile(rb"_gdi_handle (allocated|freed) (\S+) 0x[0-9a-f]+ \d+/\d+$")


def main():
    registro, limiti = sys.argv[1], [int(o) for o in sys.argv[2:]]
    colonne = []
    vivi = collections.Counter()
    letti = 0
    with open(registro, "rb") as f:
        for riga in f:
            letti += len(riga)
            while limiti and letti > limiti[0]:
                colonne.append(dict(vivi))
                limiti.pop(0)
            voce = VOCE.search(riga.rstrip(b"\n"))
            if voce:
                vivi[voce.group(2).decode()] += 1 if voce.group(1) == b"allocated" else -1
    colonne += [dict(vivi)] * len(limiti)
    for tipo in sorted(set().union(*colonne)):
        print(tipo, *(c.get(tipo, 0) for c in colonne))
    print("total", *(sum(c.values()) for c in colonne))


main()
