#include "Riquadro.h"

#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

Riquadro::Riquadro(const QPixmap &immagine, QWidget *padre) : QFrame(padre) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    auto *sfondo = new QLabel(this);
    sfondo->setPixmap(immagine);
    sfondo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    interno_ = sfondo;
}

void Riquadro::paintEvent(QPaintEvent *evento) {
    QFrame::paintEvent(evento);
    // The picture covers the inside, so the focus shows as the border in the highlight colour,
    // by the style's rule for focus frames: once the keyboard has moved the focus.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPainter pittore(this);
        qDrawPlainRect(&pittore, rect(), palette().color(QPalette::Highlight), lineWidth());
    }
}

void Riquadro::resizeEvent(QResizeEvent *evento) {
    QFrame::resizeEvent(evento);
    interno_->setGeometry(contentsRect());
}
