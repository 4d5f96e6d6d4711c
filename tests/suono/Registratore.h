#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct pa_simple;

// Records what the default sound server's default sink plays, from its monitor, mono 16-bit at
// 44.1 kHz, in blocks of under 1.5 ms.
class Registratore {
  public:
    using Campioni = std::vector<std::int16_t>;

    // Returns once the monitor delivers, so nothing played after the call is missed; throws
    // std::runtime_error where there is no server.
    Registratore();
    ~Registratore();
    Registratore(const Registratore &) = delete;
    Registratore &operator=(const Registratore &) = delete;

    // Waits until the recording so far satisfies the condition, checked after every block;
    // false if that has not happened within 30 s, which only a hang takes.
    bool AttendiChe(const std::function<bool(const Campioni &)> &condizione);
    // Waits until this many more samples than at the call have been recorded.
    bool AttendiAltri(std::size_t quanti);
    Campioni Registrati() const;

  private:
    void Leggi();

    pa_simple *flusso_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable cambiato_;
    Campioni campioni_;
    bool fine_ = false;
    bool guasto_ = false;
    std::thread lettore_;
};
