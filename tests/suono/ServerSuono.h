#pragma once

#include <sys/types.h>

#include <filesystem>

// A private PulseAudio server with one null sink, mono 16-bit at 44.1 kHz like the cues, so a cue
// passes through it sample for sample. It lives in the given folder; this process's clients reach
// it through PULSE_SERVER, and libcanberra's driver and lookup cache are set to it.
class ServerSuono {
  public:
    // Starts the server and returns once it takes clients; throws std::runtime_error, with its
    // log, if it does not.
    explicit ServerSuono(const std::filesystem::path &cartella);
    // Stops the server and waits for it.
    ~ServerSuono();
    ServerSuono(const ServerSuono &) = delete;
    ServerSuono &operator=(const ServerSuono &) = delete;

  private:
    pid_t pid_ = -1;
};
