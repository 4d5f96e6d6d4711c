#pragma once

#include <string_view>

class Finestra;

// Message boxes: an icon, a set of buttons, and the answer they report.
namespace Messaggio {

enum class Icona { Nessuna, Domanda, Informazione };
enum class Pulsanti { Ok, SiNo };
enum class Risposta { Ok, Si, No };

// Shows a box modal to the whole program, with Italian buttons ("OK", "Sì", "No"), and returns
// the button that closed it. CR LF in the text breaks the line; Enter answers the first button;
// closing the box otherwise reports the last one. Texts are UTF-8.
Risposta MsgBox(Finestra *padre, std::string_view testo, Icona icona, Pulsanti pulsanti,
                std::string_view titolo);

} // namespace Messaggio
