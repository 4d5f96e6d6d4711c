#pragma once

#include "UscitaAudio.h"

#include <memory>

struct ca_context;

// The desktop's event-sound library, libcanberra, over its default driver (the sound server):
// it reads wave and Ogg files itself and finds the sound theme's "bell" in the XDG data folders.
class UscitaCanberra : public UscitaAudio {
  public:
    // Connects to the sound server; null where there is none. Slow enough to keep off the path
    // to the first frame.
    static std::unique_ptr<UscitaAudio> Apri();

    ~UscitaCanberra() override;
    UscitaCanberra(const UscitaCanberra &) = delete;
    UscitaCanberra &operator=(const UscitaCanberra &) = delete;

    bool Suona(const std::filesystem::path &file) override;
    void Campanello() override;

  private:
    explicit UscitaCanberra(ca_context *contesto) : contesto_(contesto) {}

    ca_context *contesto_;
};
