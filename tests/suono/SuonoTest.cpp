#include "AperturaLenta.h"
#include "FileWav.h"
#include "ModuloColoriSuoni.h"
#include "NomiSuoni.h"
#include "Registratore.h"
#include "ServerSuono.h"
#include "SuonoInSottofondo.h"
#include "UscitaCanberra.h"
#include "UscitaContata.h"

#include <gtest/gtest.h>

#include <atomic>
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
const fs::path TemaDesktop = "/usr/share/sounds/freedesktop";

// A tenth of a second: a pause this long of exact silence ends whatever played.
constexpr std::size_t Pausa = 4410;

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

// How many samples of silence end the sound.
std::size_t Coda(const Campioni &suono) {
    std::size_t coda = 0;
    while (coda < suono.size() && suono[suono.size() - 1 - coda] == 0)
        ++coda;
    return coda;
}

// Something sounded after sample `da`, and at least `pausa` samples of silence have followed it.
bool SuonatoEFinito(const Campioni &uscita, std::size_t da, std::size_t pausa) {
    std::size_t ultimo = uscita.size();
    while (ultimo > da && uscita[ultimo - 1] == 0)
        --ultimo;
    return ultimo > da && uscita.size() - ultimo >= pausa;
}

// Each test gets its own sound server, a recording of all it plays, and its own folders for the
// desktop's data.
class SuonoSuServerTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string modello = (fs::temp_directory_path() / "velmora-suono-XXXXXX").native();
        ASSERT_NE(mkdtemp(modello.data()), nullptr);
        cartella_ = modello;
        server_ = std::make_unique<ServerSuono>(cartella_ / "server");
        registratore_ = std::make_unique<Registratore>();
        setenv("XDG_DATA_HOME", (cartella_ / "casa").c_str(), 1);
        // The first folder does not exist: the bell is looked for in the next one.
        const std::string dati =
            (cartella_ / "vuota").native() + ":" + (cartella_ / "sistema").native();
        setenv("XDG_DATA_DIRS", dati.c_str(), 1);
    }

    void TearDown() override {
        registratore_.reset();
        server_.reset();
        fs::remove_all(cartella_);
    }

    // The folder of a sound theme "freedesktop" under the data folder "casa" or "sistema".
    fs::path Tema(const char *dati) const {
        const fs::path tema = cartella_ / dati / "sounds/freedesktop";
        fs::create_directories(tema / "stereo");
        std::ofstream(tema / "index.theme")
            << "[Sound Theme]\nName=Prova\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n";
        return tema / "stereo";
    }

    std::size_t Adesso() const { return registratore_->Registrati().size(); }

    // Waits until something sounded after sample `da` of the recording and has ended, with
    // room for the expected sound's own closing silence; returns the recording. Not a timing
    // check: a slow server only makes the test wait longer.
    Campioni AttendiFine(std::size_t da, const Campioni &atteso = {}) {
        const std::size_t pausa = Pausa + Coda(atteso);
        EXPECT_TRUE(registratore_->AttendiChe([da, pausa](const Campioni &uscita) {
            return SuonatoEFinito(uscita, da, pausa);
        })) << "nothing was heard";
        return registratore_->Registrati();
    }

    // Records half a second more, longer than any bell a test writes, and returns the recording.
    Campioni AttendiMezzoSecondo() {
        EXPECT_TRUE(registratore_->AttendiAltri(22050));
        return registratore_->Registrati();
    }

    fs::path cartella_;
    std::unique_ptr<ServerSuono> server_;
    std::unique_ptr<Registratore> registratore_;
};

class CueTest : public SuonoSuServerTest, public testing::WithParamInterface<const char *> {};

TEST_P(CueTest, ServerPlaysExactlyTheCue) {
    SuonoInSottofondo servizio(UscitaCanberra::Apri);
    servizio.Suona(CartellaSuoni / GetParam());
    const Campioni suono = Cue(GetParam());
    VerificaSoloCue(AttendiFine(0, suono), suono);
}

INSTANTIATE_TEST_SUITE_P(OgniFile, CueTest, testing::ValuesIn(NomiSuoni),
                         [](const testing::TestParamInfo<const char *> &caso) {
                             return fs::path(caso.param).stem().string();
                         });

