#include "Linea.h"

#include "Disegno.h"

#include <QPainter>

Linea::Linea(QLine linea, QWidget *padre) : QWidget(padre), linea_(linea) {
    // The widget covers the line's bounding box, widened by half the pen on every side.
    const QRect box = QRect(linea.p1(), linea.p2()).normalized();
    setGeometry(
        box.adjusted(-SpessoreLinea / 2, -SpessoreLinea / 2, SpessoreLinea / 2, SpessoreLinea / 2));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linea::paintEvent(QPaintEvent *) {
    QPainter pittore(this);
    pittore.setPen(
        QPen(palette().color(QPalette::WindowText), SpessoreLinea, Qt::SolidLine, Qt::FlatCap));
    pittore.drawLine(linea_.translated(-pos()));
}
