#pragma once

#include "ServizioSuono.h"
#include "UscitaAudio.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

// The sound service over SDL2: a worker thread opens the default audio device while the program
// starts, then loads each cue and queues it there, so the latest cue is the one heard; the
// default alert sound is the freedesktop theme's "bell".
class SuonoSdl : public ServizioSuono {
  public:
    // Opens a device on the worker thread; null where there is none.
    using Apertura = std::function<std::unique_ptr<UscitaAudio>()>;

    // The default audio device; null, with nothing printed, where none is usable.
    static std::unique_ptr<UscitaAudio> ApriDispositivo();

    // Starts the worker and returns at once; the device opens beside the caller.
    explicit SuonoSdl(Apertura apri = ApriDispositivo);
    // Returns at once even while the device is still opening: the worker then closes it itself.
    ~SuonoSdl() override;
    SuonoSdl(const SuonoSdl &) = delete;
    SuonoSdl &operator=(const SuonoSdl &) = delete;

    // Hands the file to the worker and returns without waiting on the disk or the device; a cue
    // asked for before the device is open plays once it is.
    void Suona(const std::filesystem::path &file) override;

    struct Stato;

  private:
    std::shared_ptr<Stato> stato_;
    std::thread lavoratore_;
};
