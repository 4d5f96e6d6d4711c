#pragma once

#include <functional>

// What a message box is made of and what it answers: the program asks for one with these
// (Messaggio.h), and a backend shows it with them.
namespace Messaggio {

enum class Icona { Nessuna, Domanda, Informazione };
enum class Pulsanti { Ok, SiNo };
enum class Risposta { Ok, Si, No };

// What a caller does with the answer.
using Seguito = std::function<void(Risposta)>;

} // namespace Messaggio
