#pragma once

#include "Disegno.h"
#include "DriverControllo.h"
#include "Gestore.h"
#include "Tasto.h"

#include <cstdint>
#include <functional>

class FuocoFinestra;

// A window's record of one of its controls: its kind, its element index, the backend's control,
// its window's focus and its container, whether it is enabled and shown, and the handlers its
// events run.
struct VoceControllo final : EventiControllo {
    VoceControllo(Tipo tipoVoce, std::int16_t indiceVoce) : tipo(tipoVoce), indice(indiceVoce) {}

    void Clic() override { Gestore::Chiama(clic); }
    void TastoGiu(Tasto tasto) override { Gestore::Chiama(tastoGiu, indice, tasto); }
    void TastoSu(Tasto tasto) override { Gestore::Chiama(tastoSu, indice, tasto); }

    const Tipo tipo;
    const std::int16_t indice;
    DriverControllo *driver = nullptr;
    FuocoFinestra *fuoco = nullptr; // its window's
    // The picture box it lies in, or nullptr for the window's client area.
    const VoceControllo *contenitore = nullptr;
    bool abilitato = true;
    bool visibile = true;
    std::function<void()> clic;
    std::function<void(std::int16_t, Tasto)> tastoGiu;
    std::function<void(std::int16_t, Tasto)> tastoSu;

    // Tab may stop here: a box, button or picture box, enabled, shown, in a shown container.
    bool PrendeFuoco() const {
        const bool fermata =
            tipo == Tipo::Casella || tipo == Tipo::Pulsante || tipo == Tipo::Riquadro;
        return fermata && abilitato && visibile && (!contenitore || contenitore->visibile);
    }
};
