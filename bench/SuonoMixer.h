#pragma once

#include "ServizioSuono.h"

struct Mix_Chunk;

// A candidate measured against the shipped service: SDL2_mixer on one channel, the device
// opened in the constructor, the bell looked for only in the first data folder.
class SuonoMixer : public ServizioSuono {
  public:
    SuonoMixer();
    ~SuonoMixer() override;
    SuonoMixer(const SuonoMixer &) = delete;
    SuonoMixer &operator=(const SuonoMixer &) = delete;

    void Suona(const std::filesystem::path &file) override;

  private:
    bool aperto_ = false;
    Mix_Chunk *inCorso_ = nullptr;
};
