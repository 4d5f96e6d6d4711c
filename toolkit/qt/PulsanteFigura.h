#pragma once

#include "PulsanteComando.h"

// A command button showing only its icon, at the icon size and centred on the face: a picture
// larger than the face loses its edges, and is never scaled down to fit.
class PulsanteFigura : public PulsanteComando {
    Q_OBJECT

  protected:
    void paintEvent(QPaintEvent *evento) override;
};
