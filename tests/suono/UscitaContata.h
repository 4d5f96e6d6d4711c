#pragma once

#include "SuonoInSottofondo.h"

#include <memory>

// Counts what the sound service's worker hands the output, passing every call on to the output
// it wraps: a test can wait until a cue has reached the output, and see whether it played or
// gave way to the bell.
class UscitaContata {
  public:
    explicit UscitaContata(SuonoInSottofondo::Apertura apri);

    // The opener to hand to the service; it may outlive this object.
    SuonoInSottofondo::Apertura Apertura() const;
    // Waits until `n` cues in all have been played or answered with the bell; false after 30 s.
    bool AttendiCue(int n);
    // Files the output played.
    int Suonati() const;
    // Bells asked for instead of a file.
    int Campanelli() const;

    struct Stato;

  private:
    std::shared_ptr<Stato> stato_;
};
