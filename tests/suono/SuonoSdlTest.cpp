#include "SuonoSdl.h"
#include "AperturaLenta.h"
#include "FileWav.h"
#include "ModuloColoriSuoni.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Campioni = std::vector<std::int16_t>;

namespace {

const fs::path CartellaSuoni = VELMORA_CARTELLA_SUONI;
const fs::path CampanelloDesktop = "/usr/share/sounds/freedesktop/stereo/bell.oga";

Campioni Cue(const char *nome) {
    return LeggiWav(CartellaSuoni / nome).campioni;
}

std::size_t PrimoNonNullo(const Campioni &campioni) {
    std::size_t i = 0;
    while (i < campioni.size() && campioni[i] == 0)
        ++i;
    return i;
}

testing::AssertionResult Silenzio(const Campioni &uscita, std::size_t da, std::size_t a) {
    for (std::size_t i = da; i < a && i < uscita.size(); ++i)
        if (uscita[i] != 0)
            return testing::AssertionFailure() << "sample " << i << " is " << uscita[i];
    return testing::AssertionSuccess();
}

testing::AssertionResult Coincide(const Campioni &uscita, std::size_t da, const Campioni &suono) {
    if (da + suono.size() > uscita.size())
        return testing::AssertionFailure()
               << "the output ends " << da + suono.size() - uscita.size()
               << " samples before the cue does";
    for (std::size_t i = 0; i < suono.size(); ++i)
        if (uscita[da + i] != suono[i])
            return testing::AssertionFailure() << "cue sample " << i << " is " << suono[i]
                                               << " but the output has " << uscita[da + i];
    return testing::AssertionSuccess();
}

// Where the cue begins in the output, found by lining up their first non-zero samples.
std::size_t Partenza(const Campioni &uscita, const Campioni &suono) {
    const std::size_t primo = PrimoNonNullo(uscita);
    const std::size_t anticipo = PrimoNonNullo(suono);
    if (primo == uscita.size() || primo < anticipo)
        throw std::runtime_error("the output holds no cue");
    return primo - anticipo;
}

// The output holds silence, the whole cue, then silence again.
void VerificaSoloCue(const Campioni &uscita, const Campioni &suono) {
    const std::size_t inizio = Partenza(uscita, suono);
    EXPECT_TRUE(Silenzio(uscita, 0, inizio));
    EXPECT_TRUE(Coincide(uscita, inizio, suono));
    EXPECT_TRUE(Silenzio(uscita, inizio + suono.size(), uscita.size()));
}

// Each test gets its own folder for the device's output and the desktop's data folders.
class SuonoSuDiscoTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string modello = (fs::temp_directory_path() / "velmora-suono-XXXXXX").native();
        ASSERT_NE(mkdtemp(modello.data()), nullptr);
        cartella_ = modello;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Uscita().c_str(), 1);
        setenv("XDG_DATA_HOME", (cartella_ / "casa").c_str(), 1);
        // The first folder does not exist: the bell is looked for in the next one.
        const std::string dati =
            (cartella_ / "vuota").native() + ":" + (cartella_ / "sistema").native();
        setenv("XDG_DATA_DIRS", dati.c_str(), 1);
    }

    void TearDown() override { fs::remove_all(cartella_); }

    fs::path Uscita() const { return cartella_ / "uscita.pcm"; }

    // The folder of the desktop's sound theme under the data folder "casa" or "sistema".
    fs::path Tema(const char *dati) const {
        const fs::path tema = cartella_ / dati / "sounds/freedesktop/stereo";
        fs::create_directories(tema);
        return tema;
    }

    // Lets the device write the given number of frames past what it had written at the call;
    // the default margin leaves room for its buffers and for the writer's own buffering. Not a
    // timing check: a slow device only makes the test wait longer.
    void Attendi(std::size_t frame, std::size_t margine = 4096) const {
        const auto inizio = Dimensione();
        const auto limite = std::chrono::steady_clock::now() + 30s;
        while (Dimensione() < inizio + 2 * (frame + margine) &&
               std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(5ms);
    }

    std::uintmax_t Dimensione() const {
        std::error_code errore;
        const auto byte = fs::file_size(Uscita(), errore);
        return errore ? 0 : byte;
    }

    fs::path cartella_;
};

class CueSuDiscoTest : public SuonoSuDiscoTest, public testing::WithParamInterface<const char *> {};

