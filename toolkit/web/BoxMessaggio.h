#pragma once

#include "Pagina.h"
#include "Piattaforma.h"
#include "TipiMessaggio.h"

#include <memory>
#include <vector>

// A message box as a modal <dialog> of the page: its text and Italian buttons, the first with the
// focus, so Enter answers it; Esc answers the last. Answered, it leaves the page and deletes
// itself before reporting the answer.
class BoxMessaggio final {
  public:
    // Shows the box; `poi` hears the answer.
    static void Apri(const ContenutoBox &contenuto, Messaggio::Seguito poi);

  private:
    explicit BoxMessaggio(Messaggio::Seguito poi);
    void Rispondi(Messaggio::Risposta risposta);

    emscripten::val dialogo_;
    Messaggio::Seguito poi_;
    // The buttons' receivers, and the dialog's for Esc.
    std::vector<std::unique_ptr<Pagina::Azione>> risposte_;
};
