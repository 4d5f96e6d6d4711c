#pragma once

#include <vector>

struct VoceControllo;

// A window's keyboard focus over the records of its controls: the tab order, Tab's walk along
// it, and the move on from a control disabled or hidden while it had the focus. Its controls
// report to it, and it calls none of the window's code.
class FuocoFinestra {
  public:
    // `voce` had the focus and was disabled or hidden: once the running handler has returned
    // (now, if none runs), the focus goes on from it.
    void Lasciato(VoceControllo &voce);
    // The program gave the focus to one of the window's controls.
    void Dato();
    // Gives the focus to the control after `da` along the tab order (before it, `indietro`) that
    // can take it, round the ends; from none, to the first (or last) that can.
    void Sposta(const VoceControllo *da, bool indietro) const;
    // The control of the tab order with the focus, or nullptr.
    VoceControllo *ConFuoco() const;

    std::vector<VoceControllo *> ordine; // the tab order
    // The program gave one of the controls the focus.
    bool dato = false;

  private:
    void Avanti();

    VoceControllo *lasciato_ = nullptr;
};
