#pragma once

#include "ServizioSuono.h"

#include <filesystem>
#include <memory>

// The sound service a candidate's build measures; each candidate's source defines it.
std::unique_ptr<ServizioSuono> CreaCandidato();

// The sound theme's bell in the first XDG data folder: enough for a candidate to load its Ogg
// Vorbis decoder as the game does.
std::filesystem::path CampanelloDelTema();
