#pragma once

#include "Controllo.h"
#include "Disegno.h"

class QWidget;

// A control over Qt: the widget that shows it and what the handle's operations need to know.
struct Controllo::Nativo {
    QWidget *widget;
    Tipo tipo;
    // A label with an accessible name of its own shows a value: its caption is the description.
    bool valore;
};
