#pragma once

#include "ServizioSuono.h"

// Cues through the system's own sound service: sndPlaySoundW, asynchronous.
class SuonoWin32 : public ServizioSuono {
  public:
    void Suona(const std::filesystem::path &file) override;
};