TEST_P(CueSuDiscoTest, DeviceWritesExactlyTheCue) {
    const Campioni suono = Cue(GetParam());
    {
        SuonoSdl servizio;
        servizio.Suona(CartellaSuoni / GetParam());
        Attendi(suono.size());
    }
    VerificaSoloCue(LeggiPcm(Uscita()), suono);
}

INSTANTIATE_TEST_SUITE_P(CinqueFile, CueSuDiscoTest,
                         testing::Values("si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"),
                         [](const testing::TestParamInfo<const char *> &caso) {
                             return fs::path(caso.param).stem().string();
                         });

TEST_F(SuonoSuDiscoTest, SecondCueCutsOffTheFirst) {
    const Campioni primo = Cue("si4.wav");
    const Campioni secondo = Cue("no.wav");
    {
        SuonoSdl servizio;
        servizio.Suona(CartellaSuoni / "si4.wav");
        // About 100 ms of the first cue, counted in what the device wrote, not in wall time.
        Attendi(4410, 0);
        servizio.Suona(CartellaSuoni / "no.wav");
        Attendi(secondo.size());
    }
    const Campioni uscita = LeggiPcm(Uscita());
    const std::size_t inizio = Partenza(uscita, primo);
    EXPECT_TRUE(Silenzio(uscita, 0, inizio));

    // The output follows the first cue up to a point, and the second one starts at or before
    // it (their opening samples may agree).
    std::size_t diverge = inizio;
    while (diverge < uscita.size() && diverge - inizio < primo.size() &&
           uscita[diverge] == primo[diverge - inizio])
        ++diverge;
    std::size_t cambio = diverge;
    while (cambio > inizio && !Coincide(uscita, cambio, secondo))
        --cambio;
    ASSERT_TRUE(Coincide(uscita, cambio, secondo)) << "the second cue is not in the output";

    EXPECT_GT(cambio - inizio, PrimoNonNullo(primo)) << "nothing of the first cue was heard";
    EXPECT_LT(cambio - inizio, primo.size()) << "the first cue was not cut off";
    EXPECT_TRUE(Silenzio(uscita, cambio + secondo.size(), uscita.size()));
}

struct CasoApertura {
    const char *nome;
    std::vector<const char *> primaDellApertura; // cues asked for while the device opens
    const char *udito;                           // the one cue the device plays
};

void PrintTo(const CasoApertura &caso, std::ostream *uscita) {
    *uscita << caso.nome;
}

class AperturaTardivaTest : public SuonoSuDiscoTest,
                            public testing::WithParamInterface<CasoApertura> {};

// The device opens after the cues were asked for: the calls return at once, and the latest cue
// plays whole once the device is there.
TEST_P(AperturaTardivaTest, LatestCueAskedForWhileOpeningPlaysOnceOpen) {
    const Campioni suono = Cue(GetParam().udito);
    {
        AperturaLenta apertura;
        SuonoSdl servizio(apertura.Apertura());
        for (const char *cue : GetParam().primaDellApertura)
            servizio.Suona(CartellaSuoni / cue);
        EXPECT_EQ(Dimensione(), 0u) << "the device opened before it was let go";
        apertura.Lascia();
        ASSERT_TRUE(apertura.AttendiAperta());
        Attendi(suono.size());
    }
    VerificaSoloCue(LeggiPcm(Uscita()), suono);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, AperturaTardivaTest,
    testing::Values(CasoApertura{"OneCue", {"si2.wav"}, "si2.wav"},
                    CasoApertura{"LaterCueReplacesEarlier", {"si4.wav", "no.wav"}, "no.wav"}),
    [](const testing::TestParamInfo<CasoApertura> &caso) { return caso.param.nome; });

// Records what the worker hands it and when it is closed.
class UscitaFinta : public UscitaAudio {
  public:
    struct Registro {
        std::mutex mutex;
        int cue = 0;
        std::promise<void> chiusa;
    };
    explicit UscitaFinta(std::shared_ptr<Registro> registro) : registro_(std::move(registro)) {}
    ~UscitaFinta() override { registro_->chiusa.set_value(); }
    void Sostituisci(const Campioni &) override {
        const std::lock_guard blocco(registro_->mutex);
        ++registro_->cue;
    }

  private:
    std::shared_ptr<Registro> registro_;
};

