#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class Piattaforma;

// The program's toolkit: made once at the start of main, before any window.
class Applicazione {
  public:
    // Starts the toolkit, speaking Italian whatever the desktop's language. The program takes
    // no command line, and the toolkit reads none: its own options there change nothing.
    Applicazione();
    ~Applicazione();
    Applicazione(const Applicazione &) = delete;
    Applicazione &operator=(const Applicazione &) = delete;

    // Runs the event loop until the last window closes or Fine; returns the exit status.
    int Esegui();
    // The folder holding the program file, in the file system's own form.
    static std::filesystem::path Cartella();
    // The seed the program's host has already drawn with, if any: a web page draws the colour of
    // the start window it shows before the program arrives, and the program's first draw, seeded
    // with it, gives the same colour. None on a desktop, where the program seeds from the clock.
    static std::optional<std::uint64_t> SemeDato();
    // Ends the program at once: every window goes and no further handler runs.
    static void Fine();

  private:
    std::unique_ptr<Piattaforma> piattaforma_;
};
