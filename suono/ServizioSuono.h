#pragma once

#include <filesystem>

// Plays a wave file without blocking.
class ServizioSuono {
  public:
    virtual ~ServizioSuono() = default;
    // Starts the file and returns at once; cuts off a cue still playing; a file that cannot be
    // played gives the desktop's default alert sound, or silence where there is none.
    virtual void Suona(const std::filesystem::path &file) = 0;
};
