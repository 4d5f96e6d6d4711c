/*
 * Plays one cue at a time on a single mixer channel, loading each file within the call; if the
 * device did not open, Suona does nothing.
 */
#include "SuonoMixer.h"
#include "Candidato.h"

#include <SDL.h>
#include <SDL_mixer.h>

SuonoMixer::SuonoMixer() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    Mix_Init(MIX_INIT_OGG);
    aperto_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 512) == 0;
    if (aperto_)
        Mix_AllocateChannels(1);
}

SuonoMixer::~SuonoMixer() {
    if (!aperto_)
        return;
    Mix_HaltChannel(-1);
    Mix_FreeChunk(inCorso_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SuonoMixer::Suona(const std::filesystem::path &file) {
    if (!aperto_)
        return;
    Mix_Chunk *nuovo = Mix_LoadWAV(file.c_str());
    if (!nuovo)
        nuovo = Mix_LoadWAV(CampanelloDelTema().c_str());
    // Loading comes first, so the old cue plays on until the new one is ready.
    Mix_HaltChannel(0);
    Mix_FreeChunk(inCorso_);
    // Held while the channel plays it; null, hence silence, if the bell failed too.
    inCorso_ = nuovo;
    if (nuovo)
        Mix_PlayChannel(0, nuovo, 0);
}

std::unique_ptr<ServizioSuono> CreaCandidato() {
    return std::make_unique<SuonoMixer>();
}
