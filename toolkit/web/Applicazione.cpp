#include "Applicazione.h"

#include "PiattaformaWeb.h"

#include <emscripten/emscripten.h>

namespace {
PiattaformaWeb piattaforma;
}

Applicazione::Applicazione() {
    Piattaforma::Imposta(&piattaforma);
}

// The page outlives main: the runtime stays for the page's events, and the windows with it.
Applicazione::~Applicazione() = default;

int Applicazione::Esegui() {
    // Hands the page back to the browser without unwinding main, whose locals the windows use.
    emscripten_exit_with_live_runtime();
}

std::filesystem::path Applicazione::Cartella() {
    // The cues are fetched relative to the page.
    return ".";
}
