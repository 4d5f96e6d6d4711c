#include "SuonoWin32.h"

#include <windows.h>

#include <mmsystem.h>

void SuonoWin32::Suona(const std::filesystem::path &file) {
    // The wide call keeps any folder name whole, whatever the ANSI code page. Asynchronous: it
    // returns at once, cuts off a cue still playing and, for a missing file, plays the
    // system's default sound.
    sndPlaySoundW(std::filesystem::path(file).make_preferred().c_str(), SND_ASYNC);
}
