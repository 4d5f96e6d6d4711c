/*
 * Implements the toolkit's control operations over one Qt widget. The text calls pick their cast
 * by the kind fixed at construction; the others work on the plain widget. Enabling and showing
 * raise a flag shared by all controls, which the window checks when Qt asks it to move the focus.
 */
#include "ControlloQt.h"

#include "CasellaTesto.h"
#include "Colore.h"

#include <QLabel>
#include <QToolButton>

#include <algorithm>

void ControlloQt::ImpostaTesto(std::string_view testo) {
    const QString nuovo = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    if (tipo == Tipo::Etichetta) {
        auto *etichetta = static_cast<QLabel *>(widget);
        etichetta->setText(nuovo);
        if (valore)
            etichetta->setAccessibleDescription(nuovo);
    } else if (tipo == Tipo::Casella) {
        static_cast<CasellaTesto *>(widget)->setText(nuovo);
    } else {
        static_cast<QToolButton *>(widget)->setText(nuovo);
    }
}

// Expects a label, a box or a button: what is neither of the first two is cast to a button
// unchecked.
std::string ControlloQt::Testo() const {
    if (tipo == Tipo::Etichetta)
        return static_cast<const QLabel *>(widget)->text().toStdString();
    if (tipo == Tipo::Casella)
        return static_cast<const CasellaTesto *>(widget)->text().toStdString();
    return static_cast<const QToolButton *>(widget)->text().toStdString();
}

void ControlloQt::Abilita(bool abilitato) {
    // Qt moves the focus inside setEnabled, so the flag must be up before the call and down right
    // after it, or later Tab keys would be ignored.
    fuocoFermo = true;
    widget->setEnabled(abilitato);
    fuocoFermo = false;
}

void ControlloQt::Mostra(bool visibile) {
    fuocoFermo = true;
    widget->setVisible(visibile);
    fuocoFermo = false;
}

void ControlloQt::DaiFuoco() {
    widget->setFocus();
}

void ControlloQt::DaiFuocoDaTastiera() {
    // Within a Tab key's event Qt then shows the focus; a box reached so selects its text. Tab
    // back to the one control that has the focus changes nothing Qt sees: the focus shows all
    // the same.
    if (widget->hasFocus()) {
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        widget->update();
    }
    widget->setFocus(Qt::TabFocusReason);
}

bool ControlloQt::HaFuoco() const {
    // Asks the window rather than hasFocus, so the answer holds while another window is active.
    return widget->window()->focusWidget() == widget;
}

void ControlloQt::AdattaAlTesto() {
    widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
}

void ControlloQt::ImpostaColore(Colore colore) {
    QPalette faccia = widget->palette();
    faccia.setColor(QPalette::Button, QColor(colore.rosso, colore.verde, colore.blu));
    widget->setPalette(faccia);
}
