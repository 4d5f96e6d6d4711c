#pragma once

#include "DriverFinestra.h"
#include "TipiMessaggio.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct DisegnoFinestra;

// A message box as the toolkit hands it to a backend: its text with lines broken by "\n", and its
// buttons left to right with their Italian captions, an & before a caption's access key. Enter
// answers the first button; closing the box otherwise, the last.
struct ContenutoBox {
    struct Pulsante {
        std::string_view dicitura;
        Messaggio::Risposta risposta;
    };
    std::string testo;
    std::string_view titolo;
    Messaggio::Icona icona;
    std::span<const Pulsante> pulsanti;

    // The answer of the first button `scelto` says was pressed; with none, the last button's.
    template <typename F> Messaggio::Risposta Risposta(F scelto) const {
        for (const Pulsante &pulsante : pulsanti)
            if (scelto(pulsante.risposta))
                return pulsante.risposta;
        return pulsanti.back().risposta;
    }
};

// A backend's toolkit: its event loop, windows, message boxes and fatal errors. The Applicazione
// makes it and keeps it for its life.
class Piattaforma {
  public:
    // Starts the backend's toolkit: each backend defines this once.
    static std::unique_ptr<Piattaforma> Crea();
    // The one in use; set while an Applicazione lives.
    static Piattaforma &Attiva();
    static void Imposta(Piattaforma *piattaforma);
    virtual ~Piattaforma() = default;

    // Runs the event loop until the last window closes or Fine; returns the exit status. A
    // backend that cannot wait hands the program back to its host and never returns.
    virtual int Esegui() = 0;
    // The folder holding the program file, in the file system's own form.
    virtual std::filesystem::path Cartella() = 0;
    // The seed its host has already drawn with, for the program's generator to draw the same;
    // none where the host draws nothing before the program, as on a desktop.
    virtual std::optional<std::uint64_t> SemeDato() { return std::nullopt; }

    virtual std::unique_ptr<DriverFinestra> CreaFinestra(const DisegnoFinestra &disegno,
                                                         EventiFinestra &eventi) = 0;
    // Shows the box and calls `poi` once with its answer, before returning if the toolkit's boxes
    // wait, else when the box is answered.
    virtual void MsgBox(DriverFinestra *padre, const ContenutoBox &box, Messaggio::Seguito poi) = 0;
    // Ends the event loop at once; every window goes with it.
    virtual void Fine() = 0;
    // Reports a programming error and ends the program, as the platform's own fatal errors do.
    [[noreturn]] virtual void ErroreFatale(std::string_view cosa) = 0;
};
