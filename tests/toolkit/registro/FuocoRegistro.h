#pragma once

#include <string>
#include <vector>

class ControlloRegistro;

// A window's keyboard focus as the recording backend keeps it: the control that has it, if any,
// and the names of those it was given to, oldest first, and every focus given and text set in
// order ("fuoco Text1(0)", "testo Text1(0)"). The window makes its controls with it, so a control
// gives and tells the focus by itself.
struct FuocoRegistro {
    ControlloRegistro *dove = nullptr;
    std::vector<std::string> fuochi;
    std::vector<std::string> cronaca;
};
