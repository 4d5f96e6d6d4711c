#pragma once

#include "SuonoSdl.h"

#include <memory>

// A device that is slow to open: the opener it hands out waits until the test lets it go on,
// then opens through the given opener; the test can wait until that has returned.
class AperturaLenta {
  public:
    explicit AperturaLenta(SuonoSdl::Apertura apri = SuonoSdl::ApriDispositivo,
                           bool libera = false);
    // Lets a waiting opener go on, so no worker is left behind the test.
    ~AperturaLenta();

    // The opener to hand to the service; it may outlive this object.
    SuonoSdl::Apertura Apertura() const;
    void Lascia();
    // Waits until the opener has returned; false if that took longer than 30 s.
    bool AttendiAperta();

  private:
    struct Stato;
    std::shared_ptr<Stato> stato_;
};
