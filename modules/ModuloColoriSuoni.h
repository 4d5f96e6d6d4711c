#pragma once

#include "GeneratoreCasuale.h"
#include "ServizioSuono.h"

#include <cstdint>
#include <filesystem>
#include <span>

// Background colours drawn from a fixed palette, and the cues that judge an answer.
class ModuloColoriSuoni {
  public:
    // cartellaApp is the program's folder in the file system's own bytes; the cue files are
    // looked up in its "suoni" folder.
    ModuloColoriSuoni(SorgenteCasuale casuale, ServizioSuono &suono,
                      std::filesystem::path cartellaApp);

    // One draw; a palette colour as BBGGRR (red in the low byte).
    std::uint32_t ColoreCasuale();
    // One draw; starts one of the correct-answer cues, each as likely.
    void SuonoEsatto();
    // No draw; starts the wrong-answer cue.
    void SuonoErrato();

    // The palette entry floor(r * 18) + 1 for a draw 0 <= r < 1.
    static std::uint32_t ColoreDaEstrazione(float r);
    // The palette's 18 entries, entry 1 first, as BBGGRR.
    static std::span<const std::uint32_t> Tavolozza();

  private:
    void Suona(const char *nome);

    SorgenteCasuale casuale_;
    ServizioSuono &suono_;
    std::filesystem::path cartellaApp_;
};
