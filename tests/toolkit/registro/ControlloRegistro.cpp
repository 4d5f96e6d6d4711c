/*
 * Holds a control's state in plain members and plays the user by calling its event sink directly.
 * The focus sits in the record shared with the window, so giving it to one control takes it from
 * another. User input to a disabled or hidden control is dropped, while text and focus set by the
 * program go through regardless.
 */
#include "ControlloRegistro.h"

ControlloRegistro::ControlloRegistro(FuocoRegistro &fuoco, const VoceDisegno &voceDisegno,
                                     EventiControllo &eventi)
    : voce(voceDisegno), fuoco_(fuoco), eventi_(eventi),
      testo_(voce.tipo == Tipo::Etichetta || voce.tipo == Tipo::Casella ||
                     voce.tipo == Tipo::Pulsante
                 ? voce.caption
                 : "") {}

void ControlloRegistro::ImpostaTesto(std::string_view testo) {
    testo_ = testo;
    fuoco_.cronaca.push_back("testo " + NomeControllo(voce.nome, voce.indice));
}

void ControlloRegistro::DaiFuoco() {
    fuoco_.dove = this;
    fuoco_.fuochi.push_back(NomeControllo(voce.nome, voce.indice));
    fuoco_.cronaca.push_back("fuoco " + fuoco_.fuochi.back());
}

bool ControlloRegistro::HaFuoco() const {
    return fuoco_.dove == this;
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
    // The state is checked only on entry, so this key-up is reported even when the key-down
    // handler disabled the control.
    eventi_.TastoSu(tasto);
}
