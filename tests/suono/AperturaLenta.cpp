/*
 * Puts a gate in front of a wrapped opener. The calling thread raises chiamata, sleeps until
 * lasciata is set, runs the opener and raises aperta, while the test sets lasciata through Lascia
 * and waits on the other two flags. One condition variable serves both directions, so waits carry
 * a predicate and wake-ups go to all. No flag is cleared again, so once released the gate lets
 * later calls straight through.
 */
#include "AperturaLenta.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct AperturaLenta::Stato {
    std::mutex mutex;
    std::condition_variable cambiato;
    bool chiamata = false;
    bool lasciata = false;
    bool aperta = false;
    bool conUscita = false;
    SuonoInSottofondo::Apertura apri;
};

AperturaLenta::AperturaLenta(SuonoInSottofondo::Apertura apri, bool libera)
    : stato_(std::make_shared<Stato>()) {
    stato_->apri = std::move(apri);
    stato_->lasciata = libera;
}

AperturaLenta::~AperturaLenta() {
    Lascia();
}

SuonoInSottofondo::Apertura AperturaLenta::Apertura() const {
    // The lambda holds the shared state, not this, which keeps the mutex and flags alive for a
    // late call.
    return [stato = stato_] {
        {
            std::unique_lock blocco(stato->mutex);
            stato->chiamata = true;
            stato->cambiato.notify_all();
            stato->cambiato.wait(blocco, [&] { return stato->lasciata; });
        }
        // Runs without the mutex, so a slow opener does not block Lascia or ConUscita.
        std::unique_ptr<UscitaAudio> uscita = stato->apri();
        {
            const std::lock_guard blocco(stato->mutex);
            stato->aperta = true;
            stato->conUscita = uscita != nullptr;
        }
        stato->cambiato.notify_all();
        return uscita;
    };
}

void AperturaLenta::Lascia() {
    {
        const std::lock_guard blocco(stato_->mutex);
        stato_->lasciata = true;
    }
    stato_->cambiato.notify_all();
}

bool AperturaLenta::AttendiChiamata() {
    std::unique_lock blocco(stato_->mutex);
    return stato_->cambiato.wait_for(blocco, std::chrono::seconds(30),
                                     [&] { return stato_->chiamata; });
}

bool AperturaLenta::AttendiAperta() {
    std::unique_lock blocco(stato_->mutex);
    return stato_->cambiato.wait_for(blocco, std::chrono::seconds(30),
                                     [&] { return stato_->aperta; });
}

bool AperturaLenta::ConUscita() const {
    const std::lock_guard blocco(stato_->mutex);
    return stato_->conUscita;
}
