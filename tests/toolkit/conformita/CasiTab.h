#pragma once

#include "Disegno.h"
#include "Finestra.h"

#include <functional>
#include <string>
#include <vector>

// Tab and Shift+Tab in a small window: a box, a label, a button, a picture box holding a box, and
// a last box, in that tab order, walked by the conformance suite on every backend.
inline std::vector<VoceDisegno> DisegnoTab() {
    const auto voce = [](Tipo tipo, const char *nome, int i, int riga, const char *dentro) {
        return VoceDisegno{
            tipo,         nome,   i,      120, 120 + 600 * riga, 900, 500, "", CarattereFinestra,
            std::nullopt, dentro, nullptr};
    };
    return {voce(Tipo::Casella, "Text1", 0, 0, nullptr),
            voce(Tipo::Etichetta, "Label1", -1, 1, nullptr),
            voce(Tipo::Pulsante, "BtFuori", -1, 2, nullptr),
            VoceDisegno{Tipo::Riquadro, "Picture1", -1, 1200, 120, 1500, 1500, "",
                        CarattereFinestra, Immagine::PratoRecinto, nullptr, nullptr},
            voce(Tipo::Casella, "Text1", 1, 0, "Picture1"),
            voce(Tipo::Casella, "Text1", 2, 3, nullptr)};
}

inline std::vector<std::string> OrdineTab() {
    return {"Text1(0)", "Label1", "BtFuori", "Picture1", "Text1(1)", "Text1(2)"};
}

struct CasoTab {
    const char *cosa;
    std::function<void(Finestra &)> prepara; // after the window is first shown
    const char *da;                          // nullptr: the focus on none of the controls
    bool indietro;
    const char *atteso;
};

// Tab stops only at a box, button or picture box that is enabled and shown, in a shown picture
// box, and goes round the order's ends.
inline std::vector<CasoTab> CasiTab() {
    return {
        {"on, past a label", {}, "Text1(0)", false, "BtFuori"},
        {"into a picture box, then into what it holds", {}, "Picture1", false, "Text1(1)"},
        {"back round the start", {}, "Text1(0)", true, "Text1(2)"},
        {"on round the end", {}, "Text1(2)", false, "Text1(0)"},
        {"past a disabled button", [](Finestra &f) { f.Trova("BtFuori").Abilita(false); },
         "Text1(0)", false, "Picture1"},
        {"past a hidden picture box and the box it holds",
         [](Finestra &f) { f.Trova("Picture1").Mostra(false); }, "BtFuori", false, "Text1(2)"},
        {"back past a hidden box", [](Finestra &f) { f.Trova("Text1", 1).Mostra(false); },
         "Text1(2)", true, "Picture1"},
        {"from none: the first", {}, nullptr, false, "Text1(0)"},
        {"from none, back: the last", {}, nullptr, true, "Text1(2)"},
    };
}
