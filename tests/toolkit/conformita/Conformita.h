#pragma once

#include "EstrazioniFinte.h"
#include "Finestra.h"
#include "Messaggio.h"
#include "ModuloColoriSuoni.h"
#include "ServizioSuonoFinto.h"
#include "Tasto.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One thing a user does, which each backend's adapter makes the way its toolkit takes it.
struct Gesto {
    enum Cosa {
        Tab,         // Tab, in the control with the focus
        TabIndietro, // Shift+Tab
        Sfuoca,      // the focus taken off every control of the window
        Giu,         // `tasto` pressed in the control with the focus, entering `carattere`
        Ripeti,      // `tasto`'s press repeated by the keyboard while it is held
        Su,          // `tasto` let go
        Comando,     // the menu command `nome` chosen
        Invio,       // Enter in the open message box
        Esc,         // Esc in the open message box
        Clic,        // a click on the open message box's button `nome`, its caption without '&'
    };
    Gesto(Cosa c, Tasto t = {0}, std::optional<char> car = {}, const char *n = nullptr)
        : cosa(c), tasto(t), carattere(car), nome(n) {}
    Cosa cosa;
    Tasto tasto;
    std::optional<char> carattere;
    const char *nome;
};

// The conformance suite every backend passes: the Tab cases, the key cases, the first focus, the
// focus handed on from a control a handler disables or hides, a message box's answers by Enter,
// Esc and a click, and an announcement. A backend's adapter makes an Applicazione, then for each
// case calls Prepara, makes the gestures in its toolkit, reads what it shows and calls Giudica.
class Conformita {
  public:
    // What the adapter reads off its toolkit once the gestures are made.
    struct Osservato {
        std::string fuoco;                   // the control with the focus by name, "" for none
        std::optional<std::string> annuncio; // the latest announcement, where the backend shows it
    };

    Conformita();
    ~Conformita();
    Conformita(const Conformita &) = delete;
    Conformita &operator=(const Conformita &) = delete;

    // Every case's name, for a test's name: letters, digits and '_' only.
    static std::vector<std::string> Nomi();
    // Makes case `n`'s window, shown, with the focus where the case starts; the gestures to make.
    std::vector<Gesto> Prepara(std::size_t n);
    // What did not hold once the gestures were made, "" when everything did.
    std::string Giudica(const Osservato &osservato) const;
    // The case's window.
    Finestra &Attuale() const { return *finestra_; }
    // The control of a name such as "Text1(2)".
    static Controllo PerNome(const Finestra &finestra, const std::string &nome);

  private:
    // What a case judges by: what the adapter read, and what the case saw through the toolkit.
    using Giudice = std::function<std::string(const Osservato &)>;
    struct Caso {
        std::string nome;
        std::function<Giudice(Conformita &)> prepara; // makes the window, shown
        std::vector<Gesto> gesti;
    };
    static const std::vector<Caso> &Casi();

    EstrazioniFinte estrazioni_;
    ServizioSuonoFinto suono_;
    ModuloColoriSuoni moduli_{estrazioni_.Sorgente(), suono_, "/velmora"};
    std::vector<Messaggio::Risposta> risposte_;
    std::unique_ptr<Finestra> finestra_;
    Giudice giudice_;
};
