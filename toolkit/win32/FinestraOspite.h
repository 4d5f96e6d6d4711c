#pragma once

#include "RisorseDpi.h"

#include <windows.h>

// The window a control lies in, as the control sees it.
class FinestraOspite {
  public:
    virtual HWND Hwnd() const = 0;
    virtual RisorseDpi &Risorse() = 0;
    // Messages every container (the window, a picture box) handles alike; false if not one.
    virtual bool MessaggioContenitore(HWND contenitore, UINT messaggio, WPARAM w, LPARAM l,
                                      LRESULT &esito) = 0;

  protected:
    ~FinestraOspite() = default;
};
