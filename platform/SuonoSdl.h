#pragma once

#include "ServizioSuono.h"

struct Mix_Chunk;

// The sound service over SDL2_mixer: one channel on the default audio device, so the latest
// cue is the one heard; the default alert sound is the freedesktop theme's "bell".
class SuonoSdl : public ServizioSuono {
  public:
    // Opens the default audio device; with none usable it stays silent and never fails.
    SuonoSdl();
    // Stops the cue still playing and closes the device.
    ~SuonoSdl() override;
    SuonoSdl(const SuonoSdl &) = delete;
    SuonoSdl &operator=(const SuonoSdl &) = delete;

    void Suona(const std::filesystem::path &file) override;

  private:
    bool aperto_ = false;
    Mix_Chunk *inCorso_ = nullptr;
};
