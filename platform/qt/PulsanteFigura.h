#pragma once

#include <QToolButton>

// A command button showing only a picture, at its natural size and centred on the face: a
// picture larger than the face loses its edges, and is never scaled down to fit.
class PulsanteFigura : public QToolButton {
    Q_OBJECT

  public:
    explicit PulsanteFigura(const QPixmap &figura);

  protected:
    void paintEvent(QPaintEvent *evento) override;
};
