/*
 * Runs a counting exercise as a state machine: items move out one at a time and then back in, and
 * after each move the player types how many are on each side. A correct answer closes its box,
 * then opens the next one or enables the button that leads on; a wrong answer leaves the box open
 * for another try. dentro_ and fuori_ add up to totale_ throughout and serve as expected answers,
 * row numbers and picture indices alike. NuovoGiro has to come first, since the boxes and both
 * move buttons are refused until it sets inGioco_.
 */
#include "ModelloGiro.h"

#include "Conversioni.h"

#include <cmath>
#include <utility>

namespace {

constexpr std::array Colonne{Colonna::Text1, Colonna::Text2, Colonna::Text3, Colonna::Text4};

bool rigaValida(int riga) {
    return riga >= 0 && riga < ModelloGiro::Righe;
}

void conta(std::int16_t &contatore) {
    // A counter that has reached its largest value stays there instead of wrapping negative.
    if (contatore < ModelloGiro::ContoMassimo)
        ++contatore;
}

Esito rifiutata() {
    return {true, Giudizio::NonGiudicata, std::nullopt};
}

Esito eseguita(Giudizio giudizio, std::optional<Casella> aperta = std::nullopt) {
    return {false, giudizio, aperta};
}

} // namespace

ModelloGiro::ModelloGiro(SorgenteCasuale casuale, SorgenteColore colore)
    : casuale_(std::move(casuale)), sorgenteColore_(std::move(colore)) {
    for (auto &colonna : caselle_)
        for (auto &casella : colonna)
            casella.testo = "Text1";
    image1_.fill(true);
    image2_.fill(true);
}

const StatoCasella &ModelloGiro::StatoDi(Casella casella) const {
    return caselle_.at(static_cast<std::size_t>(casella.colonna)).at(casella.riga);
}

StatoCasella &ModelloGiro::box(Casella casella) {
    return caselle_.at(static_cast<std::size_t>(casella.colonna)).at(casella.riga);
}

Casella ModelloGiro::apri(Colonna colonna, int riga) {
    const Casella casella{colonna, static_cast<std::int16_t>(riga)};
    box(casella).abilitata = true;
    return casella;
}

bool ModelloGiro::aperta(Casella casella) const {
    // Every box starts enabled and visible, so without inGioco_ answers would be judged before the
    // first round. The range tests come before StatoDi, whose at() would throw.
    if (!inGioco_ || !rigaValida(casella.riga) ||
        static_cast<std::size_t>(casella.colonna) >= Colonne.size())
        return false;
    const StatoCasella &stato = StatoDi(casella);
    return stato.abilitata && stato.visibile;
}

std::optional<Casella> ModelloGiro::Aperta() const {
    for (Colonna colonna : Colonne)
        for (int riga = 0; riga < Righe; ++riga)
            if (const Casella c{colonna, static_cast<std::int16_t>(riga)}; aperta(c))
                return c;
    return std::nullopt;
}

std::int16_t ModelloGiro::atteso(Colonna colonna) const {
    return colonna == Colonna::Text1 || colonna == Colonna::Text3 ? dentro_ : fuori_;
}

Esito ModelloGiro::NuovoGiro(Richiesta richiesta) {
    if (richiesta == Richiesta::Command2 && !command2_)
        return rifiutata();
    // A draw is below 1, so Totale stays in 2 to 9.
    totale_ = static_cast<std::int16_t>(std::floor(casuale_() * 8.0f)) + 2;
    colore_ = sorgenteColore_();
    command2_ = false;
    btFuori_ = false;
    btDentro_ = false;
    dentro_ = totale_;
    fuori_ = 0;
    for (int riga = 0; riga < Righe; ++riga)
        for (auto &colonna : caselle_) {
            colonna[riga].testo.clear();
            colonna[riga].abilitata = false;
        }
    for (int riga = 0; riga < Righe; ++riga)
        for (auto &colonna : caselle_)
            colonna[riga].visibile = true;
    // Fuori and Dentro run from 0 to Totale, so Totale + 1 rows are needed: with Totale 3, rows 0
    // to 3 stay visible and 4 to 9 are hidden.
    for (int riga = totale_ + 1; riga < Righe; ++riga)
        for (auto &colonna : caselle_)
            colonna[riga].visibile = false;
    for (int posto = 0; posto < Posti; ++posto) {
        image1_[posto] = false;
        image2_[posto] = false;
    }
    for (int posto = 0; posto < totale_; ++posto)
        image1_[posto] = true;
    inGioco_ = true;
    return eseguita(Giudizio::NonGiudicata, apri(Colonna::Text1, 0));
}

