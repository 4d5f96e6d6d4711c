#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The game window as a child who cannot see the screen plays it, with the keyboard alone, over
// any backend: controls by their design names ("BtFuori", "Text1(0)").
struct TastieraGiro {
    // The control with the focus, "" for none.
    std::function<std::string()> fuoco;
    // Types digit `n` into the control with the focus, key down and up.
    std::function<void(int n)> cifra;
    // Presses and lets go Return in the control with the focus.
    std::function<void()> invio;
    // How many of the nine lambs of `nome` ("Image1" inside, "Image2" outside) show.
    std::function<int(const char *nome)> visibili;
};

// Where the focus is after the right answer in `box` of a round of two lambs: the box the answer
// opened, given it by the forms, or at a row's end, where the answer opens none, the button it
// enabled, by the toolkit's rule, never the meadow before it in the tab order.
struct CasoFineRiga {
    const char *cosa;
    const char *box;
    const char *fuoco;
};

inline std::vector<CasoFineRiga> CasiFineRiga() {
    return {
        {"within a row: the box the answer opened", "Text1(0)", "Text2(0)"},
        {"Text2 at a row's end: the move out", "Text2(0)", "BtFuori"},
        {"Text4 at a row's end: the move back in", "Text4(0)", "BtDentro"},
        {"the round's last box: avanti", "Text4(2)", "Command2"},
        {"the turning point: the box the model opened", "Text2(2)", "Text3(0)"},
    };
}

// Plays a round by the keyboard alone: the count in each box with the focus, read off the
// lambs, and Return on each move button with the focus, until the focus is on neither (on
// "avanti" once the round is over). Returns the control with the focus after each box's right
// answer, by the box's name.
inline std::map<std::string, std::string> GiocaDaTastiera(const TastieraGiro &t) {
    std::map<std::string, std::string> dopo;
    for (int passo = 0; passo < 60; ++passo) {
        const std::string fuoco = t.fuoco();
        if (fuoco.starts_with("Text")) {
            const bool perDentro = fuoco.starts_with("Text1") || fuoco.starts_with("Text3");
            t.cifra(t.visibili(perDentro ? "Image1" : "Image2"));
            dopo[fuoco] = t.fuoco();
        } else if (fuoco == "BtFuori" || fuoco == "BtDentro") {
            t.invio();
        } else {
            break;
        }
    }
    return dopo;
}
