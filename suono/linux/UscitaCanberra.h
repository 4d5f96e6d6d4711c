#pragma once

#include "UscitaAudio.h"

#include <memory>

struct ca_context;

// The desktop's event-sound library, libcanberra, over its default driver (the sound server):
// it reads wave and Ogg files itself and finds the sound theme's "bell" in the XDG data folders.
class UscitaCanberra : public UscitaAudio {
  public:
    // Loads libcanberra and connects to the sound server; null where either is missing. Slow
    // enough, loading included, to keep off the path to the first frame.
    static std::unique_ptr<UscitaAudio> Apri();

    ~UscitaCanberra() override;
    UscitaCanberra(const UscitaCanberra &) = delete;
    UscitaCanberra &operator=(const UscitaCanberra &) = delete;

    bool Suona(const std::filesystem::path &file) override;
    void Campanello() override;

  private:
    struct Funzioni;

    UscitaCanberra(const Funzioni &ca, ca_context *contesto) : ca_(ca), contesto_(contesto) {}

    const Funzioni &ca_;
    ca_context *contesto_;
};
