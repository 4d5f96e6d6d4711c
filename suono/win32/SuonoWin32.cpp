#include "SuonoWin32.h"

#include "DllDiSistema.h"

#include <windows.h>

#include <mmsystem.h>

void SuonoWin32::Suona(const std::filesystem::path &file) {
    // winmm.dll is no known DLL: imported at load time it would be looked for beside the
    // program first. It comes from the system folder, with the first cue.
    static const DllDiSistema winmm(L"winmm.dll");
    static auto *const suona = winmm.Funzione<BOOL WINAPI(LPCWSTR, UINT)>("sndPlaySoundW");
    // The wide call keeps any folder name whole, whatever the ANSI code page. Asynchronous: it
    // returns at once, cuts off a cue still playing and, for a missing file, plays the
    // system's default sound.
    if (suona)
        suona(std::filesystem::path(file).make_preferred().c_str(), SND_ASYNC);
}
