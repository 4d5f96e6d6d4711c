#pragma once

#include "Disegno.h"

#include <windows.h>

#include <string_view>

// What a screen reader hears for a window of ours through Windows' accessibility interface
// (MSAA): its name and role, the same the Qt build gives over AT-SPI. The window answers
// WM_GETOBJECT with a small IAccessible that gives those two itself and forwards everything
// else (state, place, children, text) to the system's standard object for that window.
namespace Accessibile {

// Names a form's window: the window itself (OBJID_WINDOW) rather than its client area, as the
// title bar, empty by design, would give it no name.
void NominaFinestra(HWND hwnd, const char *nome);
// Names a control's window after its design row (NomeAccessibile), with the role its kind has.
// Lines stay unnamed.
void NominaControllo(HWND hwnd, const VoceDisegno &voce);

// A status bar for MSAA in `finestra`: shown (readers skip hidden objects), sizeless, no tab stop.
HWND CreaStato(HWND finestra);
// Says `testo` politely, repeats too: a UIA notification and a live region change of `stato`.
void Annuncia(HWND finestra, HWND stato, std::string_view testo);

} // namespace Accessibile
