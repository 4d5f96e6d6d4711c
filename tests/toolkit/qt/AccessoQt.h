#pragma once

#include "AccessoDriver.h"
#include "ControlloQt.h"
#include "Finestra.h"
#include "FinestraQt.h"

// The Qt window that shows a form.
inline FinestraQt &FinestraDi(const Finestra &finestra) {
    return static_cast<FinestraQt &>(AccessoDriver::Di(finestra));
}

// The Qt widget that shows a control of the window, if it is a T.
template <typename T = QWidget>
T *WidgetDi(const Finestra &finestra, const char *nome, int indice = -1) {
    return qobject_cast<T *>(
        static_cast<ControlloQt &>(AccessoDriver::Di(finestra.Trova(nome, indice))).widget);
}