// "Esci" or the window closing ends the program while the device is still opening: the service
// goes at once, and the worker closes the device it opens later without playing the cue asked for.
TEST(FineDuranteApertura, ServiceEndsAtOnceAndTheLateDeviceIsClosedUnplayed) {
    auto registro = std::make_shared<UscitaFinta::Registro>();
    auto chiusa = registro->chiusa.get_future();
    AperturaLenta apertura([registro] { return std::make_unique<UscitaFinta>(registro); });
    auto servizio = std::make_unique<SuonoSdl>(apertura.Apertura());
    servizio->Suona(CartellaSuoni / "si1.wav");

    // On its own thread, so a destructor that waited for the opener fails the test, not hangs it.
    auto finito = std::make_shared<std::promise<void>>();
    std::thread([finito, daChiudere = std::move(servizio)]() mutable {
        daChiudere.reset();
        finito->set_value();
    }).detach();
    const bool subito = finito->get_future().wait_for(30s) == std::future_status::ready;
    apertura.Lascia();
    ASSERT_TRUE(subito) << "the service waited for the device to open";

    ASSERT_EQ(chiusa.wait_for(30s), std::future_status::ready) << "the device was left open";
    const std::lock_guard blocco(registro->mutex);
    EXPECT_EQ(registro->cue, 0);
}

enum class Campanello { Nessuno, Casa, Sistema };
enum class Guasto { Mancante, Corrotto, Enorme };

struct CasoRipiego {
    const char *nome;
    Guasto guasto;          // missing, no wave file, or a wave file far too large for a cue
    bool campanelloCasa;    // the user's data folder has a bell
    bool disabilitatoCasa;  // the user's data folder disables the bell
    bool campanelloSistema; // a system data folder has a bell
    Campanello atteso;
};

void PrintTo(const CasoRipiego &caso, std::ostream *uscita) {
    *uscita << caso.nome;
}

class RipiegoTest : public SuonoSuDiscoTest, public testing::WithParamInterface<CasoRipiego> {};

