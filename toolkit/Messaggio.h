#pragma once

#include "TipiMessaggio.h"

#include <string_view>

class Finestra;

// Message boxes: an icon, a set of buttons, and the answer they report.
namespace Messaggio {

// Shows a box modal to the whole program, with Italian buttons ("OK", "Sì", "No"), and hands the
// button that closed it to `poi`, if given, unless the program is ending by then. A toolkit whose
// boxes wait calls `poi` before MsgBox returns; a web page, which cannot wait, calls it later,
// from the button's click. Answered, it gives the focus back to the control of `padre` that had it
// as the box opened. CR LF in the text breaks the line; Enter answers the first button; closing
// the box otherwise reports the last one. Texts are UTF-8.
void MsgBox(Finestra *padre, std::string_view testo, Icona icona, Pulsanti pulsanti,
            std::string_view titolo, Seguito poi = {});

} // namespace Messaggio
