#include "Riquadro.h"

#include <QLabel>

Riquadro::Riquadro(const QPixmap &immagine, QWidget *padre) : QFrame(padre) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    auto *sfondo = new QLabel(this);
    sfondo->setPixmap(immagine);
    sfondo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    interno_ = sfondo;
}

void Riquadro::resizeEvent(QResizeEvent *evento) {
    QFrame::resizeEvent(evento);
    interno_->setGeometry(contentsRect());
}
