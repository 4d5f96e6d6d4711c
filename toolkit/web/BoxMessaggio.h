#pragma once

#include "Messaggio.h"
#include "Pagina.h"
#include "Piattaforma.h"

#include <memory>
#include <vector>

// A message box as a modal <dialog> of the page: its text and Italian buttons, the first with the
// focus, so Enter answers it; Esc answers the last. Answered, it leaves the page and deletes
// itself before reporting the answer.
class BoxMessaggio final : public Pagina::Ricevente {
  public:
    // Shows the box; `poi` hears the answer.
    static void Apri(const ContenutoBox &contenuto, Messaggio::Seguito poi);

    // Esc, or the dialog cancelled otherwise.
    void Ricevi(Pagina::Evento evento, int codice, int tab) override;

  private:
    explicit BoxMessaggio(Messaggio::Seguito poi);
    void Rispondi(Messaggio::Risposta risposta);

    emscripten::val dialogo_;
    Messaggio::Seguito poi_;
    std::vector<std::unique_ptr<Pagina::Azione>> pulsanti_;
    // The answer of Esc, the last button's.
    Messaggio::Risposta annullata_ = Messaggio::Risposta::Ok;
};
