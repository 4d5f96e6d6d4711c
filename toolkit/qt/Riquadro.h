#pragma once

#include <QFrame>
#include <QPixmap>

// A picture box: a sunken frame that shows its picture at natural size from the top-left
// corner of its inner area, clipped, and holds other controls in that inner area.
class Riquadro : public QFrame {
    Q_OBJECT

  public:
    Riquadro(const QPixmap &immagine, QWidget *padre);

    // The inner area, inside the border: the container of the controls the box holds.
    QWidget *Interno() const { return interno_; }

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

  private:
    QWidget *interno_;
};
