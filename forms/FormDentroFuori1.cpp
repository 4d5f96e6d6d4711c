#include "FormDentroFuori1.h"

#include "Modulo1.h"
#include "ModuloColoriSuoni.h"

#include <string>

namespace {

constexpr int Larghezza = 11970;
constexpr int Altezza = 8655;

// The null family stands for the window's own font, so the size 0 beside it has no effect.
constexpr Carattere DellaFinestra{nullptr, 0};
constexpr Carattere Arial12{"Arial", 12};
constexpr Carattere Arial14{"Arial", 14.25};
constexpr Carattere Arial18{"Arial", 18};
constexpr Carattere Arial24{"Arial", 24};

// clang-format off
// The four columns of answer boxes; row i lies at Top 720 + 600 i, 500 high.
struct ColonnaDisegno {
    const char *nome;
    int left;
    // %1 becomes the row counted from 1, so element 0 is read as "riga 1".
    const char *accessibile;
};
// The order must follow the values of Colonna: the constructor casts a position in this array to
// that enum, and Text() casts the enum back to a position in text_.
constexpr std::array<ColonnaDisegno, 4> Colonne{{
    {"Text1", 6360, "dentro, riga %1"},
    {"Text2", 7200, "fuori, riga %1"},
    {"Text3", 8160, "dentro al ritorno, riga %1"},
    {"Text4", 9000, "fuori al ritorno, riga %1"},
}};

// The lamb places in Picture1's inner area: Image1 inside the enclosure, Image2 outside it.
struct Posto {
    int left, top;
};
// Entry i places element i of the control array. The loop in Disegno() reads nine entries from
// each of the two tables, so they must keep the same length.
constexpr std::array<Posto, 9> PostiImage1{{
    {1800, 480}, {960, 840}, {1320, 3000}, {1920, 1920}, {2760, 720},
    {2400, 2760}, {960, 1680}, {360, 2400}, {2880, 1680},
}};
constexpr std::array<Posto, 9> PostiImage2{{
    {4560, 1680}, {5040, 2280}, {4320, 3720}, {5040, 0}, {4200, 480},
    {3480, 3840}, {5040, 3240}, {4080, 2760}, {5040, 960},
}};

// The window's design, from the bottom of the stacking order to the top.
std::vector<VoceDisegno> Disegno() {
    using T = Tipo;
    using I = Immagine;
    // Row order matters beyond stacking: Picture1 has to be listed before the pictures that name
    // it as container. ComandoIconaNo and ComandoIconaSi share one rectangle, so showing one and
    // hiding the other swaps the face in place.
    std::vector<VoceDisegno> d{
    //   kind          name               idx  left   top width height caption         font           picture           container accessible name
        {T::Etichetta, "Label1",          -1, 1935,  480,  735,  375, "Esatti",        Arial12,       {},               nullptr, nullptr},
        {T::Etichetta, "Label2",          -1, 3960,  480,  735,  495, "Errati",        Arial12,       {},               nullptr, nullptr},
        {T::Etichetta, "EtichettaEsatti", -1, 2640,  360,  975,  615, "quantiesatti",  Arial18,       {},               nullptr, "Esatti"},
        {T::Etichetta, "EtichettaErrati", -1, 4680,  360,  855,  615, "quantierrati",  Arial18,       {},               nullptr, "Errati"},
        {T::Immagine,  "ComandoIconaNo",  -1,  600,  240,  975,  855, "",              DellaFinestra, I::FacciaNo,      nullptr, "sbagliato"},
        {T::Immagine,  "ComandoIconaSi",  -1,  600,  240,  975,  855, "",              DellaFinestra, I::FacciaSi,      nullptr, "giusto"},
        {T::Linea,     "Line1",            0, 7080,  480,    0, 6240, "",              DellaFinestra, {},               nullptr, nullptr},
        {T::Etichetta, "Label3",           0, 6240,  480, 1695,  255, "DENTRO  FUORI", DellaFinestra, {},               nullptr, nullptr},
        {T::Etichetta, "Label3",           1, 8040,  480, 1695,  255, "DENTRO  FUORI", DellaFinestra, {},               nullptr, nullptr},
        {T::Linea,     "Line1",            1, 8880,  480,    0, 6120, "",              DellaFinestra, {},               nullptr, nullptr},
        {T::Riquadro,  "Picture1",        -1,  120, 1200, 6015, 4575, "",              DellaFinestra, I::PratoRecinto,  nullptr, "recinto"},
        {T::Pulsante,  "BtFuori",         -1,  480, 5880, 1095,  975, "",              Arial24,       I::SimboloFuori,  nullptr, "fai uscire una pecora"},
        {T::Pulsante,  "BtDentro",        -1, 2280, 5880, 1095,  975, "",              Arial24,       I::SimboloDentro, nullptr, "fai entrare una pecora"},
        {T::Pulsante,  "Command2",        -1, 3960, 5880, 1935,  975, "avanti",        Arial14,       I::FrecciaAvanti, nullptr, nullptr},
    };
    for (int i = 0; i < 9; ++i) {
        d.push_back({T::Immagine, "Image1", i, PostiImage1[i].left, PostiImage1[i].top, 735, 735, "", DellaFinestra, I::PecoraDentro, "Picture1", "pecora dentro"});
        d.push_back({T::Immagine, "Image2", i, PostiImage2[i].left, PostiImage2[i].top, 735, 735, "", DellaFinestra, I::PecoraFuori, "Picture1", "pecora fuori"});
    }
    // Row 3, for instance, starts at 720 + 1800 = 2520 and ends at 3020, leaving a gap of 100
    // before row 4 at 3120. The width 615 ends Text1 at 6975, short of the dividing line at 7080.
    // The caption "Text1" is a placeholder in all four columns; CopiaStato replaces it when a
    // round starts.
    for (const ColonnaDisegno &colonna : Colonne)
        for (int i = 0; i < ModelloGiro::Righe; ++i)
            d.push_back({T::Casella, colonna.nome, i, colonna.left, 720 + 600 * i, 615, 500, "Text1", Arial14, {}, nullptr, colonna.accessibile});
    return d;
}
// clang-format on

// What a screen reader hears after a judged answer and after the counts are reset: the verdict
// and both counts, the numbers without the captions' leading blank.
std::string Verdetto(Giudizio giudizio, int esatti, int errati) {
    // With Esatta, 3 and 1 this gives "Giusto. Esatti 3, errati 1." Any other verdict reads as
    // "Sbagliato", so the caller must keep NonGiudicata out.
    return std::string(giudizio == Giudizio::Esatta ? "Giusto" : "Sbagliato") + ". Esatti " +
           std::to_string(esatti) + ", errati " + std::to_string(errati) + ".";
}
constexpr const char *ConteggioAzzerato = "Conteggio azzerato.";

// Text1 and Text2 are chained one whole column after the other, while Text3 and Text4 alternate
// row by row: Text3(0), Text4(0), Text3(1) and so on. Names here must match the design table.
std::vector<std::string> OrdineTab() {
    std::vector<std::string> ordine{"Label1",   "Label2",   "EtichettaEsatti", "EtichettaErrati",
                                    "Command2", "Picture1", "BtFuori",         "Label3(0)"};
    for (const char *colonna : {"Text1", "Text2"})
        for (int i = 0; i < ModelloGiro::Righe; ++i)
            ordine.push_back(NomeControllo(colonna, i));
    ordine.insert(ordine.end(), {"BtDentro", "Label3(1)"});
    for (int i = 0; i < ModelloGiro::Righe; ++i) {
        ordine.push_back(NomeControllo("Text3", i));
        ordine.push_back(NomeControllo("Text4", i));
    }
    return ordine;
}

} // namespace

