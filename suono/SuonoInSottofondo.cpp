#include "SuonoInSottofondo.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

struct SuonoInSottofondo::Stato {
    std::mutex mutex;
    std::condition_variable cambiato;
    std::optional<fs::path> richiesta; // the latest cue not yet handed to the output
    bool aperto = false;               // the worker has done opening, with or without an output
    bool fine = false;
};

namespace {

// A cue lasts a second or so, some hundred kilobytes; a file many times that size would keep the
// next cue waiting while it loads, so it counts as unplayable.
constexpr std::uintmax_t MassimoByte = 4 * 1024 * 1024;

bool Ammesso(const fs::path &file) {
    std::error_code errore;
    const std::uintmax_t byte = fs::file_size(file, errore);
    return !errore && byte <= MassimoByte;
}

// Opens the output once `attesa` has passed or a cue is asked for, then hands it each cue asked
// for, until the service ends; closes the output on its way out, so a service that ended while it
// was opening leaves nothing open.
void Lavora(const std::shared_ptr<SuonoInSottofondo::Stato> &stato,
            const SuonoInSottofondo::Apertura &apri, std::chrono::milliseconds attesa) {
    {
        std::unique_lock blocco(stato->mutex);
        stato->cambiato.wait_for(blocco, attesa, [&] { return stato->fine || stato->richiesta; });
        if (stato->fine)
            return;
    }
    const std::unique_ptr<UscitaAudio> uscita = apri();
    std::unique_lock blocco(stato->mutex);
    stato->aperto = true;
    for (;;) {
        stato->cambiato.wait(blocco, [&] { return stato->fine || stato->richiesta; });
        if (stato->fine)
            return;
        const fs::path file = std::move(*stato->richiesta);
        stato->richiesta.reset();
        if (!uscita)
            continue;
        blocco.unlock();
        // An unplayable file still cuts the cue before it: the bell, or silence, follows.
        if (!Ammesso(file) || !uscita->Suona(file))
            uscita->Campanello();
        blocco.lock();
    }
}

} // namespace

SuonoInSottofondo::SuonoInSottofondo(Apertura apri, std::chrono::milliseconds attesa)
    : stato_(std::make_shared<Stato>()), lavoratore_([stato = stato_, apri = std::move(apri),
                                                      attesa] { Lavora(stato, apri, attesa); }) {}

SuonoInSottofondo::~SuonoInSottofondo() {
    bool aperto = false;
    {
        const std::lock_guard blocco(stato_->mutex);
        stato_->fine = true;
        aperto = stato_->aperto;
    }
    stato_->cambiato.notify_one();
    // Closing an open output takes a moment; opening one can take a tenth of a second or more,
    // and the wait before it longer, which the end of the program does not wait for.
    if (aperto)
        lavoratore_.join();
    else
        lavoratore_.detach();
}

void SuonoInSottofondo::Suona(const fs::path &file) {
    {
        const std::lock_guard blocco(stato_->mutex);
        stato_->richiesta = file;
    }
    stato_->cambiato.notify_one();
}
