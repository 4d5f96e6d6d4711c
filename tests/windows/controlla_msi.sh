#!/bin/bash
# Reads the Windows installer's tables with msitools and checks what a school's IT relies on: it
# runs no custom action, carries the UpgradeCode every version shares, installs per machine the
# program and its cues with a Start-menu shortcut bearing the icon, and its Apps & Features
# entry names version and maker and offers neither modify nor repair.
#   controlla_msi.sh velmora.msi VERSION MAKER CUE...
set -u
msi=$1
versione=$2
autore=$3
shift 3
# Changing it would make a later version install beside an earlier one instead of replacing it.
upgrade_code='{FAC9A6BD-02F9-4A03-AF45-0A27A13BABAA}'
errori=0
sbaglia() {
    echo "FAIL: $*" >&2
    errori=$((errori + 1))
}
# A table's rows, without its three header lines; tab-separated.
righe() {
    msiinfo export "$msi" "$1" | tail -n +4 | tr -d '\r'
}
# The value of a property, empty when absent.
proprieta() {
    righe Property | awk -F '\t' -v p="$1" '$1 == p { print $2 }'
}

msiinfo tables "$msi" >/dev/null || { echo "FAIL: msiinfo cannot read $msi" >&2; exit 1; }

[ -z "$(righe CustomAction)" ] || sbaglia "custom actions: $(righe CustomAction | cut -f1 | xargs)"
righe Upgrade | cut -f1 | grep -qxF "$upgrade_code" ||
    sbaglia "the Upgrade table lacks the UpgradeCode $upgrade_code"
[ "$(proprieta UpgradeCode)" = "$upgrade_code" ] || sbaglia "UpgradeCode is $(proprieta UpgradeCode)"
for attesa in "ProductName=Velmora" "ProductVersion=$versione" "Manufacturer=$autore" \
    ALLUSERS=1 ARPNOMODIFY=1 ARPNOREPAIR=1; do
    nome=${attesa%%=*}
    [ "$(proprieta "$nome")" = "${attesa#*=}" ] ||
        sbaglia "property $nome is '$(proprieta "$nome")', not '${attesa#*=}'"
done

# The icons, named by their data streams: exporting the Icon table would write each icon into the
# working folder.
icone=$(msiinfo streams "$msi" | sed -n 's/^Icon\.//p')
[ -n "$(proprieta ARPPRODUCTICON)" ] && grep -qxF "$(proprieta ARPPRODUCTICON)" <<<"$icone" ||
    sbaglia "the Apps & Features icon '$(proprieta ARPPRODUCTICON)' is not in the Icon table"
# Shortcut: name, folder, target and icon.
collegamento=$(righe Shortcut | awk -F '\t' '$3 == "Velmora" { print $2 "|" $5 "|" $9 }')
IFS='|' read -r cartella obiettivo icona <<<"$collegamento"
[ "$cartella" = ProgramMenuFolder ] || sbaglia "no shortcut 'Velmora' in the Start menu"
[ "$obiettivo" = '[INSTALLDIR]velmora.exe' ] || sbaglia "the shortcut starts '$obiettivo'"
[ -n "$icona" ] && grep -qxF "$icona" <<<"$icone" || sbaglia "the shortcut has no icon of its own"

# Program Files\Velmora\velmora.exe, and each cue in its suoni folder below it.
righe Directory | grep -qxF $'INSTALLDIR\tProgramFiles64Folder\tVelmora' ||
    sbaglia "the program does not go into Program Files\\Velmora"
file=$(righe File | cut -f3 | sort | xargs)
attesi=$(printf '%s\n' "$@" velmora.exe | sort | xargs)
[ "$file" = "$attesi" ] || sbaglia "the files are: $file, not $attesi"

[ $errori -eq 0 ] && echo "ok: $(righe File | wc -l) files, version $versione, $(stat -c %s "$msi") bytes"
exit $((errori > 0))
