#pragma once

#include <vector>

class Controllo;
class DriverControllo;
class DriverFinestra;
class Finestra;

// For a backend's own tests: the driver behind a window or a control, and the windows open.
struct AccessoDriver {
    static DriverFinestra &Di(const Finestra &finestra);
    static DriverControllo &Di(const Controllo &controllo);
    static const std::vector<Finestra *> &Aperte();
};
