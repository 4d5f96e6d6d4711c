#!/bin/bash
# Installs the Windows installer silently under Wine in a throwaway prefix of its own, as a
# school's IT would, and checks what it leaves: the files in Program Files\Velmora, the Start-menu
# shortcut and the Apps & Features entry; plays the installed program end to end
# (gioca_sotto_wine.py); installs a later version over it (the same .wxs with the version bumped, built here), which must
# leave one entry, the new one; then uninstalls silently and checks that nothing is left.
#   msi.sh velmora.msi velmora.wxs FOLDER VERSION MAKER sonda.exe SCREENSHOTS CUE...
# FOLDER is the one the .wxs names its files from, where wixl runs.
set -euo pipefail
msi=$1
wxs=$2
sorgenti=$3
versione=$4
autore=$5
sonda=$6
schermate=$7
shift 7
qui=$(dirname "$(realpath "$0")")
wine_sh=$qui/../../tools/wine.sh

lavoro=$(mktemp -d)
export VELMORA_WINEPREFIX=$lavoro/prefisso
fine() {
    WINEPREFIX=$VELMORA_WINEPREFIX wineserver --kill 2>/dev/null || true
    WINEPREFIX=$VELMORA_WINEPREFIX wineserver --wait 2>/dev/null || true
    rm -rf "$lavoro"
}
trap fine EXIT
# Wine's menu builder would copy the Start-menu shortcut into this user's desktop menus.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

cartella="$VELMORA_WINEPREFIX/drive_c/Program Files/Velmora"
# The Start menu of all users, where Windows puts a per-machine shortcut, or the installing user's,
# where Wine 8 puts it.
collegamenti=("$VELMORA_WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora.lnk"
    "$VELMORA_WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velmora.lnk")
disinstalla='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
file_attesi=$(printf '%s\n' "${@/#/suoni/}" velmora.exe | sort | xargs)

# Polls a condition (a command) until it holds, for at most 30 s.
attendi() {
    local descrizione=$1 scadenza=$((SECONDS + 30))
    shift
    until "$@"; do
        if [ $SECONDS -ge $scadenza ]; then
            echo "FAIL: after 30 s, $descrizione; the uninstall entries: $(voci | xargs)" >&2
            exit 1
        fi
        sleep 0.2
    done
}

# msiexec reads a path starting with / as an option: it is given the Windows one.
msiexec() {
    local azione=$1 pacchetto=$2 inizio=$EPOCHREALTIME
    "$wine_sh" msiexec "$azione" "Z:${pacchetto//\//\\}" /qn
    echo "msiexec $azione $(basename "$pacchetto"): $(awk "BEGIN { print $EPOCHREALTIME - $inizio }") s"
}

# Every uninstall entry named Velmora, one line each: version and maker.
voci() {
    "$wine_sh" reg query "$disinstalla" /s 2>/dev/null | tr -d '\r' | awk -F '    ' '
        /^HKEY/ { if (nome == "Velmora") print versione "|" editore; nome = versione = editore = "" }
        $2 == "DisplayName" { nome = $4 }
        $2 == "DisplayVersion" { versione = $4 }
        $2 == "Publisher" { editore = $4 }
        END { if (nome == "Velmora") print versione "|" editore }'
}
voci_sono() {
    [ "$(voci)" = "$1" ]
}
installato() {
    local f
    for f in $file_attesi; do
        [ -f "$cartella/$f" ] || return 1
    done
    [ -f "${collegamenti[0]}" ] || [ -f "${collegamenti[1]}" ]
}
niente_resta() {
    [ ! -e "$cartella" ] && [ ! -e "${collegamenti[0]}" ] && [ ! -e "${collegamenti[1]}" ] && [ -z "$(voci)" ] &&
        ! "$wine_sh" reg query 'HKLM\Software\Velmora' >/dev/null 2>&1
}

"$wine_sh" --prepara
attendi "the fresh prefix already holds Velmora" niente_resta

msiexec /i "$msi"
attendi "the files and the shortcut are not all installed" installato
attendi "the one uninstall entry is not '$versione|$autore'" voci_sono "$versione|$autore"
installati=$(cd "$cartella" && find . -type f | sed 's|^\./||' | sort | xargs)
[ "$installati" = "$file_attesi" ] || { echo "FAIL: installed are $installati" >&2; exit 1; }
echo "installed: $installati, the shortcut and the entry $(voci)"

/usr/bin/python3 "$qui/gioca_sotto_wine.py" --programma "$cartella/velmora.exe" --sonda "$sonda" \
    --schermate "$schermate" --variante con-wm

# The next patch version, built from the same .wxs where wixl built this one.
IFS=. read -r maggiore minore correzione <<<"$versione"
dopo=$maggiore.$minore.$((correzione + 1))
sed "s/Version=\"$versione\"/Version=\"$dopo\"/" "$wxs" >"$lavoro/velmora.wxs"
grep -q "Version=\"$dopo\"" "$lavoro/velmora.wxs"
(cd "$sorgenti" && wixl -a x64 -o "$lavoro/velmora-$dopo.msi" "$lavoro/velmora.wxs")
msiexec /i "$lavoro/velmora-$dopo.msi"
attendi "after the upgrade the one entry is not '$dopo|$autore'" voci_sono "$dopo|$autore"
attendi "the upgrade left files out" installato
echo "upgraded to $dopo: one entry, $(voci)"

msiexec /x "$lavoro/velmora-$dopo.msi"
attendi "after the uninstall something is left" niente_resta
echo "uninstalled: no file, folder, shortcut or registry key left"
