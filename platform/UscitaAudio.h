#pragma once

#include <cstdint>
#include <vector>

// An open audio device as the sound service's worker drives it: mono 16-bit samples at 44.1 kHz.
class UscitaAudio {
  public:
    static constexpr int Frequenza = 44100;

    // Closes the device, silencing whatever it still plays.
    virtual ~UscitaAudio() = default;
    // Drops what the device has not played yet and plays these samples in its place at once.
    virtual void Sostituisci(const std::vector<std::int16_t> &campioni) = 0;
};
