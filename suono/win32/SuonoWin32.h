#pragma once

#include "ServizioSuono.h"

// Cues through the system's own sound service: sndPlaySoundW, asynchronous, from winmm.dll
// loaded at the first cue.
class SuonoWin32 : public ServizioSuono {
  public:
    void Suona(const std::filesystem::path &file) override;
};
