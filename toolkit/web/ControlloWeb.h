#pragma once

#include "Disegno.h"
#include "DriverControllo.h"
#include "Pagina.h"

#include <string>

// A control as an element of the page: label <div>, text box <input>, button <button> with its
// picture and caption inside, picture <img>, picture box <div> holding its controls, line <div>.
class ControlloWeb final : public DriverControllo, public Pagina::Ricevente {
  public:
    // The control of design row `voce` in `contenitore`'s element, above those already there;
    // over a button the pointer is the CSS `puntatore`.
    ControlloWeb(const VoceDisegno &voce, emscripten::val &contenitore,
                 const std::string &puntatore, EventiControllo &eventi);

    void ImpostaTesto(std::string_view testo) override;
    std::string Testo() const override;
    void Abilita(bool abilitato) override;
    void Mostra(bool visibile) override;
    void DaiFuoco() override;
    void AdattaAlTesto() override;
    void ImpostaColore(Colore colore) override;
    void Ricevi(Pagina::Evento evento, int codice, int tab) override;

    bool HaFuoco() const override;

    // The control's element; a picture box holds its controls in it.
    emscripten::val elemento;

  private:
    const Tipo tipo_;
    EventiControllo &eventi_;
    // The element holding the text: the label, the box, a button's caption.
    emscripten::val testo_;
};
