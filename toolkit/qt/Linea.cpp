/*
 * Shows a straight line as a widget sized to the rectangle the line covers.
 */
#include "Linea.h"

#include "Disegno.h"

#include <QPainter>

Linea::Linea(QLine linea, QWidget *padre) : QWidget(padre), linea_(linea) {
    const RettangoloPixel r =
        CoperturaLinea(linea.x1(), linea.y1(), linea.x2(), linea.y2(), SpessoreLinea);
    setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linea::paintEvent(QPaintEvent *) {
    QPainter pittore(this);
    pittore.setPen(
        QPen(palette().color(QPalette::WindowText), SpessoreLinea, Qt::SolidLine, Qt::FlatCap));
    // The line is kept in the container's coordinates: with the widget at (10, 20), point (12, 21)
    // is drawn at (2, 1).
    pittore.drawLine(linea_.translated(-pos()));
}
