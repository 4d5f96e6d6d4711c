#include "CasellaTesto.h"

#include "CodiceTasto.h"

#include <QKeyEvent>

namespace {

// Tab and Backtab without Ctrl or Alt move the focus: QWidget::event takes them before
// keyPressEvent ever sees them.
bool SpostaIlFocus(const QKeyEvent &evento) {
    const bool tab = evento.key() == Qt::Key_Tab || evento.key() == Qt::Key_Backtab;
    return tab && !(evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

CasellaTesto::CasellaTesto(std::int16_t indice, QWidget *padre)
    : QLineEdit(padre), indice_(indice) {
    setAlignment(Qt::AlignCenter);
    // QLineEdit holds at most 32767 characters, its own default; the box adds no limit below it.
    setMaxLength(32767);
}

bool CasellaTesto::event(QEvent *evento) {
    if (evento->type() != QEvent::KeyPress || !isEnabled())
        return QLineEdit::event(evento);
    const auto &tasto = static_cast<const QKeyEvent &>(*evento);
    if (!SpostaIlFocus(tasto))
        return QLineEdit::event(evento);
    const auto codice = CodiceTasto(tasto);
    emit TastoGiu(indice_, codice);
    const bool gestito = QLineEdit::event(evento);
    // Once the focus has gone, the release reaches the widget that took it, never this box.
    if (window()->focusWidget() != this)
        emit TastoSu(indice_, codice);
    return gestito;
}

void CasellaTesto::keyPressEvent(QKeyEvent *evento) {
    // A focus-moving key that kept the focus here was already reported by event().
    if (!SpostaIlFocus(*evento))
        emit TastoGiu(indice_, CodiceTasto(*evento));
    QLineEdit::keyPressEvent(evento);
}

void CasellaTesto::keyReleaseEvent(QKeyEvent *evento) {
    // A held key sends a release before every repeated press; only the last one is real.
    if (!evento->isAutoRepeat())
        emit TastoSu(indice_, CodiceTasto(*evento));
    QLineEdit::keyReleaseEvent(evento);
}
