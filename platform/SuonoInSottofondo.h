#pragma once

#include "ServizioSuono.h"
#include "UscitaAudio.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

// The sound service: a worker thread opens the sound output while the program starts, then
// hands it each cue, so the latest cue is the one heard and no caller waits on the output.
class SuonoInSottofondo : public ServizioSuono {
  public:
    // Opens an output on the worker thread; null where there is none.
    using Apertura = std::function<std::unique_ptr<UscitaAudio>()>;

    // Starts the worker and returns at once; the output opens beside the caller.
    explicit SuonoInSottofondo(Apertura apri);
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
