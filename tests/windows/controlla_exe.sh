#!/bin/bash
# Reads the Windows program file on the build machine and checks what a Windows user relies on:
# it imports only DLLs that Windows itself ships (the C++ runtime is linked in), it is a GUI
# program (no console window), and it carries its icon, version information and the manifest
# that makes it per-monitor DPI aware.
#   controlla_exe.sh OBJDUMP velmora.exe
set -u
objdump=$1
exe=$2
errori=0
sbaglia() {
    echo "FAIL: $*" >&2
    errori=$((errori + 1))
}

intestazioni=$("$objdump" -p "$exe") || { echo "FAIL: $objdump cannot read $exe" >&2; exit 1; }

# DLLs that come with every Windows 10 and later, in lower case.
di_windows=" kernel32.dll user32.dll gdi32.dll ole32.dll oleaut32.dll winmm.dll msvcrt.dll"
di_windows+=" advapi32.dll shell32.dll comctl32.dll comdlg32.dll windowscodecs.dll msimg32.dll"
di_windows+=" shcore.dll uxtheme.dll ws2_32.dll "
importate=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$intestazioni" | tr 'A-Z' 'a-z')
grep -qx kernel32.dll <<<"$importate" || sbaglia "no import of KERNEL32.dll found: is this a Windows program?"
for dll in $importate; do
    [[ $di_windows == *" $dll "* ]] || sbaglia "imports $dll, which Windows does not ship"
done

grep -q '^Subsystem.*(Windows GUI)' <<<"$intestazioni" || sbaglia "not a Windows GUI program"

# Resource types, the first level of the directory: 3 icon, 14 icon group, 16 version
# information, 24 manifest.
tipi=$(sed -n '/The .rsrc Resource Directory section/,$p' <<<"$intestazioni" |
    sed -n 's/^[0-9a-f]\{3\}   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p')
for tipo in 3 e 10 18; do
    grep -qx "$tipo" <<<"$tipi" || sbaglia "no resource of type 0x$tipo in the program file"
done
grep -qa 'PerMonitorV2' "$exe" || sbaglia "the manifest does not declare per-monitor DPI awareness"

[ $errori -eq 0 ] && echo "ok: imports $(tr '\n' ' ' <<<"$importate")"
exit $((errori > 0))
