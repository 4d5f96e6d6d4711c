#pragma once

#include "ControlloWeb.h"
#include "DriverFinestra.h"

#include <memory>
#include <vector>

// A form's window as a <section> of the page: its menu bar, then its client area holding the
// controls. It is in the page, unseen, from its creation, so labels can be measured; shown, it
// hands the keyboard's Tab to the toolkit. Closed, it leaves the page at once and reports
// so from a later task of the page's event loop.
class FinestraWeb final : public DriverFinestra, public Pagina::Ricevente {
  public:
    FinestraWeb(const DisegnoFinestra &disegno, EventiFinestra &eventi);
    ~FinestraWeb() override;

    DriverControllo &CreaControllo(const VoceDisegno &voce, DriverControllo *contenitore,
                                   EventiControllo &eventi) override;
    void ImpostaColore(Colore colore) override;
    void AggiungiComando(const char *nome, const char *caption, std::size_t numero) override;
    void Caricata() override {}
    void Mostra() override;
    void Chiudi() override;
    void Annuncia(std::string_view testo) override { Pagina::Annuncia(testo); }
    // Tab, from any of its controls or none.
    void Ricevi(Pagina::Evento, int, int tab) override { eventi_.Tab(tab < 0); }

  private:
    EventiFinestra &eventi_;
    const DisegnoFinestra disegno_;
    const std::string puntatore_;
    emscripten::val sezione_;
    emscripten::val menu_;
    emscripten::val area_;
    std::vector<std::unique_ptr<ControlloWeb>> controlli_;
    std::vector<std::unique_ptr<Pagina::Azione>> comandi_; // the menu bar's buttons
    bool chiusa_ = false;
};