TEST_F(SuonoSuServerTest, SecondCueCutsOffTheFirst) {
    const Campioni primo = Cue(NomiSuoni[3]);
    const Campioni secondo = Cue(NomiSuoni.back());
    SuonoInSottofondo servizio(UscitaCanberra::Apri);
    servizio.Suona(CartellaSuoni / NomiSuoni[3]);
    // About 100 ms of the first cue, counted in what the server played, not in wall time.
    ASSERT_TRUE(registratore_->AttendiChe(
        [](const Campioni &uscita) { return PrimoNonNullo(uscita) + Pausa <= uscita.size(); }));
    const std::size_t taglio = Adesso();
    servizio.Suona(CartellaSuoni / NomiSuoni.back());
    const Campioni uscita = AttendiFine(taglio, secondo);

    // The output follows the first cue up to a point, then the second cue plays whole.
    const std::size_t inizio = Partenza(uscita, primo);
    EXPECT_TRUE(Silenzio(uscita, 0, inizio));
    std::size_t diverge = inizio;
    while (diverge < uscita.size() && diverge - inizio < primo.size() &&
           uscita[diverge] == primo[diverge - inizio])
        ++diverge;
    EXPECT_GT(diverge - inizio, PrimoNonNullo(primo)) << "nothing of the first cue was heard";
    EXPECT_LT(diverge - inizio, primo.size()) << "the first cue was not cut off";

    // The second cue starts at the divergence, or after a silence if the server paused between
    // the two streams, or before it if their opening samples agree.
    std::size_t cambio = diverge;
    while (cambio < uscita.size() && uscita[cambio] == 0)
        ++cambio;
    cambio -= std::min(cambio - inizio, PrimoNonNullo(secondo));
    while (cambio > inizio && !Coincide(uscita, cambio, secondo))
        --cambio;
    ASSERT_TRUE(Coincide(uscita, cambio, secondo)) << "the second cue is not in the output";
    EXPECT_TRUE(Silenzio(uscita, diverge, cambio + PrimoNonNullo(secondo)));
    EXPECT_TRUE(Silenzio(uscita, cambio + secondo.size(), uscita.size()));
}

struct CasoApertura {
    const char *nome;
    std::vector<const char *> primaDellApertura; // cues asked for while the output opens
    const char *udito;                           // the one cue the server plays
};

void PrintTo(const CasoApertura &caso, std::ostream *uscita) {
    *uscita << caso.nome;
}

class AperturaTardivaTest : public SuonoSuServerTest,
                            public testing::WithParamInterface<CasoApertura> {};

// The cues are asked for while the output is opening: the calls return at once, and the latest
// cue plays whole once the output is there, alone.
TEST_P(AperturaTardivaTest, LatestCueAskedForWhileOpeningPlaysOnceOpen) {
    AperturaLenta apertura;
    SuonoInSottofondo servizio(apertura.Apertura());
    ASSERT_TRUE(apertura.AttendiChiamata()) << "the output never began to open";
    for (const char *cue : GetParam().primaDellApertura)
        servizio.Suona(CartellaSuoni / cue);
    apertura.Lascia();
    ASSERT_TRUE(apertura.AttendiAperta());
    const Campioni suono = Cue(GetParam().udito);
    VerificaSoloCue(AttendiFine(0, suono), suono);
}

INSTANTIATE_TEST_SUITE_P(Casi, AperturaTardivaTest,
                         testing::Values(CasoApertura{"OneCue", {NomiSuoni[1]}, NomiSuoni[1]},
                                         CasoApertura{"LaterCueReplacesEarlier",
                                                      {NomiSuoni[3], NomiSuoni.back()},
                                                      NomiSuoni.back()}),
                         [](const testing::TestParamInfo<CasoApertura> &caso) {
                             return caso.param.nome;
                         });

// Ends the service on a thread of its own, so a destructor that waits fails the test instead of
// hanging it; true when it returned within 30 s.
bool FinitoSubito(std::unique_ptr<SuonoInSottofondo> servizio) {
    auto finito = std::make_shared<std::promise<void>>();
    auto fatto = finito->get_future();
    std::thread([finito, daChiudere = std::move(servizio)]() mutable {
        daChiudere.reset();
        finito->set_value();
    }).detach();
    return fatto.wait_for(30s) == std::future_status::ready;
}

// The program's service waits before opening the output; a cue asked for during that wait
// opens it at once, and plays whole.
TEST_F(SuonoSuServerTest, CueDuringTheWaitBeforeOpeningOpensTheOutputAtOnce) {
    SuonoInSottofondo servizio(UscitaCanberra::Apri, 1h);
    servizio.Suona(CartellaSuoni / NomiSuoni[2]);
    const Campioni suono = Cue(NomiSuoni[2]);
    VerificaSoloCue(AttendiFine(0, suono), suono);
}

