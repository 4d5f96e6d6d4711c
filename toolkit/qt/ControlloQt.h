#pragma once

#include "Disegno.h"
#include "DriverControllo.h"

#include <QCursor>
#include <QFont>

class QWidget;

// A control over Qt: the widget its design row makes, and what its operations need to know.
struct ControlloQt final : DriverControllo {
    // Creates the widget of `voce` in `contenitore`, above those already there, in its font
    // (`fontFinestra` for none of its own), with its name and accessible name; over a button the
    // pointer is `puntatore`. Its events go to `eventi`.
    ControlloQt(const VoceDisegno &voce, QWidget *contenitore, const QFont &fontFinestra,
                const QCursor &puntatore, EventiControllo &eventi);

    // The window's font of the design: the desktop's font in its family, if any, at its size, bold.
    static QFont FontFinestra(const Carattere &carattere);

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

    const Tipo tipo;
    // A label with an accessible name of its own shows a value: its caption is the description.
    const bool valore;
    QWidget *const widget;
};
