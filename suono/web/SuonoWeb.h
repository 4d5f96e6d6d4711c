#pragma once

#include "ServizioSuono.h"

// The sound service in a browser, over Web Audio: each cue is fetched and decoded once, then
// played from memory on the page's one audio context, cutting the cue before it. A cue that
// cannot be fetched or decoded gives a short beep. The browser lets a page start sound only
// from a user's gesture: the context starts at the first click or key, or at a press on the
// page's start window before the program arrived, and cues asked for before it, or where there
// is no sound device, are silent.
class SuonoWeb : public ServizioSuono {
  public:
    // Sets the page up to start its audio context at every trusted click or key.
    SuonoWeb();
    // `file` is a URL relative to the page, "./suoni/si1.wav".
    void Suona(const std::filesystem::path &file) override;
};
