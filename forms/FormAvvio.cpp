#include "FormAvvio.h"

#include "FormDentroFuori1.h"
#include "ModuloColoriSuoni.h"

namespace {

// clang-format off
// The window's design, from the bottom of the stacking order to the top.
const std::vector<VoceDisegno> &Disegno() {
    static const std::vector<VoceDisegno> disegno{
    //   kind             name            idx  left   top width height caption    font              picture                container accessible name
        {Tipo::Etichetta, "Label2",         0, 2520, 1080, 3375, 1695, "Velmora", {"Arial", 48},    {},                    nullptr, nullptr},
        {Tipo::Pulsante,  "BottoneAvvio",  -1, 2400, 3360, 3855, 1215, "Avvio",   {"Arial", 20.25}, Immagine::IconaPecora, nullptr, nullptr},
    };
    return disegno;
}
// clang-format on

} // namespace

FormAvvio::FormAvvio(SorgenteCasuale casuale, ModuloColoriSuoni &moduli)
    : Finestra({9600, 6450, Immagine::IconaPecora, "Velmora"}), casuale_(std::move(casuale)),
      moduli_(moduli) {
    ImpostaColore({0x80, 0x80, 0xFF});
    Costruisci(Disegno(), {"Label2(0)", "BottoneAvvio"});
    // The name would lose its last letters in the designed width: widen the label to the right
    // so the whole name shows, keeping its place.
    Trova("Label2", 0).AdattaAlTesto();
    Controllo avvio = Trova("BottoneAvvio");
    avvio.ImpostaColore({0xC0, 0xC0, 0xC0});
    AlCaricamento([this] { Form_Load(); });
    avvio.AlClic([this] { BottoneAvvio_Click(); });
}

void FormAvvio::Form_Load() {
    ImpostaColore(Colore::Bgr(moduli_.ColoreCasuale()));
}

void FormAvvio::BottoneAvvio_Click() {
    auto *gioco = new FormDentroFuori1(casuale_, moduli_);
    gioco->Mostra();
    Chiudi();
}