// Counts the calls of an opener that opens nothing, and tells when the worker has let it go.
struct AperturaContata {
    std::atomic<int> chiamate{0};
    std::promise<void> lasciata;
};

SuonoInSottofondo::Apertura Conta(const std::shared_ptr<AperturaContata> &contata) {
    // The worker holds the opener, and with it this guard, until it ends.
    auto guardia =
        std::shared_ptr<void>(nullptr, [contata](void *) { contata->lasciata.set_value(); });
    return [contata, guardia]() -> std::unique_ptr<UscitaAudio> {
        ++contata->chiamate;
        return nullptr;
    };
}

// With no cue, the output opens by itself once the wait has passed.
TEST(AttesaPrimaDellApertura, OutputOpensOnceTheWaitHasPassed) {
    AperturaLenta apertura([] { return std::unique_ptr<UscitaAudio>(); }, true);
    SuonoInSottofondo servizio(apertura.Apertura(), 20ms);
    EXPECT_TRUE(apertura.AttendiAperta());
}

// A program ended during the wait ends at once and never opens the output.
TEST(AttesaPrimaDellApertura, ServiceEndedDuringTheWaitEndsAtOnceAndOpensNothing) {
    auto contata = std::make_shared<AperturaContata>();
    auto lasciata = contata->lasciata.get_future();
    auto servizio = std::make_unique<SuonoInSottofondo>(Conta(contata), 1h);
    ASSERT_TRUE(FinitoSubito(std::move(servizio)))
        << "the service waited for the wait before opening";
    ASSERT_EQ(lasciata.wait_for(30s), std::future_status::ready) << "the worker never ended";
    EXPECT_EQ(contata->chiamate.load(), 0);
}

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
    bool Suona(const fs::path &) override {
        const std::lock_guard blocco(registro_->mutex);
        ++registro_->cue;
        return true;
    }
    void Campanello() override { Suona({}); }

  private:
    std::shared_ptr<Registro> registro_;
};

