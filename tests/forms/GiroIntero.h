#pragma once

#include "NomiSuoni.h"

#include <functional>
#include <string>
#include <vector>

// The game window as a round's player drives and reads it, over any backend: controls by their
// design names ("BtFuori", "Text1(0)").
struct TavoloGiro {
    std::function<bool(const std::string &)> abilitato;
    std::function<bool(const std::string &)> visibile;
    std::function<std::string(const std::string &)> testo;
    std::function<void(const std::string &)> clicca;
    // The control with the focus, "" for none.
    std::function<std::string()> fuoco;
    // Types digit `n` into the control with the focus, key down and up.
    std::function<void(int n)> cifra;
    // How many of the nine lambs of `nome` ("Image1" inside, "Image2" outside) show.
    std::function<int(const char *nome)> visibili;
    // The file name of the latest cue started, "" for none.
    std::function<std::string()> ultimoCue;
    // The latest announcement to screen readers, where the backend records them; else empty.
    std::function<std::string()> ultimoAnnuncio;
};

// Plays a round to its end as a child does: a button that moves a lamb is pressed while it is
// enabled, and each open box is answered with the count it asks for, read off the lambs; the
// first answer is typed wrong first. After each answer it checks the counts, the face, the cue,
// the announcement and the box closed with its answer. Returns what did not hold, with the right
// answers given in `giuste`.
inline std::vector<std::string> GiocaUnGiro(const TavoloGiro &t, int &giuste) {
    std::vector<std::string> sbagli;
    const auto verifica = [&sbagli](bool vero, const std::string &cosa) {
        if (!vero)
            sbagli.push_back(cosa);
        return vero;
    };
    const auto volti = [&t] {
        return std::string(t.visibile("ComandoIconaSi") ? "si" : "") +
               (t.visibile("ComandoIconaNo") ? "no" : "");
    };
    giuste = 0;
    bool sbagliata = false;
    for (int passo = 0; passo < 40 && !t.abilitato("Command2"); ++passo) {
        if (t.abilitato("BtFuori") || t.abilitato("BtDentro")) {
            t.clicca(t.abilitato("BtFuori") ? "BtFuori" : "BtDentro");
            continue;
        }
        const std::string box = t.fuoco();
        if (!verifica(box.starts_with("Text") && t.abilitato(box),
                      "no open box has the focus, but '" + box + "'"))
            return sbagli;
        const bool perDentro = box.starts_with("Text1") || box.starts_with("Text3");
        const int risposta = t.visibili(perDentro ? "Image1" : "Image2");
        if (!sbagliata) {
            sbagliata = true;
            t.cifra((risposta + 1) % 10);
            verifica(t.fuoco() == box, "a wrong answer took the focus from " + box);
            verifica(t.testo(box) == std::to_string((risposta + 1) % 10),
                     box + " holds '" + t.testo(box) + "' after a wrong answer");
            verifica(t.testo("EtichettaErrati") == " 1",
                     "Errati shows '" + t.testo("EtichettaErrati") + "' after a wrong answer");
            verifica(t.ultimoCue() == NomiSuoni.back(),
                     "a wrong answer played '" + t.ultimoCue() + "'");
            verifica(volti() == "no", "a wrong answer shows the faces '" + volti() + "'");
        }
        t.cifra(risposta);
        ++giuste;
        const std::string esatti = ' ' + std::to_string(giuste);
        verifica(t.testo("EtichettaEsatti") == esatti,
                 "Esatti shows '" + t.testo("EtichettaEsatti") + "', not '" + esatti + "'");
        verifica(t.ultimoCue().starts_with("si"), "a right answer played '" + t.ultimoCue() + "'");
        verifica(volti() == "si", "a right answer shows the faces '" + volti() + "'");
        if (t.ultimoAnnuncio) {
            const std::string atteso = "Giusto. Esatti " + std::to_string(giuste) + ", errati 1.";
            verifica(t.ultimoAnnuncio() == atteso, "announced '" + t.ultimoAnnuncio() + "'");
        }
        verifica(!t.abilitato(box), box + " is still open after its right answer");
        verifica(t.testo(box) == std::to_string(risposta),
                 box + " holds '" + t.testo(box) + "' after its right answer");
    }
    verifica(t.abilitato("Command2"), "'avanti' is not enabled after 40 steps");
    return sbagli;
}