Esito ModelloGiro::AzzeraConteggio() {
    etichettaEsatti_ = NumeroATesto(0);
    etichettaErrati_ = NumeroATesto(0);
    esatti_ = 0;
    errati_ = 0;
    return eseguita(Giudizio::NonGiudicata);
}

Esito ModelloGiro::SvuotaCasella(Casella casella) {
    if (!aperta(casella))
        return rifiutata();
    box(casella).testo.clear();
    return eseguita(Giudizio::NonGiudicata);
}

Esito ModelloGiro::GiudicaRisposta(Casella casella, std::int16_t codiceTasto,
                                   const std::string &testo) {
    if (!aperta(casella))
        return rifiutata();
    // The text is kept even when the key is not judged, so the stored box follows the typing.
    box(casella).testo = testo;
    if (codiceTasto < PrimoTastoGiudicato)
        return eseguita(Giudizio::NonGiudicata);
    // Only the leading number counts, so "3a" passes for 3 while "3.5" does not. The box stays
    // open after an error, and each further wrong judged release counts again.
    if (TestoANumero(testo) != atteso(casella.colonna)) {
        iconaNo_ = true;
        iconaSi_ = false;
        conta(errati_);
        etichettaErrati_ = NumeroATestoConSegno(errati_);
        return eseguita(Giudizio::Errata);
    }
    iconaSi_ = true;
    iconaNo_ = false;
    conta(esatti_);
    etichettaEsatti_ = NumeroATestoConSegno(esatti_);
    Esito esito = eseguita(Giudizio::Esatta);
    box(casella).abilitata = false;
    switch (casella.colonna) {
    case Colonna::Text1:
        esito.aperta = apri(Colonna::Text2, casella.riga);
        break;
    case Colonna::Text2:
        // With Totale 3, rows 0 to 2 enable BtFuori for another move; at row 3 nothing is left
        // inside and the way back starts.
        if (fuori_ == totale_)
            esito.aperta = apri(Colonna::Text3, 0);
        else
            btFuori_ = true;
        break;
    case Colonna::Text3:
        esito.aperta = apri(Colonna::Text4, casella.riga);
        break;
    case Colonna::Text4:
        if (fuori_ != 0)
            btDentro_ = true;
        else
            command2_ = true;
        break;
    }
    return esito;
}

Esito ModelloGiro::SpostaFuori() {
    if (!inGioco_ || !btFuori_)
        return rifiutata();
    // The indices use the counts before the move: with Dentro 3 and Fuori 0, place 2 empties
    // inside and place 0 fills outside. BtFuori is enabled in a round only while Fuori is below
    // Totale, so Dentro is at least 1 here.
    image1_[dentro_ - 1] = false;
    image2_[fuori_] = true;
    --dentro_;
    ++fuori_;
    const Esito esito = eseguita(Giudizio::NonGiudicata, apri(Colonna::Text1, fuori_));
    btFuori_ = false;
    return esito;
}

Esito ModelloGiro::SpostaDentro() {
    if (!inGioco_ || !btDentro_)
        return rifiutata();
    // Again the counts before the move: with Dentro 0 and Fuori 3, place 0 fills inside, place 2
    // empties outside, and Text3 row 1 opens.
    image1_[dentro_] = true;
    image2_[fuori_ - 1] = false;
    ++dentro_;
    --fuori_;
    const Esito esito = eseguita(Giudizio::NonGiudicata, apri(Colonna::Text3, dentro_));
    btDentro_ = false;
    return esito;
}
