#pragma once

#include "Immagini.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

// The kinds of control a window is designed with.
enum class Tipo { Etichetta, Casella, Pulsante, Immagine, Riquadro, Linea };

// A bold font: family and size in points; no family means the window's own font.
struct Carattere {
    const char *famiglia;
    double punti;
};

// One control of a window's design. Positions and sizes are in twips, from the top-left corner
// of the container's client area; a line runs from (left, top) to (left + width, top + height).
struct Controllo {
    Tipo tipo;
    const char *nome;
    int indice; // element of a control array, or -1 for a single control
    int left, top, width, height;
    const char *caption;
    Carattere carattere;
    std::optional<Immagine> immagine;
    const char *contenitore; // the picture box that holds it, or nullptr for the window
    const char *nomeAccessibile;
};

// The forms' own font: the desktop's sans serif, bold, 8.25 points.
QFont FontFinestra();

// A control's object name: "Text1(3)" for element 3 of Text1, "BtFuori" for a single one.
QString NomeControllo(const char *nome, int indice = -1);

// Creates the controls in table order, so that later ones lie above earlier ones, and then
// chains the tab order through the controls that can take the focus in `ordineTab` order.
void Costruisci(QWidget *area, const std::vector<Controllo> &disegno,
                const std::vector<QString> &ordineTab, const QFont &fontFinestra);

// Sets the caption of a label that shows a value under an accessible name of its own (a
// counter): screen readers get the caption as the label's description, and hear it change.
void MostraValore(QLabel *etichetta, const QString &valore);

// The control of that name and element in the window.
template <typename T> T *Trova(const QWidget *area, const char *nome, int indice = -1) {
    return area->findChild<T *>(NomeControllo(nome, indice));
}
