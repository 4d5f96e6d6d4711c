#pragma once

#include "Immagini.h"

#include <algorithm>
#include <optional>
#include <string>

// The kinds of control a window is designed with.
enum class Tipo { Etichetta, Casella, Pulsante, Immagine, Riquadro, Linea };

// A bold font: family and size in points. A control's font with no family is its window's; the
// window's with no family is the toolkit's own face (the desktop's sans serif with Qt, the
// forms' MS Sans Serif on Windows).
struct Carattere {
    const char *famiglia;
    double punti;
};

// The forms' window font: the toolkit's own face, bold, 8.25 points.
constexpr Carattere CarattereFinestra{nullptr, 8.25};

// The design's lines are this many pixels wide at 96 dots per inch.
constexpr int SpessoreLinea = 3;

// A rectangle in pixels; right and bottom are just outside it.
struct RettangoloPixel {
    int left, top, right, bottom;
};

// What a control that draws the line from (x1, y1) to (x2, y2) with a pen `spessore` pixels wide
// covers: the line's bounding box, widened by half the pen on every side.
constexpr RettangoloPixel CoperturaLinea(int x1, int y1, int x2, int y2, int spessore) {
    const int mezzo = spessore / 2;
    return {std::min(x1, x2) - mezzo, std::min(y1, y2) - mezzo, std::max(x1, x2) + mezzo + 1,
            std::max(y1, y2) + mezzo + 1};
}

// A window's own design: its client area in twips, the title bar's icon, its name for screen
// readers, its font, and the pointer shown over its buttons.
struct DisegnoFinestra {
    int larghezza, altezza;
    Immagine icona;
    const char *nomeAccessibile;
    Carattere carattere = CarattereFinestra;
    Immagine puntatore = Immagine::CursoreFreccia;
};

// One control of a window's design. Positions and sizes are in twips, from the top-left corner
// of the container's client area; a line runs from (left, top) to (left + width, top + height).
struct VoceDisegno {
    Tipo tipo;
    const char *nome;
    int indice; // element of a control array, or -1 for a single control
    int left, top, width, height;
    const char *caption; // UTF-8
    Carattere carattere;
    std::optional<Immagine> immagine;
    const char *contenitore;     // the picture box that holds it, or nullptr for the window
    const char *nomeAccessibile; // UTF-8; "%1" stands for the element's row, counted from 1
};

// A control's name for screen readers: its row's accessible name, each "%1" in it the element's
// row counted from 1, as a listener counts the rows down the grid; else its caption.
inline std::string NomeAccessibile(const VoceDisegno &voce) {
    if (!voce.nomeAccessibile)
        return voce.caption;
    std::string nome = voce.nomeAccessibile;
    const std::string riga = std::to_string(voce.indice + 1);
    for (auto i = nome.find("%1"); i != std::string::npos; i = nome.find("%1", i + riga.size()))
        nome.replace(i, 2, riga);
    return nome;
}

// A control's name as the window knows it: "Text1(3)" for element 3 of Text1, "BtFuori" for a
// single one; the names `Finestra::Costruisci`'s tab order lists.
inline std::string NomeControllo(const char *nome, int indice = -1) {
    return indice < 0 ? std::string(nome) : std::string(nome) + "(" + std::to_string(indice) + ")";
}
