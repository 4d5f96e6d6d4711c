#pragma once

#include <filesystem>

// An open sound output as the sound service's worker drives it; each call cuts whatever the
// output still plays.
class UscitaAudio {
  public:
    // Closes the output, silencing whatever it still plays.
    virtual ~UscitaAudio() = default;
    // Starts the file; false, with silence, if the file cannot be played.
    virtual bool Suona(const std::filesystem::path &file) = 0;
    // Starts the desktop's default alert sound; silence where it has none or disables it.
    virtual void Campanello() = 0;
};
