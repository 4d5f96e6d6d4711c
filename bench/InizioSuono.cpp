// Sound onset of a sound service: the time from the play call to the first non-silent sample the
// device receives, for the first cue after the service starts and for the cues after it. The
// samples are read where the device hands them on: from SDL's disk driver through a named pipe
// ("disco"), or from the monitor of a PulseAudio sink ("pulse"). Prints "first_ms later_median_ms
// later_max_ms".
#include "Candidato.h"

#include <dlfcn.h>
#include <pulse/simple.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

// SDL's disk driver writes through a stdio stream, which would hand the pipe 4 KiB, 46 ms of
// sound, at a time: every write here goes straight on, so the pipe sees each buffer as the
// device is handed it.
extern "C" std::size_t fwrite(const void *dati, std::size_t dimensione, std::size_t quanti,
                              std::FILE *flusso) {
    using Scrivi = std::size_t (*)(const void *, std::size_t, std::size_t, std::FILE *);
    static const auto scrivi = reinterpret_cast<Scrivi>(dlsym(RTLD_NEXT, "fwrite"));
    const std::size_t scritti = scrivi(dati, dimensione, quanti, flusso);
    std::fflush(flusso);
    return scritti;
}

namespace {

using Orologio = std::chrono::steady_clock;
constexpr int Frequenza = 44100;

std::atomic<bool> inAttesa{false};
std::atomic<std::size_t> campioniLetti{0};
std::atomic<Orologio::rep> primoSuono{0};

// Marks the time of the first non-zero sample in each block read while a cue is awaited.
void Esamina(const std::int16_t *campioni, std::size_t quanti) {
    campioniLetti += quanti;
    if (!inAttesa.load())
        return;
    for (std::size_t i = 0; i < quanti; ++i)
        if (campioni[i] != 0) {
            primoSuono.store(Orologio::now().time_since_epoch().count());
            inAttesa.store(false);
            return;
        }
}

// Reads the disk driver's output as it is written; blocks in open until the device opens.
void LeggiTubo(const std::string &tubo) {
    std::FILE *f = std::fopen(tubo.c_str(), "rb");
    if (!f)
        return;
    std::setvbuf(f, nullptr, _IONBF, 0);
    std::int16_t blocco[256];
    for (std::size_t letti; (letti = std::fread(blocco, 2, 256, f)) > 0;)
        Esamina(blocco, letti);
    std::fclose(f);
}

// Records the default sink's monitor in blocks of 64 frames, under 1.5 ms.
void LeggiMonitor() {
    const pa_sample_spec formato{PA_SAMPLE_S16NE, Frequenza, 1};
    pa_buffer_attr attributi;
    std::memset(&attributi, 0xff, sizeof attributi);
    attributi.fragsize = 128;
    pa_simple *pa = pa_simple_new(nullptr, "inizio_suono", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                                  "onset", &formato, nullptr, &attributi, nullptr);
    if (!pa) {
        std::fprintf(stderr, "no PulseAudio server\n");
        std::exit(2);
    }
    std::int16_t blocco[64];
    while (pa_simple_read(pa, blocco, sizeof blocco, nullptr) == 0)
        Esamina(blocco, 64);
}

// One cue from the call to its first sound, in milliseconds; -1 if none came within 5 s.
double Misura(ServizioSuono &servizio, const char *cue) {
    inAttesa.store(true);
    const auto chiamata = Orologio::now();
    servizio.Suona(cue);
    while (inAttesa.load()) {
        if (Orologio::now() - chiamata > std::chrono::seconds(5))
            return -1;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const auto suono = Orologio::time_point(Orologio::duration(primoSuono.load()));
    return std::chrono::duration<double, std::milli>(suono - chiamata).count();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3 || (std::strcmp(argv[1], "disco") && std::strcmp(argv[1], "pulse"))) {
        std::fprintf(stderr, "usage: %s disco|pulse cues\n", argv[0]);
        return 2;
    }
    const int quanti = std::atoi(argv[2]);
    // No bell anywhere: a file that cannot be played silences the device between cues.
    setenv("XDG_DATA_DIRS", "/nonexistent", 1);
    setenv("XDG_DATA_HOME", "/nonexistent", 1);
    std::thread lettore;
    std::string tubo;
    if (!std::strcmp(argv[1], "disco")) {
        char cartella[] = "/tmp/inizio-suono-XXXXXX";
        if (!mkdtemp(cartella))
            return 2;
        tubo = std::string(cartella) + "/uscita";
        mkfifo(tubo.c_str(), 0600);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", tubo.c_str(), 1);
        lettore = std::thread(LeggiTubo, tubo);
    } else {
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        lettore = std::thread(LeggiMonitor);
    }
    lettore.detach();

    std::vector<double> dopo;
    double primo = 0;
    {
        const auto servizio = CreaCandidato();
        // The first cue of a game comes a second or more after the start; and the reader must be
        // taking the device's output as it comes, not still starting.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const auto letti = campioniLetti.load();
        while (campioniLetti.load() < letti + Frequenza / 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        primo = Misura(*servizio, VELMORA_CARTELLA_SUONI "/si1.wav");
        for (int i = 0; i < quanti; ++i) {
            servizio->Suona("/nonexistent.wav");
            // Spread the calls over a whole buffer period, 0 to 12 ms after the silence.
            std::this_thread::sleep_for(
                std::chrono::microseconds(100000 + (static_cast<unsigned>(i) * 3001) % 12000));
            dopo.push_back(Misura(*servizio, VELMORA_CARTELLA_SUONI "/si1.wav"));
        }
    }
    if (!tubo.empty()) {
        std::remove(tubo.c_str());
        std::remove(tubo.substr(0, tubo.rfind('/')).c_str());
    }
    std::sort(dopo.begin(), dopo.end());
    if (primo < 0 || dopo.empty() || dopo.front() < 0) {
        std::fprintf(stderr, "a cue never reached the device\n");
        return 1;
    }
    std::printf("%.2f %.2f %.2f\n", primo, dopo[dopo.size() / 2], dopo.back());
    return 0;
}
