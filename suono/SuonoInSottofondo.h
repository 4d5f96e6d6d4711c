#pragma once

#include "ServizioSuono.h"
#include "UscitaAudio.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

// The sound service: a worker thread opens the sound output soon after the program starts, then
// hands it each cue, so the latest cue is the one heard and no caller waits on the output.
class SuonoInSottofondo : public ServizioSuono {
  public:
    // Opens an output on the worker thread; null where there is none.
    using Apertura = std::function<std::unique_ptr<UscitaAudio>()>;

    // How long the program's worker waits before opening: its first window is up well before,
    // and a child's first answer, the first cue, comes a second or more after the start.
    static constexpr std::chrono::milliseconds AttesaAvvio{500};

    // Starts the worker and returns at once. The output opens beside the caller once `attesa`
    // has passed, or at once when a cue is asked for sooner: opening loads the sound server's
    // client, work that would otherwise slow the first window down on a machine of few cores.
    explicit SuonoInSottofondo(Apertura apri, std::chrono::milliseconds attesa = {});
    // Returns at once even while the output is still opening: the worker then closes it itself.
    ~SuonoInSottofondo() override;
    SuonoInSottofondo(const SuonoInSottofondo &) = delete;
    SuonoInSottofondo &operator=(const SuonoInSottofondo &) = delete;

    // Hands the file to the worker and returns without waiting on the disk or the output; a cue
    // asked for before the output is open plays once it is.
    void Suona(const std::filesystem::path &file) override;

    struct Stato;

  private:
    std::shared_ptr<Stato> stato_;
    std::thread lavoratore_;
};
