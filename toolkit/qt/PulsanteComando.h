#pragma once

#include <QToolButton>

// A command button: Return and Enter press it as the space bar does, down at the key's press and
// clicked at its release, as on the design's platform; a held key presses it once.
class PulsanteComando : public QToolButton {
    Q_OBJECT

  protected:
    bool event(QEvent *evento) override;
};