// The colour source given to the model keeps a reference to `moduli`, as does moduli_, so that
// object must outlive the window.
FormDentroFuori1::FormDentroFuori1(SorgenteCasuale casuale, ModuloColoriSuoni &moduli)
    : Finestra({Larghezza, Altezza, Immagine::IconaSorriso, "Velmora"}), moduli_(moduli),
      modello_(std::move(casuale), [&moduli] { return moduli.ColoreCasuale(); }) {
    // The model already has a colour once constructed. Remembering it here lets CopiaStato repaint
    // only when a later round brings a different one.
    colore_ = modello_.Colore();
    ImpostaColore(Colore::Bgr(colore_));
    Costruisci(Disegno(), OrdineTab());
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < ModelloGiro::Righe; ++i) {
            Controllo box = Trova(Colonne[c].nome, i);
            const auto colonna = static_cast<Colonna>(c);
            // The column is captured and the row arrives with the event, so one pair of handlers
            // serves all four columns.
            box.AlTastoGiu([this, colonna](std::int16_t indice, Tasto tasto) {
                Text_KeyDown(colonna, indice, tasto);
            });
            box.AlTastoSu([this, colonna](std::int16_t indice, Tasto tasto) {
                Text_KeyUp(colonna, indice, tasto);
            });
            text_[c][i] = box;
        }
    for (int i = 0; i < ModelloGiro::Posti; ++i) {
        image1_[i] = Trova("Image1", i);
        image2_[i] = Trova("Image2", i);
    }
    btFuori_ = Trova("BtFuori");
    btDentro_ = Trova("BtDentro");
    command2_ = Trova("Command2");
    comandoIconaSi_ = Trova("ComandoIconaSi");
    comandoIconaNo_ = Trova("ComandoIconaNo");
    etichettaEsatti_ = Trova("EtichettaEsatti");
    etichettaErrati_ = Trova("EtichettaErrati");

    // Until this handler runs, the controls still show the table's captions, since nothing has
    // copied the model's state onto them.
    AllAttivazione([this] { Form_Activate(); });
    command2_.AlClic([this] { Command2_Click(); });
    btFuori_.AlClic([this] { BtFuori_Click(); });
    btDentro_.AlClic([this] { BtDentro_Click(); });
    // The blanks after the first two captions widen those commands on the menu bar.
    AggiungiComando("MenuAzzera", "Azzera conteggio         ", [this] { MenuAzzera_Click(); });
    AggiungiComando("MenuInformazioni", "Informazioni         ",
                    [this] { MenuInformazioni_Click(); });
    AggiungiComando("mnuEsci", "Esci", [this] { mnuEsci_Click(); });
}

