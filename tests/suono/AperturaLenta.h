#pragma once

#include "SuonoInSottofondo.h"
#include "UscitaCanberra.h"

#include <memory>

// An output that is slow to open: the opener it hands out waits until the test lets it go on,
// then opens through the given opener; the test can wait until that has returned.
class AperturaLenta {
  public:
    explicit AperturaLenta(SuonoInSottofondo::Apertura apri = UscitaCanberra::Apri,
                           bool libera = false);
    // Lets a waiting opener go on, so no worker is left behind the test.
    ~AperturaLenta();

    // The opener to hand to the service; it may outlive this object.
    SuonoInSottofondo::Apertura Apertura() const;
    void Lascia();
    // Waits until the service has called the opener; false if that took longer than 30 s.
    bool AttendiChiamata();
    // Waits until the opener has returned; false if that took longer than 30 s.
    bool AttendiAperta();
    // Whether the opener, once returned, gave an output.
    bool ConUscita() const;

  private:
    struct Stato;
    std::shared_ptr<Stato> stato_;
};
