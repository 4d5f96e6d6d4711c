#pragma once

#include <string_view>

class Finestra;

// Message boxes: styles (icon plus buttons) and the answers they report.
namespace Messaggio {

constexpr int SoloOk = 0;
constexpr int SiNo = 4;
constexpr int Domanda = 32;
constexpr int Informazione = 64;

constexpr int Ok = 1;
constexpr int Si = 6;
constexpr int No = 7;

// Shows a box modal to the whole program, with Italian buttons ("OK", "Sì", "No"), and returns
// the button that closed it. CR LF in the text breaks the line; Enter answers the first button;
// closing the box otherwise reports the last one. Texts are UTF-8.
int MsgBox(Finestra *padre, std::string_view testo, int stile, std::string_view titolo);

} // namespace Messaggio
