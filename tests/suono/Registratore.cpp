#include "Registratore.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

Registratore::Registratore() {
    const pa_sample_spec formato{PA_SAMPLE_S16NE, 44100, 1};
    pa_buffer_attr attributi;
    std::memset(&attributi, 0xff, sizeof attributi);
    attributi.fragsize = 128;
    int errore = 0;
    // The default monitor, not the sink's by name: only that one delivers silence too, so the
    // recording is continuous.
    flusso_ = pa_simple_new(nullptr, "velmora-test", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                            "registrazione", &formato, nullptr, &attributi, &errore);
    if (!flusso_)
        throw std::runtime_error(std::string("no sound server to record: ") + pa_strerror(errore));
    lettore_ = std::thread(&Registratore::Leggi, this);
    if (!AttendiAltri(1024))
        throw std::runtime_error("the sound server's monitor delivers nothing");
}

Registratore::~Registratore() {
    {
        const std::lock_guard blocco(mutex_);
        fine_ = true;
    }
    // The monitor delivers a block every few milliseconds, so the reader sees the end soon.
    lettore_.join();
    pa_simple_free(flusso_);
}

void Registratore::Leggi() {
    std::int16_t blocco[64];
    for (;;) {
        const bool letto = pa_simple_read(flusso_, blocco, sizeof blocco, nullptr) == 0;
        bool avvisa = false;
        {
            const std::lock_guard guardia(mutex_);
            if (letto)
                campioni_.insert(campioni_.end(), blocco, blocco + 64);
            else
                guasto_ = true;
            if (fine_ || guasto_)
                break;
            // Waiters look again every 23 ms of sound, not after each 1.5 ms block.
            avvisa = campioni_.size() % 1024 == 0;
        }
        if (avvisa)
            cambiato_.notify_all();
    }
    cambiato_.notify_all();
}

bool Registratore::AttendiChe(const std::function<bool(const Campioni &)> &condizione) {
    std::unique_lock blocco(mutex_);
    return cambiato_.wait_for(blocco, std::chrono::seconds(30), [&] {
        return guasto_ || condizione(campioni_);
    }) && !guasto_;
}

bool Registratore::AttendiAltri(std::size_t quanti) {
    std::size_t obiettivo = 0;
    {
        const std::lock_guard blocco(mutex_);
        obiettivo = campioni_.size() + quanti;
    }
    return AttendiChe([obiettivo](const Campioni &c) { return c.size() >= obiettivo; });
}

Registratore::Campioni Registratore::Registrati() const {
    const std::lock_guard blocco(mutex_);
    return campioni_;
}