// "Esci" or the window closing ends the program while the output is still opening: the service
// goes at once, and the worker closes the output it opens later without playing the cue asked for.
TEST(FineDuranteApertura, ServiceEndsAtOnceAndTheLateOutputIsClosedUnplayed) {
    auto registro = std::make_shared<UscitaFinta::Registro>();
    auto chiusa = registro->chiusa.get_future();
    AperturaLenta apertura([registro] { return std::make_unique<UscitaFinta>(registro); });
    auto servizio = std::make_unique<SuonoInSottofondo>(apertura.Apertura());
    servizio->Suona(CartellaSuoni / NomiSuoni[0]);
    ASSERT_TRUE(apertura.AttendiChiamata()) << "the cue did not start the opening";

    const bool subito = FinitoSubito(std::move(servizio));
    apertura.Lascia();
    ASSERT_TRUE(subito) << "the service waited for the output to open";

    ASSERT_EQ(chiusa.wait_for(30s), std::future_status::ready) << "the output was left open";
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

class RipiegoTest : public SuonoSuServerTest, public testing::WithParamInterface<CasoRipiego> {};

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
    const fs::path file = cartella_ / "suoni" / NomiSuoni[0];
    fs::create_directories(file.parent_path());
    if (caso.guasto == Guasto::Corrotto) {
        std::ofstream(file, std::ios::binary)
            << "RIFF\x24\x10\0\0WAVEfmt nonsense, not a wave file";
    } else if (caso.guasto == Guasto::Enorme) {
        // Twelve minutes of a loud tone would be heard if it were played; sparse on disk.
        ScriviWav(file, Tono(440, 1.0, 20000));
        fs::resize_file(file, 64u * 1024 * 1024);
    }

    UscitaContata contata(UscitaCanberra::Apri);
    SuonoInSottofondo servizio(contata.Apertura());
    servizio.Suona(file);
    // The file gave way to the bell, whether one is heard or not.
    ASSERT_TRUE(contata.AttendiCue(1)) << "the cue never reached the output";
    EXPECT_EQ(contata.Suonati(), 0);
    EXPECT_EQ(contata.Campanelli(), 1);
    switch (caso.atteso) {
    case Campanello::Nessuno: {
        const Campioni uscita = AttendiMezzoSecondo();
        EXPECT_TRUE(Silenzio(uscita, 0, uscita.size()));
        break;
    }
    case Campanello::Casa:
        VerificaSoloCue(AttendiFine(0, campanelloCasa), campanelloCasa);
        break;
    case Campanello::Sistema:
        VerificaSoloCue(AttendiFine(0, campanelloSistema), campanelloSistema);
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
TEST_F(SuonoSuServerTest, OggBellOfTheSoundThemeIsHeard) {
    if (!fs::exists(TemaDesktop / "stereo/bell.oga"))
        GTEST_SKIP() << TemaDesktop << " has no bell";
    const fs::path tema = Tema("sistema");
    fs::copy_file(TemaDesktop / "index.theme", tema.parent_path() / "index.theme",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(TemaDesktop / "stereo/bell.oga", tema / "bell.oga");
    SuonoInSottofondo servizio(UscitaCanberra::Apri);
    servizio.Suona(cartella_ / "mancante.wav");
    AttendiFine(0);
}

// The program's folder comes as the file system's own bytes, here UTF-8 with an accented letter.
TEST_F(SuonoSuServerTest, CuePlaysFromAProgramFolderWithNonAsciiLetters) {
    const fs::path programma = cartella_.native() + "/Societ\xc3\xa0";
    fs::create_directories(programma / "suoni");
    fs::copy_file(CartellaSuoni / NomiSuoni[2], programma / "suoni" / NomiSuoni[2]);
    ScriviWav(Tema("sistema") / "bell.wav", Tono(523, 0.3, 9000));
    SuonoInSottofondo servizio(UscitaCanberra::Apri);
    ModuloColoriSuoni modulo([] { return 0.6f; }, servizio, programma);
    modulo.SuonoEsatto();
    const Campioni suono = Cue(NomiSuoni[2]);
    VerificaSoloCue(AttendiFine(0, suono), suono);
}

// Opening the output must leave Ctrl-C and the end of the session to end the program.
TEST_F(SuonoSuServerTest, InterruptAndTerminateStillEndTheProgram) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    AperturaLenta apertura(UscitaCanberra::Apri, true);
    SuonoInSottofondo servizio(apertura.Apertura());
    ASSERT_TRUE(apertura.AttendiAperta());
    servizio.Suona(CartellaSuoni / NomiSuoni[0]);
    AttendiFine(0);
    for (int segnale : {SIGINT, SIGTERM}) {
        struct sigaction azione {};
        ASSERT_EQ(sigaction(segnale, nullptr, &azione), 0);
        EXPECT_EQ(azione.sa_handler, SIG_DFL) << "signal " << segnale;
    }
}

struct CasoSenzaDispositivo {
    const char *nome;
    const char *driver; // libcanberra's driver; empty for its default
    const char *server; // where the sound server would be
};

void PrintTo(const CasoSenzaDispositivo &caso, std::ostream *uscita) {
    *uscita << caso.nome;
}

class SenzaDispositivoTest : public testing::TestWithParam<CasoSenzaDispositivo> {};

// No sound server at all, as on a build server or a kiosk: the service stays silent and prints
// nothing.
TEST_P(SenzaDispositivoTest, StaysSilentAndQuiet) {
    if (*GetParam().driver)
        setenv("CANBERRA_DRIVER", GetParam().driver, 1);
    else
        unsetenv("CANBERRA_DRIVER");
    setenv("PULSE_SERVER", GetParam().server, 1);
    testing::internal::CaptureStderr();
    {
        AperturaLenta apertura(UscitaCanberra::Apri, true);
        SuonoInSottofondo servizio(apertura.Apertura());
        servizio.Suona(CartellaSuoni / NomiSuoni[0]);
        servizio.Suona("/nonexistent/suoni/no.wav");
        ASSERT_TRUE(apertura.AttendiAperta());
        EXPECT_FALSE(apertura.ConUscita()) << "an output opened with no server";
        servizio.Suona(CartellaSuoni / NomiSuoni.back());
    }
    std::fputs("dopo\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dopo\n");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SenzaDispositivoTest,
    testing::Values(CasoSenzaDispositivo{"NoSoundServer", "", "unix:/nonexistent/velmora/pulse"},
                    CasoSenzaDispositivo{"UnknownDriver", "velmora-nessun-driver",
                                         "unix:/nonexistent"}),
    [](const testing::TestParamInfo<CasoSenzaDispositivo> &caso) { return caso.param.nome; });

} // namespace
