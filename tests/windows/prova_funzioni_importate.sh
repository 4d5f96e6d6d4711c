#!/bin/bash
# funzioni_importate.sh on saved excerpts of MinGW objdump -p's listing of the same program
# file, as Debian 12's and Debian 13's binutils print it: both must give the same functions, and
# an excerpt with no import table must fail with its message.
set -u
qui=$(dirname "$0")
campioni=$qui/campioni
errori=0
sbaglia() {
    echo "FAIL: $*" >&2
    errori=$((errori + 1))
}

attese=$(cat "$campioni/funzioni_attese.txt")
for rilascio in debian12 debian13; do
    lette=$("$qui/funzioni_importate.sh" "$rilascio" <"$campioni/objdump-$rilascio.txt") ||
        sbaglia "$rilascio's listing: no functions read"
    [ "$lette" = "$attese" ] ||
        sbaglia "$rilascio's listing gives other functions:$(diff <(echo "$attese") <(echo "$lette"))"
done

messaggio=$("$qui/funzioni_importate.sh" senza-importazioni.exe <"$campioni/objdump-senza-importazioni.txt" 2>&1) &&
    sbaglia "a listing with no import table passed: $messaggio"
[ "$messaggio" = "found no imported function in senza-importazioni.exe: cannot check" ] ||
    sbaglia "a listing with no import table says '$messaggio'"

[ $errori -eq 0 ] && echo "ok: both layouts give $(wc -l <<<"$attese") functions"
exit $((errori > 0))
