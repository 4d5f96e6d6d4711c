#pragma once

#include "Piattaforma.h"

// The toolkit over the page's DOM: windows as sections of the page, message boxes as modal
// dialogs, a programming error on the console and the program aborted.
class PiattaformaWeb final : public Piattaforma {
  public:
    // Hands the page back to the browser without unwinding main, whose locals the windows use:
    // the runtime stays for the page's events, and the windows with it.
    [[noreturn]] int Esegui() override;
    // The cues are fetched relative to the page.
    std::filesystem::path Cartella() override { return "."; }
    // The page's `velmoraSeme`, the seed's decimal digits; none if the page gave no such number.
    std::optional<std::uint64_t> SemeDato() override;
    std::unique_ptr<DriverFinestra> CreaFinestra(const DisegnoFinestra &disegno,
                                                 EventiFinestra &eventi) override;
    void MsgBox(DriverFinestra *padre, const ContenutoBox &box, Messaggio::Seguito poi) override;
    // Every window leaves the page for a short text saying the game is over.
    void Fine() override;
    [[noreturn]] void ErroreFatale(std::string_view cosa) override;
};
