#!/usr/bin/env python3
"""Fails if the sources' #include lines run in a circle: one file back to itself, or one part (a
header and its .cpp, the same name in the same folder) back to itself through others, which is
how an arrow back up between two layers shows. Prints each circle, with the line that makes each
step, and exits 1; with none, prints what it read and exits 0.
  inclusioni.py SOURCE_FOLDER"""
import collections
import os
import re
import sys

radice = sys.argv[1]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def Sorgenti():
    for cartella, sotto, nomi in os.walk(radice):
        # Build trees, git's and node's folders hold no source of ours.
        sotto[:] = [s for s in sotto if not s.startswith(('.', 'build')) and s != 'node_modules']
        for nome in nomi:
            if nome.endswith(('.h', '.cpp')):
                yield os.path.relpath(os.path.join(cartella, nome), radice)


file = sorted(Sorgenti())
perNome = collections.defaultdict(list)
for f in file:
    perNome[os.path.basename(f)].append(f)


def Risolvi(da, incluso):
    """The file `da` includes as `incluso`: the one of that name in its own folder, else the
    one in its nearest folder; None for a file that is not ours (generated, or a system's)."""
    candidati = perNome.get(os.path.basename(incluso), [])
    return max(candidati, default=None,
               key=lambda c: len(os.path.commonpath([os.path.dirname(c), os.path.dirname(da)])))


inclusi = collections.defaultdict(list)  # file -> [(included file, line number)]
for f in file:
    with open(os.path.join(radice, f), encoding='utf-8', errors='replace') as testo:
        for n, riga in enumerate(testo, 1):
            if (m := INCLUDE.match(riga)) and (incluso := Risolvi(f, m.group(1))):
                inclusi[f].append((incluso, n))


def Cerchio(grafo):
    """One circle of `grafo` (node -> {next node: why}) as a list of (node, why), or None."""
    stato, pila = {}, []

    def Visita(nodo):
        stato[nodo] = 'in corso'
        for dopo, perche in grafo.get(nodo, {}).items():
            pila.append((nodo, perche))
            if stato.get(dopo) == 'in corso':
                inizio = next(i for i, (n, _) in enumerate(pila) if n == dopo)
                return pila[inizio:]
            if dopo not in stato and (trovato := Visita(dopo)):
                return trovato
            pila.pop()
        stato[nodo] = 'fatto'
        return None

    for nodo in sorted(grafo):
        if nodo not in stato and (trovato := Visita(nodo)):
            return trovato
    return None


def Parte(f):
    return os.path.splitext(f)[0]


perFile = {f: {d: f'{f}:{n} includes {d}' for d, n in dest} for f, dest in inclusi.items()}
perParte = collections.defaultdict(dict)
for f, dest in inclusi.items():
    for d, n in dest:
        if Parte(d) != Parte(f):
            perParte[Parte(f)].setdefault(Parte(d), f'{f}:{n} includes {d}')

guasti = 0
for cosa, grafo in (('file', perFile), ('part', perParte)):
    # Each circle found is cut at its last step and the search goes on, so every one is named.
    while cerchio := Cerchio(grafo):
        guasti += 1
        print(f'inclusioni.py: the includes run in a circle of {cosa}s, ' +
              ' -> '.join(n for n, _ in cerchio) + f' -> {cerchio[0][0]}:', file=sys.stderr)
        for _, perche in cerchio:
            print(f'  {perche}', file=sys.stderr)
        ultimo = cerchio[-1][0]
        del grafo[ultimo][next(d for d, p in grafo[ultimo].items() if p == cerchio[-1][1])]
if guasti:
    sys.exit(1)
print(f'{len(file)} files, {sum(map(len, inclusi.values()))} includes: no circle')
