#pragma once

#include <QLine>
#include <QWidget>

// A solid line SpessoreLinea pixels wide in the window-text colour, from one point to another of
// its container; it takes no input.
class Linea : public QWidget {
    Q_OBJECT

  public:
    Linea(QLine linea, QWidget *padre);

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    QLine linea_;
};
