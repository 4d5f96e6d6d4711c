#!/bin/bash
# Prints the functions a Windows program file imports by name, a "dll function" line each (the
# DLL in lower case), from MinGW objdump -p's listing on standard input; fails, saying so, when it
# finds none, so that a listing it cannot read is never taken for a program that imports nothing.
# Binutils has printed an import's row in two layouts, each under a header line that opens with
# "vma:": Debian 12's "<tab>1073a2<tab>  990  LoadLibraryExW" (Hint/Ord Member-Name Bound-To) and
# Debian 13's "<tab>001068a0  <none>  0014  AddVectoredExceptionHandler" (Ordinal Hint
# Member-Name Bound-To). In both the name is the last field of a row that opens with the thunk's
# address; an import by ordinal alone ends in a number or "<none>" and has no name to check.
#   funzioni_importate.sh FILE < listing     (FILE names the program in the message)
set -u
funzioni=$(awk '
    /^The / { dll = ""; elenco = 0 }
    /^\tDLL Name:/ { dll = tolower($3); elenco = 0; next }
    /^\tvma:/ { elenco = dll != ""; next }
    /^[[:space:]]*$/ { elenco = 0; next }
    elenco && /^\t[0-9a-f]+[\t ]/ && $NF ~ /^[A-Za-z_][A-Za-z0-9_]*$/ { print dll, $NF }')
if [ -z "$funzioni" ]; then
    echo "found no imported function in ${1:-the listing}: cannot check" >&2
    exit 1
fi
echo "$funzioni"
