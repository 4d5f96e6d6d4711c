#pragma once

#include "ServizioSuono.h"

struct ca_context;

// A candidate measured against the shipped service: libcanberra, which plays through its own
// back-end (PulseAudio, else ALSA) and finds the sound theme's "bell" itself.
class SuonoCanberra : public ServizioSuono {
  public:
    SuonoCanberra();
    ~SuonoCanberra() override;
    SuonoCanberra(const SuonoCanberra &) = delete;
    SuonoCanberra &operator=(const SuonoCanberra &) = delete;

    void Suona(const std::filesystem::path &file) override;

  private:
    ca_context *contesto_ = nullptr;
};
