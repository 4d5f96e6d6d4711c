#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// A PCM wave file as the tests see it: its format and its 16-bit samples, channels interleaved.
struct FileWav {
    int formato = 0; // 1 is integer PCM
    int canali = 0;
    int frequenza = 0;
    int bit = 0;
    std::vector<std::int16_t> campioni;
};

// Reads a 16-bit PCM wave file on a little-endian machine; throws std::runtime_error if it is
// not one.
FileWav LeggiWav(const std::filesystem::path &file);

// Writes mono 16-bit PCM samples at 44.1 kHz as a wave file.
void ScriviWav(const std::filesystem::path &file, const std::vector<std::int16_t> &campioni);

// A sine tone at 44.1 kHz: a recognisable stand-in for a desktop sound.
std::vector<std::int16_t> Tono(double hertz, double secondi, double ampiezza);
