#pragma once

#include "Controllo.h"
#include "Disegno.h"
#include "DriverControllo.h"
#include "Gestore.h"

#include <cstdint>
#include <functional>

// A window's record of one of its controls: its kind, its element index, the backend's control
// and the handlers its events run.
struct Controllo::Voce final : EventiControllo {
    Voce(Tipo tipoVoce, std::int16_t indiceVoce) : tipo(tipoVoce), indice(indiceVoce) {}

    void Clic() override { Gestore::Chiama(clic); }
    void TastoGiu(Tasto tasto) override { Gestore::Chiama(tastoGiu, indice, tasto); }
    void TastoSu(Tasto tasto) override { Gestore::Chiama(tastoSu, indice, tasto); }

    const Tipo tipo;
    const std::int16_t indice;
    DriverControllo *driver = nullptr;
    std::function<void()> clic;
    std::function<void(std::int16_t, Tasto)> tastoGiu;
    std::function<void(std::int16_t, Tasto)> tastoSu;
};
