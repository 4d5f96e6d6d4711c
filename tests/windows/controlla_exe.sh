#!/bin/bash
# Reads the Windows program file on the build machine and checks what a Windows user relies on:
# it imports at load time only Windows' known DLLs (the C++ runtime is linked in) and only
# functions Windows 7 has, it is a GUI program (no console window), and it carries its icon,
# version information and the manifest that makes it per-monitor DPI aware and lists Windows 7
# to 11. CXX is MinGW's compiler, whose headers tell the functions of each Windows version.
#   controlla_exe.sh OBJDUMP CXX velmora.exe
set -u
objdump=$1
cxx=$2
exe=$3
errori=0
sbaglia() {
    echo "FAIL: $*" >&2
    errori=$((errori + 1))
}

intestazioni=$("$objdump" -p "$exe") || { echo "FAIL: $objdump cannot read $exe" >&2; exit 1; }

# Known DLLs of every Windows from 7 to 11, in lower case: the loader takes them from the system
# folder alone. Any other DLL imported at load time is looked for in the program's folder first,
# where one lying beside the unzipped program (in Downloads, say) would run as the child's
# account: those are loaded at run time from the system folder (DllDiSistema).
note=" kernel32.dll user32.dll gdi32.dll msvcrt.dll ole32.dll oleaut32.dll advapi32.dll"
note+=" shell32.dll comdlg32.dll shlwapi.dll imm32.dll ws2_32.dll "
importate=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$intestazioni" | tr 'A-Z' 'a-z')
grep -qx kernel32.dll <<<"$importate" || sbaglia "no import of KERNEL32.dll found: is this a Windows program?"
for dll in $importate; do
    [[ $note == *" $dll "* ]] || sbaglia "imports $dll at load time, which is not a known DLL"
done

# MinGW's headers declare each function only from the Windows version that brought it: every
# function imported from Windows must be declared for a Windows 7 program. The C runtime's, from
# msvcrt.dll, are not versioned there, and are left out.
prova=$(mktemp -d)
trap 'rm -rf "$prova"' EXIT
if ! "$(dirname "$0")/funzioni_importate.sh" "$exe" <<<"$intestazioni" >"$prova/importate" \
    2>"$prova/errori"; then
    sbaglia "$(cat "$prova/errori")"
else
    {
        printf '#include <windows.h>\n#include <mmsystem.h>\nvoid *funzioni[] = {\n'
        awk '$1 != "msvcrt.dll" { printf "    reinterpret_cast<void *>(&%s),\n", $2 }' \
            "$prova/importate"
        printf '};\n'
    } >"$prova/windows7.cpp"
    if ! LC_ALL=C "$cxx" -fsyntax-only -DUNICODE -D_WIN32_WINNT=0x0601 -DWINVER=0x0601 \
        "$prova/windows7.cpp" 2>"$prova/errori"; then
        nuove=$(sed -n "s/.*error: '\([A-Za-z_0-9]*\)' was not declared.*/\1/p" "$prova/errori")
        [ -n "$nuove" ] || sbaglia "cannot check the imported functions: $(head -n 5 "$prova/errori")"
        for f in $nuove; do
            sbaglia "imports $f, which Windows 7 lacks: look it up at run time"
        done
    fi
fi

grep -q '^Subsystem.*(Windows GUI)' <<<"$intestazioni" || sbaglia "not a Windows GUI program"

# Resource types, the first level of the directory: 3 icon, 14 icon group, 16 version
# information, 24 manifest.
tipi=$(sed -n '/The .rsrc Resource Directory section/,$p' <<<"$intestazioni" |
    sed -n 's/^[0-9a-f]\{3\}   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p')
for tipo in 3 e 10 18; do
    grep -qx "$tipo" <<<"$tipi" || sbaglia "no resource of type 0x$tipo in the program file"
done
grep -qa 'PerMonitorV2' "$exe" || sbaglia "the manifest does not declare per-monitor DPI awareness"
# The supportedOS ids of Windows 7, 8, 8.1, and 10 and 11.
for sistema in 7:35138b9a-5d96-4fbd-8e2d-a2440225f93a 8:4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
    8.1:1f676c76-80e1-4239-95bb-83d0f6d0da78 10:8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    grep -qa "{${sistema#*:}}" "$exe" || sbaglia "the manifest does not list Windows ${sistema%%:*}"
done

[ $errori -eq 0 ] && echo "ok: imports $(tr '\n' ' ' <<<"$importate")"
exit $((errori > 0))
