#include "FormAvvio.h"

#include "Disegno.h"
#include "FormDentroFuori1.h"
#include "ModuloColoriSuoni.h"

#include <QLabel>
#include <QToolButton>

namespace {

// clang-format off
// The window's design, from the bottom of the stacking order to the top.
const std::vector<Controllo> &Disegno() {
    static const std::vector<Controllo> disegno{
    //   kind             name            idx  left   top width height caption    font              picture                container accessible name
        {Tipo::Etichetta, "Label2",         0, 2520, 1080, 3375, 1695, "Velmora", {"Arial", 48},    {},                    nullptr, nullptr},
        {Tipo::Pulsante,  "BottoneAvvio",  -1, 2400, 3360, 3855, 1215, "Avvio",   {"Arial", 20.25}, Immagine::IconaPecora, nullptr, nullptr},
    };
    return disegno;
}
// clang-format on

} // namespace

FormAvvio::FormAvvio(SorgenteCasuale casuale, ModuloColoriSuoni &moduli)
    : Finestra(9600, 6450), casuale_(std::move(casuale)), moduli_(moduli) {
    setWindowIcon(Immagini::Icona(Immagine::IconaPecora));
    setAccessibleName(QStringLiteral("Velmora"));
    ImpostaColore(0xFF8080);
    Costruisci(Area(), Disegno(), {"Label2(0)", "BottoneAvvio"}, FontFinestra());
    // The name would lose its last letters in the designed width: widen the label to the right
    // so the whole name shows, keeping its place.
    auto *titolo = Trova<QLabel>(Area(), "Label2", 0);
    titolo->resize(std::max(titolo->width(), titolo->sizeHint().width()), titolo->height());
    auto *avvio = Trova<QToolButton>(Area(), "BottoneAvvio");
    QPalette faccia = avvio->palette();
    faccia.setColor(QPalette::Button, QColor(192, 192, 192));
    avvio->setPalette(faccia);
    connect(this, &Finestra::Caricamento, this, &FormAvvio::Form_Load);
    connect(avvio, &QToolButton::clicked, this, &FormAvvio::BottoneAvvio_Click);
}

void FormAvvio::Form_Load() {
    ImpostaColore(moduli_.ColoreCasuale());
}

void FormAvvio::BottoneAvvio_Click() {
    auto *gioco = new FormDentroFuori1(casuale_, moduli_);
    gioco->Mostra();
    close();
}
