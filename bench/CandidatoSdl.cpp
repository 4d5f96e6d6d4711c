// The SDL2 candidate: the service's worker over SDL's own audio queue, each cue loaded and
// converted by the program (wave files by SDL, Ogg Vorbis by libvorbisfile).
#include "Candidato.h"
#include "SuonoInSottofondo.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace fs = std::filesystem;
using Campioni = std::vector<std::int16_t>;
constexpr int Frequenza = 44100;

namespace {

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

// Samples of any format SDL reads, as mono 16-bit at 44.1 kHz; empty if they cannot be converted.
Campioni Converti(SDL_AudioFormat formato, int canali, int frequenza, const void *dati, int byte) {
    SDL_AudioStream *flusso = SDL_NewAudioStream(formato, static_cast<Uint8>(canali), frequenza,
                                                 AUDIO_S16SYS, 1, Frequenza);
    Campioni campioni;
    if (!flusso)
        return campioni;
    if (SDL_AudioStreamPut(flusso, dati, byte) == 0 && SDL_AudioStreamFlush(flusso) == 0) {
        campioni.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(flusso)) / 2);
        const int letti =
            SDL_AudioStreamGet(flusso, campioni.data(), static_cast<int>(campioni.size() * 2));
        campioni.resize(letti > 0 ? static_cast<std::size_t>(letti) / 2 : 0);
    }
    SDL_FreeAudioStream(flusso);
    return campioni;
}

Campioni LeggiWave(const fs::path &file) {
    SDL_AudioSpec formato;
    Uint8 *dati = nullptr;
    Uint32 byte = 0;
    if (!SDL_LoadWAV(file.c_str(), &formato, &dati, &byte))
        return {};
    Campioni campioni =
        Converti(formato.format, formato.channels, formato.freq, dati, static_cast<int>(byte));
    SDL_FreeWAV(dati);
    return campioni;
}

// Ogg Vorbis, the format of the desktop's bell.
Campioni LeggiVorbis(const fs::path &file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0)
        return {};
    const vorbis_info *info = ov_info(&vorbis, -1);
    std::vector<char> pcm;
    char blocco[4096];
    int sezione = 0;
    long letti = 0;
    while ((letti = ov_read(&vorbis, blocco, sizeof blocco, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1,
                            &sezione)) > 0)
        pcm.insert(pcm.end(), blocco, blocco + letti);
    Campioni campioni;
    if (letti == 0 && info)
        campioni = Converti(AUDIO_S16SYS, info->channels, static_cast<int>(info->rate), pcm.data(),
                            static_cast<int>(pcm.size()));
    ov_clear(&vorbis);
    return campioni;
}

// The file's samples; empty if it is missing or neither a wave nor an Ogg Vorbis file.
Campioni Carica(const fs::path &file) {
    Campioni campioni = LeggiWave(file);
    return campioni.empty() ? LeggiVorbis(file) : campioni;
}

// The default device, fed from SDL's own queue: replacing what is queued cuts the cue playing.
class UscitaSdl : public UscitaAudio {
  public:
    explicit UscitaSdl(SDL_AudioDeviceID id) : id_(id) { SDL_PauseAudioDevice(id_, 0); }
    ~UscitaSdl() override {
        SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    UscitaSdl(const UscitaSdl &) = delete;
    UscitaSdl &operator=(const UscitaSdl &) = delete;

    bool Suona(const fs::path &file) override {
        const Campioni campioni = Carica(file);
        Sostituisci(campioni);
        return !campioni.empty();
    }

    void Campanello() override { Sostituisci(Carica(CampanelloDelTema())); }

  private:
    void Sostituisci(const Campioni &campioni) {
        // Under the device's lock the callback never sees the queue empty between the two cues.
        SDL_LockAudioDevice(id_);
        SDL_ClearQueuedAudio(id_);
        SDL_QueueAudio(id_, campioni.data(), campioni.size() * sizeof(std::int16_t));
        SDL_UnlockAudioDevice(id_);
    }

    SDL_AudioDeviceID id_;
};

std::unique_ptr<UscitaAudio> ApriSdl() {
    // Otherwise SDL takes SIGINT and SIGTERM for an SDL_QUIT event nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_LogSetOutputFunction(Tace, nullptr);
    const int stderrSalvato = ZittisciStderr();
    std::unique_ptr<UscitaAudio> uscita;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec voluto{};
        voluto.freq = Frequenza;
        voluto.format = AUDIO_S16SYS;
        voluto.channels = 1;
        voluto.samples = FrameBuffer;
        SDL_AudioSpec avuto;
        if (const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &voluto, &avuto, 0))
            uscita = std::make_unique<UscitaSdl>(id);
        else
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    RipristinaStderr(stderrSalvato);
    return uscita;
}

} // namespace

std::unique_ptr<ServizioSuono> CreaCandidato() {
    return std::make_unique<SuonoInSottofondo>(ApriSdl);
}
