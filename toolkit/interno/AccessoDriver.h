#pragma once

#include <functional>
#include <vector>

class Controllo;
class DriverControllo;
class DriverFinestra;
class Finestra;

// The toolkit's own door into a window and a control, for its message boxes and a backend's
// tests: the driver behind each, the windows open, and the focus given back after a box.
struct AccessoDriver {
    static DriverFinestra &Di(const Finestra &finestra);
    static DriverControllo &Di(const Controllo &controllo);
    static const std::vector<Finestra *> &Aperte();
    // What gives the focus back, once a message box opened over `finestra` now is answered, to
    // the control that has it now: if the window is still open and the control can take it.
    static std::function<void()> RitornoDelFuoco(const Finestra &finestra);
};
