/*
 * Hands Return and Enter to QToolButton as the space bar, press for press and release for release,
 * so its own key handling does the clicking.
 */
#include "PulsanteComando.h"

#include <QKeyEvent>

bool PulsanteComando::event(QEvent *evento) {
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
        auto &tasto = static_cast<QKeyEvent &>(*evento);
        if (tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter) {
            // Keeps the repeat flag, by which the button tells a held key from a new press.
            QKeyEvent spazio(tasto.type(), Qt::Key_Space, tasto.modifiers(), QStringLiteral(" "),
                             tasto.isAutoRepeat());
            const bool fatto = QToolButton::event(&spazio);
            // Qt reads acceptance from the original event: an ignored key must stay ignored to
            // reach the parent widget.
            tasto.setAccepted(spazio.isAccepted());
            return fatto;
        }
    }
    return QToolButton::event(evento);
}