void FormDentroFuori1::Form_Activate() {
    // The reset comes first and its result is dropped: the copy made by Applica for the new round
    // then shows the zeroed counts as well.
    modello_.AzzeraConteggio();
    Applica(modello_.NuovoGiro(Richiesta::Attivazione));
}

void FormDentroFuori1::Command2_Click() {
    // The model refuses this request while its Command2 is disabled, and Applica then leaves the
    // window as it is.
    Applica(modello_.NuovoGiro(Richiesta::Command2));
}

void FormDentroFuori1::BtFuori_Click() {
    Applica(modello_.SpostaFuori());
}

void FormDentroFuori1::BtDentro_Click() {
    Applica(modello_.SpostaDentro());
}

void FormDentroFuori1::Text_KeyDown(Colonna colonna, std::int16_t indice, Tasto) {
    // The key itself is ignored: whichever one is pressed, the open box is emptied. For a box that
    // is not open the model refuses, and its text stays.
    Applica(modello_.SvuotaCasella({colonna, indice}));
}

void FormDentroFuori1::Text_KeyUp(Colonna colonna, std::int16_t indice, Tasto tasto) {
    const Casella casella{colonna, indice};
    // The text is read from the control because the model has not seen it yet. The model stores
    // it, so the copy in Applica writes the same text back instead of an older one. With 7 lambs
    // and 2 sent out, Text1 row 2 expects 5. Key codes below 35 store the text without judging it.
    Applica(modello_.GiudicaRisposta(casella, tasto.codice, Text(casella).Testo()));
}

void FormDentroFuori1::MenuAzzera_Click() {
    // Only the counts change. The open box may hold text the model has not seen, put there
    // without a key (its menu's "Incolla", a paste with the mouse): copying the whole state
    // would bring back the text it had at its last key.
    modello_.AzzeraConteggio();
    CopiaConteggi();
    Annuncia(ConteggioAzzerato);
}

void FormDentroFuori1::MenuInformazioni_Click() {
    Modulo1::MostraInformazioni(this);
}

void FormDentroFuori1::mnuEsci_Click() {
    Modulo1::ChiediUscita(this);
}

Controllo FormDentroFuori1::Text(Casella casella) const {
    // at() checks both indexes, so a column or row outside the grid throws std::out_of_range; a
    // negative row becomes a huge index and throws too.
    return text_.at(static_cast<std::size_t>(casella.colonna)).at(casella.riga);
}

void FormDentroFuori1::Applica(const Esito &esito) {
    if (esito.rifiutata)
        return;
    // The box the operation opened takes the focus before its text is emptied: a screen reader
    // reads its events late, and a caret moved in a box that by then has the focus it takes for
    // a focus change to say nothing of, so a new round's first box went unspoken.
    if (esito.aperta) {
        Controllo box = Text(*esito.aperta);
        box.Mostra(true);
        box.Abilita(true);
        box.DaiFuoco();
    }
    CopiaStato();
    if (esito.giudizio == Giudizio::Esatta)
        moduli_.SuonoEsatto();
    else if (esito.giudizio == Giudizio::Errata)
        moduli_.SuonoErrato();
    // After the focus has moved: a reader cuts short what it is saying when the focus moves.
    if (esito.giudizio != Giudizio::NonGiudicata)
        Annuncia(Verdetto(esito.giudizio, modello_.Esatti(), modello_.Errati()));
}

void FormDentroFuori1::CopiaStato() {
    // The whole grid is written each time, so a handler need not know which boxes its operation
    // touched.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < ModelloGiro::Righe; ++i) {
            const StatoCasella &stato =
                modello_.StatoDi({static_cast<Colonna>(c), static_cast<std::int16_t>(i)});
            Controllo &box = text_[c][i];
            box.ImpostaTesto(stato.testo);
            box.Abilita(stato.abilitata);
            box.Mostra(stato.visibile);
        }
    for (int i = 0; i < ModelloGiro::Posti; ++i) {
        image1_[i].Mostra(modello_.Image1(i));
        image2_[i].Mostra(modello_.Image2(i));
    }
    // The model keeps at most one of these three buttons enabled, and none while a box is open.
    btFuori_.Abilita(modello_.BtFuori());
    btDentro_.Abilita(modello_.BtDentro());
    command2_.Abilita(modello_.Command2());
    comandoIconaSi_.Mostra(modello_.ComandoIconaSi());
    comandoIconaNo_.Mostra(modello_.ComandoIconaNo());
    CopiaConteggi();
    if (modello_.Colore() != colore_) {
        colore_ = modello_.Colore();
        ImpostaColore(Colore::Bgr(colore_));
    }
}

// The captions are copied as the model words them: a judged answer gives the count a leading
// blank, as in " 3", while a reset gives a plain "0".
void FormDentroFuori1::CopiaConteggi() {
    etichettaEsatti_.ImpostaTesto(modello_.EtichettaEsatti());
    etichettaErrati_.ImpostaTesto(modello_.EtichettaErrati());
}
