#pragma once

#include "ServizioSuono.h"

#include <filesystem>
#include <vector>

// Records the files it is asked to play, in order, and plays nothing.
class ServizioSuonoFinto : public ServizioSuono {
  public:
    void Suona(const std::filesystem::path &file) override { suonati.push_back(file); }

    std::vector<std::filesystem::path> suonati;
};