TEST_P(RipiegoTest, UnplayableFileGivesTheDesktopBellOrSilence) {
    const CasoRipiego &caso = GetParam();
    const Campioni campanelloCasa = Tono(880, 0.25, 12000);
    const Campioni campanelloSistema = Tono(523, 0.3, 9000);
    if (caso.campanelloCasa)
        ScriviWav(Tema("casa") / "bell.wav", campanelloCasa);
    if (caso.disabilitatoCasa)
        std::ofstream(Tema("casa") / "bell.disabled");
    if (caso.campanelloSistema)
        ScriviWav(Tema("sistema") / "bell.wav", campanelloSistema);
    const fs::path file = cartella_ / "suoni" / "si1.wav";
    fs::create_directories(file.parent_path());
    if (caso.guasto == Guasto::Corrotto) {
        std::ofstream(file, std::ios::binary)
            << "RIFF\x24\x10\0\0WAVEfmt nonsense, not a wave file";
    } else if (caso.guasto == Guasto::Enorme) {
        // Twelve minutes of a loud tone would be heard if it were loaded; sparse on disk.
        ScriviWav(file, Tono(440, 1.0, 20000));
        fs::resize_file(file, 64u * 1024 * 1024);
    }

    {
        SuonoSdl servizio;
        servizio.Suona(file);
        Attendi(campanelloSistema.size());
    }

    const Campioni uscita = LeggiPcm(Uscita());
    ASSERT_FALSE(uscita.empty()) << "the device wrote nothing";
    switch (caso.atteso) {
    case Campanello::Nessuno:
        EXPECT_TRUE(Silenzio(uscita, 0, uscita.size()));
        break;
    case Campanello::Casa:
        VerificaSoloCue(uscita, campanelloCasa);
        break;
    case Campanello::Sistema:
        VerificaSoloCue(uscita, campanelloSistema);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RipiegoTest,
    testing::Values(CasoRipiego{"MissingFileGivesTheSystemBell", Guasto::Mancante, false, false,
                                true, Campanello::Sistema},
                    CasoRipiego{"CorruptFileGivesTheSystemBell", Guasto::Corrotto, false, false,
                                true, Campanello::Sistema},
                    CasoRipiego{"HugeFileGivesTheSystemBell", Guasto::Enorme, false, false, true,
                                Campanello::Sistema},
                    CasoRipiego{"UserBellComesFirst", Guasto::Mancante, true, false, true,
                                Campanello::Casa},
                    CasoRipiego{"UserBellDisabledIsSilence", Guasto::Mancante, false, true, true,
                                Campanello::Nessuno},
                    CasoRipiego{"CorruptFileWithoutBellIsSilence", Guasto::Corrotto, false, false,
                                false, Campanello::Nessuno},
                    CasoRipiego{"NoBellAnywhereIsSilence", Guasto::Mancante, false, false, false,
                                Campanello::Nessuno}),
    [](const testing::TestParamInfo<CasoRipiego> &caso) { return caso.param.nome; });

// The desktop's own bell is Ogg Vorbis: it must decode, or the fallback would be silent.
TEST_F(SuonoSuDiscoTest, OggBellOfTheSoundThemeIsHeard) {
    if (!fs::exists(CampanelloDesktop))
        GTEST_SKIP() << CampanelloDesktop << " is not installed";
    fs::copy_file(CampanelloDesktop, Tema("sistema") / "bell.oga");
    {
        SuonoSdl servizio;
        servizio.Suona(cartella_ / "mancante.wav");
        Attendi(44100);
    }
    const Campioni uscita = LeggiPcm(Uscita());
    EXPECT_LT(PrimoNonNullo(uscita), uscita.size()) << "the bell was not heard";
}

// The program's folder comes as the file system's own bytes, here UTF-8 with an accented letter.
TEST_F(SuonoSuDiscoTest, CuePlaysFromAProgramFolderWithNonAsciiLetters) {
    const fs::path programma = cartella_.native() + "/Societ\xc3\xa0";
    fs::create_directories(programma / "suoni");
    fs::copy_file(CartellaSuoni / "si3.wav", programma / "suoni" / "si3.wav");
    ScriviWav(Tema("sistema") / "bell.wav", Tono(523, 0.3, 9000));
    const Campioni suono = Cue("si3.wav");
    {
        SuonoSdl servizio;
        ModuloColoriSuoni modulo([] { return 0.6f; }, servizio, programma);
        modulo.SuonoEsatto();
        Attendi(suono.size());
    }
    VerificaSoloCue(LeggiPcm(Uscita()), suono);
}

// SDL's own SIGINT and SIGTERM handlers would only queue a quit event nobody reads.
TEST_F(SuonoSuDiscoTest, InterruptAndTerminateStillEndTheProgram) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    AperturaLenta apertura(SuonoSdl::ApriDispositivo, true);
    SuonoSdl servizio(apertura.Apertura());
    ASSERT_TRUE(apertura.AttendiAperta());
    for (int segnale : {SIGINT, SIGTERM}) {
        struct sigaction azione {};
        ASSERT_EQ(sigaction(segnale, nullptr, &azione), 0);
        EXPECT_EQ(azione.sa_handler, SIG_DFL) << "signal " << segnale;
    }
}

struct CasoSenzaDispositivo {
    const char *nome;
    const char *driver;
    const char *fileDisco;
    const char *schedaAlsa;
};

void PrintTo(const CasoSenzaDispositivo &caso, std::ostream *uscita) {
    *uscita << caso.nome;
}

class SenzaDispositivoTest : public testing::TestWithParam<CasoSenzaDispositivo> {};

// No device at all, as on a build server: the service stays silent and prints nothing.
TEST_P(SenzaDispositivoTest, StaysSilentAndQuiet) {
    setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    setenv("SDL_DISKAUDIOFILE", GetParam().fileDisco, 1);
    setenv("ALSA_CARD", GetParam().schedaAlsa, 1);
    testing::internal::CaptureStderr();
    {
        AperturaLenta apertura(SuonoSdl::ApriDispositivo, true);
        SuonoSdl servizio(apertura.Apertura());
        servizio.Suona(CartellaSuoni / "si1.wav");
        servizio.Suona("/nonexistent/suoni/no.wav");
        ASSERT_TRUE(apertura.AttendiAperta());
        servizio.Suona(CartellaSuoni / "no.wav");
    }
    // Standard error works again once the device has been tried.
    std::fputs("dopo\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dopo\n");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SenzaDispositivoTest,
    testing::Values(
        CasoSenzaDispositivo{"UnknownDriver", "velmora-nessun-driver", "", ""},
        CasoSenzaDispositivo{"DeviceThatCannotOpen", "disk", "/nonexistent/velmora/uscita.pcm", ""},
        CasoSenzaDispositivo{"AlsaWithoutSoundCard", "alsa", "", "VelmoraNessunaScheda"}),
    [](const testing::TestParamInfo<CasoSenzaDispositivo> &caso) { return caso.param.nome; });

} // namespace
