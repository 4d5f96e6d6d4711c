#pragma once

#include "Piattaforma.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A toolkit that only records, for the forms' tests: windows that remember what they are told,
// message boxes answered from a script, and a programming error thrown as ErroreDisegno.
class PiattaformaRegistro final : public Piattaforma {
  public:
    struct ErroreDisegno : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct Box {
        std::string testo, titolo;
        Messaggio::Icona icona;
        std::vector<std::string> pulsanti;       // their captions, left to right
        std::vector<Messaggio::Risposta> valori; // the answers they give, in the same order
    };

    // No event loop to run: the test gives the events itself, and Consegna stands for the loop.
    int Esegui() override { return 0; }
    std::filesystem::path Cartella() override { return "/velmora"; }
    std::unique_ptr<DriverFinestra> CreaFinestra(const DisegnoFinestra &disegno,
                                                 EventiFinestra &eventi) override;
    // Records the box, takes the focus from the window below and answers with the next scripted
    // answer; with none left, the first button. With `rinvia`, keeps the answer back for
    // Rispondi, as a web page's box answers after the handler that opened it has returned.
    void MsgBox(DriverFinestra *padre, const ContenutoBox &box, Messaggio::Seguito poi) override;
    void Fine() override { fine = true; }
    [[noreturn]] void ErroreFatale(std::string_view cosa) override;

    // The one the Applicazione set up.
    static PiattaformaRegistro &Di();
    // What the event loop does once a handler has returned: the windows closed meanwhile go.
    static void Consegna();
    // Answers the box kept back.
    void Rispondi(Messaggio::Risposta risposta) { std::exchange(inAttesa, {})(risposta); }

    std::vector<Box> boxes;
    std::deque<Messaggio::Risposta> risposte;
    bool rinvia = false;
    Messaggio::Seguito inAttesa;
    // Applicazione::Fine was called.
    bool fine = false;
};
