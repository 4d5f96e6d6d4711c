#pragma once

#include "Disegno.h"
#include "DriverControllo.h"

class QWidget;

// A control over Qt: the widget that shows it, and what its operations need to know.
struct ControlloQt final : DriverControllo {
    ControlloQt(QWidget *w, Tipo t, bool v) : widget(w), tipo(t), valore(v) {}

    void ImpostaTesto(std::string_view testo) override;
    std::string Testo() const override;
    void Abilita(bool abilitato) override;
    void Mostra(bool visibile) override;
    void DaiFuoco() override;
    void DaiFuocoDaTastiera() override;
    bool HaFuoco() const override;
    void AdattaAlTesto() override;
    void ImpostaColore(Colore colore) override;

    // Set while a control is disabled or hidden: Qt would move the focus on at once, through
    // its window's focusNextPrevChild, and the toolkit moves it once the handler has returned.
    static inline bool fuocoFermo = false;

    QWidget *const widget;
    const Tipo tipo;
    // A label with an accessible name of its own shows a value: its caption is the description.
    const bool valore;
};
