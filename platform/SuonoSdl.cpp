#include "SuonoSdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Frequenza = 44100;
// 512 frames are under 12 ms at 44.1 kHz: a cue starts within a buffer or two of the call.
constexpr int FrameBuffer = 512;

void Tace(void *, int, SDL_LogPriority, const char *) {}

// Points standard error at /dev/null and returns the descriptor to put back: the back-ends SDL
// tries in turn, ALSA above all, print their failures there.
int ZittisciStderr() {
    std::fflush(stderr);
    const int salvato = dup(STDERR_FILENO);
    const int nulla = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nulla >= 0) {
        dup2(nulla, STDERR_FILENO);
        close(nulla);
    }
    return salvato;
}

void RipristinaStderr(int salvato) {
    if (salvato < 0)
        return;
    dup2(salvato, STDERR_FILENO);
    close(salvato);
}

// The default device, mono 16-bit at 44.1 kHz like the cue files, on one mixer channel.
bool ApriDispositivo() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // Loads the Ogg Vorbis decoder up front: the desktop's bell comes in that format.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(Frequenza, AUDIO_S16SYS, 1, FrameBuffer) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // One channel: starting a cue on it stops the one before.
    Mix_AllocateChannels(1);
    return true;
}

// The XDG data folders, most important first; relative entries are invalid and skipped.
std::vector<fs::path> CartelleDati() {
    std::vector<fs::path> cartelle;
    const auto aggiungi = [&cartelle](std::string_view cartella) {
        if (fs::path percorso(cartella); percorso.is_absolute())
            cartelle.push_back(percorso);
    };
    const char *casa = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    if (casa && *casa)
        aggiungi(casa);
    else if (home && *home)
        aggiungi(std::string(home) + "/.local/share");

    const char *dati = std::getenv("XDG_DATA_DIRS");
    const std::string elenco = dati && *dati ? dati : "/usr/local/share:/usr/share";
    std::string_view resto = elenco;
    for (auto fine = resto.find(':'); fine != std::string_view::npos; fine = resto.find(':')) {
        aggiungi(resto.substr(0, fine));
        resto.remove_prefix(fine + 1);
    }
    aggiungi(resto);
    return cartelle;
}

// The freedesktop sound theme's "bell"; empty where the first folder that names it disables it,
// or where no folder has it.
fs::path Campanello() {
    std::error_code errore;
    for (const fs::path &cartella : CartelleDati()) {
        const fs::path tema = cartella / "sounds/freedesktop/stereo";
        if (fs::exists(tema / "bell.disabled", errore))
            return {};
        for (const char *nome : {"bell.oga", "bell.ogg", "bell.wav"})
            if (fs::is_regular_file(tema / nome, errore))
                return tema / nome;
    }
    return {};
}

// A cue lasts a second or so, some hundred kilobytes; a file many times that size would hold
// the game still while it loads, so it counts as unplayable.
constexpr std::uintmax_t MassimoByte = 4 * 1024 * 1024;

Mix_Chunk *Carica(const fs::path &file) {
    std::error_code errore;
    const std::uintmax_t byte = fs::file_size(file, errore);
    return !errore && byte <= MassimoByte ? Mix_LoadWAV(file.c_str()) : nullptr;
}

} // namespace

SuonoSdl::SuonoSdl() {
    // Otherwise SDL takes SIGINT and SIGTERM for an SDL_QUIT event nobody reads, and Ctrl-C no
    // longer ends the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A machine without sound is normal (no card, no server): nothing of it reaches the terminal.
    SDL_LogSetOutputFunction(Tace, nullptr);
    const int stderrSalvato = ZittisciStderr();
    aperto_ = ApriDispositivo();
    RipristinaStderr(stderrSalvato);
}

SuonoSdl::~SuonoSdl() {
    if (!aperto_)
        return;
    Mix_HaltChannel(-1);
    Mix_FreeChunk(inCorso_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SuonoSdl::Suona(const fs::path &file) {
    if (!aperto_)
        return;
    Mix_Chunk *nuovo = Carica(file);
    if (!nuovo) {
        if (const fs::path campanello = Campanello(); !campanello.empty())
            nuovo = Carica(campanello);
    }
    // Halting waits for the mixer to let go of the old cue, so it can be freed.
    Mix_HaltChannel(0);
    Mix_FreeChunk(inCorso_);
    inCorso_ = nuovo;
    if (nuovo)
        Mix_PlayChannel(0, nuovo, 0);
}
