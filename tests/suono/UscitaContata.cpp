/*
 * Wraps the output that an opener yields so that calls pass through to it and are then tallied.
 * The tallies live in a state shared by the test's object, the openers it hands out and the
 * wrapped outputs, so the worker's thread can add to them while the test waits or reads under the
 * same mutex.
 */
#include "UscitaContata.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct UscitaContata::Stato {
    mutable std::mutex mutex;
    std::condition_variable cambiato;
    int suonati = 0;
    int campanelli = 0;
    SuonoInSottofondo::Apertura apri;

    // Adds one to `conto`, a member of this state, and wakes whoever waits.
    void Conta(int &conto) {
        {
            const std::lock_guard blocco(mutex);
            ++conto;
        }
        cambiato.notify_all();
    }
};

namespace {

class Contata : public UscitaAudio {
  public:
    Contata(std::unique_ptr<UscitaAudio> uscita, std::shared_ptr<UscitaContata::Stato> stato)
        : uscita_(std::move(uscita)), stato_(std::move(stato)) {}

    bool Suona(const std::filesystem::path &file) override {
        const bool suonato = uscita_->Suona(file);
        // A refused file adds nothing here; the cue counts once the bell is asked for.
        if (suonato)
            stato_->Conta(stato_->suonati);
        return suonato;
    }
    void Campanello() override {
        uscita_->Campanello();
        stato_->Conta(stato_->campanelli);
    }

  private:
    std::unique_ptr<UscitaAudio> uscita_;
    std::shared_ptr<UscitaContata::Stato> stato_;
};

} // namespace

UscitaContata::UscitaContata(SuonoInSottofondo::Apertura apri) : stato_(std::make_shared<Stato>()) {
    stato_->apri = std::move(apri);
}

SuonoInSottofondo::Apertura UscitaContata::Apertura() const {
    // Captures the shared state rather than `this`, which keeps the opener valid after the object
    // is gone.
    return [stato = stato_]() -> std::unique_ptr<UscitaAudio> {
        std::unique_ptr<UscitaAudio> uscita = stato->apri();
        // Wrapping null would hide the failed opening from the caller and crash at the first cue.
        if (!uscita)
            return nullptr;
        return std::make_unique<Contata>(std::move(uscita), stato);
    };
}

bool UscitaContata::AttendiCue(int n) {
    std::unique_lock blocco(stato_->mutex);
    // The sum is tested before sleeping, so cues counted earlier are not missed: one file and one
    // bell satisfy `n` = 2.
    return stato_->cambiato.wait_for(blocco, std::chrono::seconds(30),
                                     [&] { return stato_->suonati + stato_->campanelli >= n; });
}

int UscitaContata::Suonati() const {
    const std::lock_guard blocco(stato_->mutex);
    return stato_->suonati;
}

int UscitaContata::Campanelli() const {
    const std::lock_guard blocco(stato_->mutex);
    return stato_->campanelli;
}
