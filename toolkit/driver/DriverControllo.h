#pragma once

#include <string>
#include <string_view>

struct Colore;
struct Tasto;

// What a control's events reach: the handlers the toolkit keeps for it.
struct EventiControllo {
    virtual void Clic() = 0;
    virtual void TastoGiu(Tasto tasto) = 0;
    virtual void TastoSu(Tasto tasto) = 0;

  protected:
    ~EventiControllo() = default;
};

// One control as a backend shows it. The toolkit calls each operation only for the kinds that
// have it: texts for labels, boxes and buttons, AdattaAlTesto for labels, a face colour for
// buttons. Disabling or hiding the control that has the focus moves it nowhere: the toolkit
// moves it on (DaiFuocoDaTastiera on the next one) once the running handler has returned.
class DriverControllo {
  public:
    virtual ~DriverControllo() = default;
    virtual void ImpostaTesto(std::string_view testo) = 0;
    virtual std::string Testo() const = 0;
    virtual void Abilita(bool abilitato) = 0;
    virtual void Mostra(bool visibile) = 0;
    virtual void DaiFuoco() = 0;
    // Gives the focus as Tab gives it, where the toolkit tells the two apart (the focus shown, a
    // box's text selected).
    virtual void DaiFuocoDaTastiera() { DaiFuoco(); }
    // Has the keyboard focus of its window.
    virtual bool HaFuoco() const = 0;
    virtual void AdattaAlTesto() = 0;
    virtual void ImpostaColore(Colore colore) = 0;
};
