#pragma once

#include "ControlloRegistro.h"
#include "DriverFinestra.h"

#include <memory>
#include <string>
#include <vector>

// A window that only records what it is told, for the forms' tests: its design, colour, menu,
// controls, which of them has the focus and what it announced.
class FinestraRegistro final : public DriverFinestra {
  public:
    FinestraRegistro(const DisegnoFinestra &disegno, EventiFinestra &eventi);

    DriverControllo &CreaControllo(const VoceDisegno &voce, DriverControllo *contenitore,
                                   EventiControllo &eventi) override;
    void ImpostaColore(Colore colore) override { colore_ = colore; }
    void AggiungiComando(const char *nome, const char *caption, std::size_t numero) override;
    void Caricata() override {}
    void Mostra() override { visibile_ = true; }
    void Chiudi() override { chiusa_ = true; }
    void Annuncia(std::string_view testo) override { annunci_.emplace_back(testo); }

    // Chooses the menu command of that name, as the user does.
    void Scegli(const std::string &nome);
    // The control of that name ("Text1(3)"); the test fails where there is none.
    ControlloRegistro &Controllo(const std::string &nome) const;
    // The control with the focus, or nullptr.
    ControlloRegistro *Fuoco() const { return fuoco_.dove; }
    // Gives the focus to `controllo`, or to none of the controls.
    void DaiFuoco(ControlloRegistro *controllo);
    // A message box over the window takes the focus from its controls, as a real toolkit's
    // does, and gives it back to none of them when it closes; not a move the program made.
    void CopertaDaUnBox() { fuoco_.dove = nullptr; }
    // Tab, or Shift+Tab (`indietro`), as a keyboard gives it: the control with the focus reports
    // the key-down, the toolkit moves the focus, and the release reaches the control that has it.
    void Tab(bool indietro);
    // The controls the focus was given to, by name, oldest first.
    const std::vector<std::string> &Fuochi() const { return fuoco_.fuochi; }
    // Every focus given and text set, in order: "fuoco Text1(0)", "testo Text1(0)".
    const std::vector<std::string> &Cronaca() const { return fuoco_.cronaca; }
    // Reports the window gone if it was closed: as the event loop does once a handler returns.
    void Consegna();

    struct Comando {
        std::string nome, caption;
    };
    const std::vector<Comando> &Comandi() const { return comandi_; }
    // Every control, in the order the design created them.
    const std::vector<std::unique_ptr<ControlloRegistro>> &Controlli() const { return controlli_; }
    std::optional<Colore> ColoreSfondo() const { return colore_; }
    bool Visibile() const { return visibile_; }
    bool Chiusa() const { return chiusa_; }
    // What screen readers were told, oldest first.
    const std::vector<std::string> &Annunci() const { return annunci_; }

    const DisegnoFinestra disegno;

  private:
    EventiFinestra &eventi_;
    std::vector<std::unique_ptr<ControlloRegistro>> controlli_;
    std::vector<Comando> comandi_;
    std::vector<std::string> annunci_;
    std::optional<Colore> colore_;
    FuocoRegistro fuoco_;
    bool visibile_ = false;
    bool chiusa_ = false;
};
