/*
 * Runs a PulseAudio process as a child for as long as the object lives. The constructor prepares
 * the folder, forks and executes the server, then polls its socket until a connection succeeds,
 * the child exits or the time runs out. Only after success does it point this process's
 * environment at the server, so clients must be created after it. The destructor ends the child
 * and reaps it.
 */
#include "ServerSuono.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// True once something listens on the socket.
bool Risponde(const fs::path &presa) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    // The address was zeroed and one byte is held back, so the path stays null-terminated.
    std::strncpy(indirizzo.sun_path, presa.c_str(), sizeof indirizzo.sun_path - 1);
    const bool collegato =
        connect(fd, reinterpret_cast<const sockaddr *>(&indirizzo), sizeof indirizzo) == 0;
    close(fd);
    return collegato;
}

// A log that was never created yields an empty string.
std::string Registro(const fs::path &file) {
    std::ostringstream testo;
    testo << std::ifstream(file).rdbuf();
    return testo.str();
}

} // namespace

ServerSuono::ServerSuono(const fs::path &cartella) {
    const fs::path runtime = cartella / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path presa = cartella / "pulse-nativo";
    const fs::path registro = cartella / "pulse.log";
    std::vector<std::string> argomenti = {
        "pulseaudio",
        "-n",
        "--daemonize=no",
        "--exit-idle-time=-1",
        "--use-pid-file=no",
        "-L",
        "module-null-sink sink_name=velmora rate=44100 channels=1 format=s16le norewinds=1",
        "-L",
        "module-native-protocol-unix socket=" + presa.native(),
        "--log-target=file:" + registro.native()};

    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // Set after the fork, so these two changes reach the server but not the test process.
        setenv("HOME", cartella.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        std::vector<char *> argv;
        for (std::string &argomento : argomenti)
            argv.push_back(argomento.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if the exec failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent; the polling loop then sees the child end.
        _exit(127);
    }

    // Polls the socket, the one sign that the server takes clients; 30 s only guards a hang.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Risponde(presa)) {
        int stato = 0;
        // With WNOHANG the call returns 0 while the child runs, and its pid once it has ended and
        // been reaped.
        const bool finito = waitpid(pid_, &stato, WNOHANG) == pid_;
        if (finito || std::chrono::steady_clock::now() > limite) {
            // The destructor does not run when a constructor throws, so a child still running must
            // be killed and reaped here. One already reaped is left alone, since its pid may
            // belong to another process.
            if (!finito) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
            pid_ = -1;
            throw std::runtime_error("PulseAudio did not start:\n" + Registro(registro));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("PULSE_SERVER", ("unix:" + presa.native()).c_str(), 1);
    setenv("CANBERRA_DRIVER", "pulse", 1);
    // libcanberra keeps where it found each theme sound in a cache there; in the user's cache, a
    // test running beside this one would answer its lookups with its own bell.
    setenv("XDG_CACHE_HOME", (cartella / "cache").c_str(), 1);
}

ServerSuono::~ServerSuono() {
    // kill treats 0 and negative pids as groups of processes, so they must not reach it.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
