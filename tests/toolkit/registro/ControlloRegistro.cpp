#include "ControlloRegistro.h"

#include "FinestraRegistro.h"

ControlloRegistro::ControlloRegistro(FinestraRegistro &finestra, const VoceDisegno &voceDisegno,
                                     EventiControllo &eventi)
    : voce(voceDisegno), finestra_(finestra), eventi_(eventi),
      testo_(voce.tipo == Tipo::Etichetta || voce.tipo == Tipo::Casella ||
                     voce.tipo == Tipo::Pulsante
                 ? voce.caption
                 : "") {}

void ControlloRegistro::ImpostaTesto(std::string_view testo) {
    testo_ = testo;
    finestra_.Annota("testo " + NomeControllo(voce.nome, voce.indice));
}

void ControlloRegistro::DaiFuoco() {
    finestra_.DaiFuoco(this);
}

bool ControlloRegistro::HaFuoco() const {
    return finestra_.Fuoco() == this;
}

void ControlloRegistro::Clicca() {
    if (abilitato_ && visibile_)
        eventi_.Clic();
}

void ControlloRegistro::Premi(Tasto tasto, bool giu) {
    if (!abilitato_ || !visibile_)
        return;
    if (giu)
        eventi_.TastoGiu(tasto);
    else
        eventi_.TastoSu(tasto);
}

void ControlloRegistro::Digita(Tasto tasto, std::optional<char> carattere) {
    if (!abilitato_ || !visibile_)
        return;
    eventi_.TastoGiu(tasto);
    if (carattere)
        testo_ += *carattere;
    eventi_.TastoSu(tasto);
}
