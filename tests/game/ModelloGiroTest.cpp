/*
 * Plays rounds of the lamb-counting game directly against the model, with no window, and compares
 * its state after each operation with what the rules predict. A helper lays out the ordered states
 * of a faultless round and another checks the model against one of them, so one loop covers totals
 * 2 to 9. The remaining tests start a round with a chosen total, reach the position they need by
 * answering correctly, and then probe one rule: how a draw becomes a total, which keys are judged,
 * how counts and labels move, what is refused. Order matters throughout, because a box can be
 * answered only while it is the open one.
 */
#include "ModelloPilotato.h"

#include <string>
#include <vector>

namespace {

// Narrows the row without a range check, so that tests can also build boxes that do not exist,
// such as rows 10 and -1.
constexpr Casella Box(Colonna colonna, int riga) {
    return {colonna, static_cast<std::int16_t>(riga)};
}

// One state of a round, between operations: its number (1 to 7) and its row.
struct Stato {
    // 1 and 2 wait for an answer in Text1 and Text2, 3 for the move out, 4 and 5 for Text3 and
    // Text4, 6 for the move back in, and 7 is the finished round.
    int numero;
    int riga;
};

// The states a round passes through when every answer is right, in order.
std::vector<Stato> Percorso(int totale) {
    // For a total of 2 this gives 17 states: 1(0) 2(0) 3(0) 1(1) 2(1) 3(1) 1(2) 2(2), the same
    // pattern with 4, 5 and 6, then 7.
    std::vector<Stato> percorso;
    for (int r = 0; r <= totale; ++r) {
        percorso.push_back({1, r});
        percorso.push_back({2, r});
        // The last row has no move, since no lamb is left inside; state 2 of row T is followed
        // directly by state 4 of row 0.
        if (r < totale)
            percorso.push_back({3, r});
    }
    for (int r = 0; r <= totale; ++r) {
        percorso.push_back({4, r});
        percorso.push_back({5, r});
        if (r < totale)
            percorso.push_back({6, r});
    }
    // The row is only a filler here: state 7 has its own expected counts, which do not use it.
    percorso.push_back({7, 0});
    return percorso;
}

// Checks the model against one row of the round's state table.
void ControllaStato(const ModelloGiro &m, Stato s) {
    const int t = m.Totale();
    const int r = s.riga;
    const bool andata = s.numero <= 3;
    SCOPED_TRACE("state " + std::to_string(s.numero) + "(" + std::to_string(r) + ")");
    // On the way out the row counts the lambs already outside, on the way back those already
    // inside. With a total of 5, state 2(2) has 3 inside and 2 outside, and state 5(2) has 2
    // inside and 3 outside. State 7 needs its own case because its row of 0 would otherwise mean
    // that none had come back.
    EXPECT_EQ(m.Dentro(), s.numero == 7 ? t : andata ? t - r : r);
    EXPECT_EQ(m.Fuori(), s.numero == 7 ? 0 : andata ? r : t - r);
    // States 3, 6 and 7 expect no open box: there the round waits for a button.
    const std::optional<Casella> aperta = s.numero == 1   ? std::optional(Box(Colonna::Text1, r))
                                          : s.numero == 2 ? std::optional(Box(Colonna::Text2, r))
                                          : s.numero == 4 ? std::optional(Box(Colonna::Text3, r))
                                          : s.numero == 5 ? std::optional(Box(Colonna::Text4, r))
                                                          : std::nullopt;
    EXPECT_EQ(m.Aperta(), aperta);
    // Each button is enabled in exactly one state, so at most one of the three is enabled during a
    // round and none while a box is open.
    EXPECT_EQ(m.BtFuori(), s.numero == 3);
    EXPECT_EQ(m.BtDentro(), s.numero == 6);
    EXPECT_EQ(m.Command2(), s.numero == 7);
    EXPECT_TRUE(Invarianti(m));
}

class GiroCompleto : public testing::TestWithParam<int> {};

// Each state is checked before its operation is carried out, so the effect of an operation is
// verified on the next turn of the loop; state 7 verifies the last answer.
TEST_P(GiroCompleto, OgniRispostaGiustaSeguendoLaTabellaDegliStati) {
    const int t = GetParam();
    ModelloPilotato b;
    // Without this the labels would still hold their design texts, and the final check for "0"
    // errors would not hold.
    b.modello.AzzeraConteggio();
    const Esito inizio = b.Giro(t);
    ASSERT_EQ(b.modello.Totale(), t);
    EXPECT_EQ(inizio.aperta, Box(Colonna::Text1, 0));
    int esatte = 0;
    for (const Stato s : Percorso(t)) {
        ControllaStato(b.modello, s);
        const int r = s.riga;
        Esito esito;
        switch (s.numero) {
        case 1:
            // Text1 asks for the lambs inside and Text2 for those outside: with a total of 5, row
            // 2 expects 3 and then 2. Text3 and Text4 ask the same two questions on the way back,
            // where the row counts the lambs inside.
            esito = b.Cifra(Box(Colonna::Text1, r), t - r);
            break;
        case 2:
            esito = b.Cifra(Box(Colonna::Text2, r), r);
            break;
        case 3:
            esito = b.modello.SpostaFuori();
            break;
        case 4:
            esito = b.Cifra(Box(Colonna::Text3, r), r);
            break;
        case 5:
            esito = b.Cifra(Box(Colonna::Text4, r), t - r);
            break;
        case 6:
            esito = b.modello.SpostaDentro();
            break;
        case 7:
            // Goes on with the for loop, past the checks below, because no operation was made and
            // there is no outcome to check.
            continue;
        }
        ASSERT_FALSE(esito.rifiutata);
        // The two moves are not answers: they carry no judgement to check and must not add to the
        // count.
        if (s.numero != 3 && s.numero != 6) {
            ASSERT_EQ(esito.giudizio, Giudizio::Esatta);
            ++esatte;
        }
        EXPECT_EQ(esito.aperta, b.modello.Aperta()) << "the opened box is the one reported";
    }
    // Four boxes in each of the T + 1 rows: 12 answers for a total of 2, 40 for a total of 9.
    EXPECT_EQ(esatte, 4 * (t + 1));
    EXPECT_EQ(b.modello.Esatti(), esatte);
    // A count above zero is shown with a leading space, while a reset count is a bare "0".
    EXPECT_EQ(b.modello.EtichettaEsatti(), ' ' + std::to_string(esatte));
    EXPECT_EQ(b.modello.EtichettaErrati(), "0");
    // Closed boxes keep their digits on show: Text1 row r was answered with T - r.
    for (int r = 0; r <= t; ++r) {
        EXPECT_EQ(b.modello.StatoDi(Box(Colonna::Text1, r)).testo, std::to_string(t - r));
        EXPECT_EQ(b.modello.StatoDi(Box(Colonna::Text4, r)).testo, std::to_string(t - r));
    }
}

// The upper end of Range is excluded, so the totals are 2 to 9.
INSTANTIATE_TEST_SUITE_P(DaDueANove, GiroCompleto, testing::Range(2, 10),
                         [](const testing::TestParamInfo<int> &caso) {
                             return "totale_" + std::to_string(caso.param);
                         });

// The sequence is written out by hand rather than taken from Percorso, so a mistake in that helper
// cannot hide the same mistake in the model.
TEST(ModelloGiro, IlGiroConDuePecoreComeFissato) {
    // The open element, or the enabled button, and the value it expects.
    struct Passo {
        const char *elemento;
        // Read only for boxes; the 0 beside a button has no meaning.
        int valore;
    };
    const std::vector<Passo> fissato{
        {"Text1(0)", 2}, {"Text2(0)", 0}, {"BtFuori", 0},  {"Text1(1)", 1}, {"Text2(1)", 1},
        {"BtFuori", 0},  {"Text1(2)", 0}, {"Text2(2)", 2}, {"Text3(0)", 0}, {"Text4(0)", 2},
        {"BtDentro", 0}, {"Text3(1)", 1}, {"Text4(1)", 1}, {"BtDentro", 0}, {"Text3(2)", 2},
        {"Text4(2)", 0}, {"Command2", 0}};
    ModelloPilotato b;
    b.modello.AzzeraConteggio();
    b.Giro(2);
    for (const Passo &p : fissato) {
        const std::string elemento = p.elemento;
        SCOPED_TRACE(elemento);
        // The model decides which branch runs. If a box is open where the table lists a button,
        // the name comparison fails and ends the test, since later steps would be out of place.
        if (const auto aperta = b.modello.Aperta()) {
            // Column values start at 0 and the design names at 1, so column 0, row 2 becomes
            // "Text1(2)".
            const std::string nome = "Text" +
                                     std::to_string(static_cast<int>(aperta->colonna) + 1) + "(" +
                                     std::to_string(aperta->riga) + ")";
            ASSERT_EQ(nome, elemento);
            EXPECT_EQ(b.Cifra(*aperta, p.valore).giudizio, Giudizio::Esatta);
        } else if (elemento == "BtFuori") {
            ASSERT_TRUE(b.modello.BtFuori());
            b.modello.SpostaFuori();
        } else if (elemento == "BtDentro") {
            ASSERT_TRUE(b.modello.BtDentro());
            b.modello.SpostaDentro();
        } else {
            ASSERT_TRUE(b.modello.Command2());
        }
    }
    EXPECT_EQ(b.modello.Esatti(), 12);
}

// Until a round starts the model reports the form as designed: boxes enabled with their
// placeholder text, both icons showing and all three buttons enabled, a combination that does not
// occur within a round.
TEST(ModelloGiro, StatoDiProgettoPrimaDelPrimoGiro) {
    ModelloPilotato b;
    const ModelloGiro &m = b.modello;
    EXPECT_EQ(m.StatoDi(Box(Colonna::Text3, 7)).testo, "Text1");
    EXPECT_TRUE(m.StatoDi(Box(Colonna::Text4, 9)).abilitata);
    EXPECT_TRUE(m.Image2(8));
    EXPECT_TRUE(m.ComandoIconaSi() && m.ComandoIconaNo());
    EXPECT_TRUE(m.BtFuori() && m.BtDentro() && m.Command2());
    EXPECT_EQ(m.EtichettaEsatti(), "quantiesatti");
    EXPECT_EQ(m.EtichettaErrati(), "quantierrati");
    EXPECT_EQ(m.Colore(), 0x00FF00u);
    EXPECT_EQ(m.Esatti() + m.Errati() + m.Totale() + m.Dentro() + m.Fuori(), 0);
}

struct CasoEstrazione {
    std::string nome;
    // A draw from 0 up to but not including 1.
    float r;
    int totale;
};

class EstrazioneDelTotale : public testing::TestWithParam<CasoEstrazione> {};

// The interval from 0 to 1 is cut into eight equal parts, one for each total from 2 to 9.
TEST_P(EstrazioneDelTotale, OgniOttavoDaUnTotale) {
    ModelloPilotato b;
    b.estrazioni = {GetParam().r};
    // Asks the model itself for the round, so that the total comes from the draw set above and is
    // not chosen by the test.
    b.modello.NuovoGiro(Richiesta::Attivazione);
    EXPECT_EQ(b.modello.Totale(), GetParam().totale);
    EXPECT_EQ(b.modello.Colore(), 0x100001u) << "the colour is drawn once, after Totale";
    // A round of T uses rows 0 to T, one for each possible number of lambs moved: a draw of 0
    // gives a total of 2 and shows three rows.
    for (int riga = 0; riga < ModelloGiro::Righe; ++riga)
        EXPECT_EQ(b.modello.StatoDi(Box(Colonna::Text2, riga)).visibile, riga <= GetParam().totale);
    EXPECT_TRUE(Invarianti(b.modello));
}

std::vector<CasoEstrazione> CasiEstrazione() {
    // Each eighth's first draw and its last, the smallest (0) and the largest below 1 among them.
    std::vector<CasoEstrazione> casi;
    // For k = 3, the draw 0.375 and the largest float below 0.5 must both give 5. Eighths are
    // exact in binary floating point, so the two cases sit right on either side of each boundary.
    for (int k = 0; k < 8; ++k) {
        casi.push_back(
            {"da_" + std::to_string(k) + "_ottavi", static_cast<float>(k) / 8.0f, k + 2});
        casi.push_back({"sotto_" + std::to_string(k + 1) + "_ottavi",
                        std::nextafter(static_cast<float>(k + 1) / 8.0f, 0.0f), k + 2});
    }
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Tabella, EstrazioneDelTotale, testing::ValuesIn(CasiEstrazione()),
                         [](const testing::TestParamInfo<CasoEstrazione> &caso) {
                             return caso.param.nome;
                         });

// With both lambs outside, Text1(2) and Text2(2) expect 0 and 2, and then Text3(0) and Text4(0)
// expect 0 and 2 again, with no lamb moved in between.
TEST(ModelloGiro, AlGiroDiBoaTutteFuoriSiChiedeDueVolte) {
    ModelloPilotato b;
    b.Giro(2);
    b.Cifra(Box(Colonna::Text1, 0), 2);
    b.Cifra(Box(Colonna::Text2, 0), 0);
    b.modello.SpostaFuori();
    b.Cifra(Box(Colonna::Text1, 1), 1);
    b.Cifra(Box(Colonna::Text2, 1), 1);
    b.modello.SpostaFuori();
    b.Cifra(Box(Colonna::Text1, 2), 0);
    const Esito boa = b.Cifra(Box(Colonna::Text2, 2), 2);
    EXPECT_EQ(boa.aperta, Box(Colonna::Text3, 0)) << "no button between the two phases";
    EXPECT_FALSE(b.modello.BtFuori() || b.modello.BtDentro() || b.modello.Command2());
    EXPECT_EQ(b.Cifra(Box(Colonna::Text3, 0), 0).aperta, Box(Colonna::Text4, 0));
    EXPECT_EQ(b.Cifra(Box(Colonna::Text4, 0), 2).giudizio, Giudizio::Esatta);
    EXPECT_TRUE(b.modello.BtDentro());
}

struct CasoTastoSenzaCifra {
    const char *nome;
    std::int16_t codice;
    // What the box holds when the key is judged; empty for keys that type nothing.
    const char *testo;
};

class AttesoZero : public testing::TestWithParam<CasoTastoSenzaCifra> {};

TEST_P(AttesoZero, UnTastoSenzaCifraEGiusto) {
    // Text2 row 0 expects 0: whatever judged key leaves no number in the box is right.
    ModelloPilotato b;
    b.Giro(3);
    // Text2 opens only after the right answer in Text1, here all 3 lambs inside; none is outside
    // yet, hence the expected 0.
    b.Cifra(Box(Colonna::Text1, 0), 3);
    const Esito e = b.Tasto(Box(Colonna::Text2, 0), GetParam().codice, GetParam().testo);
    EXPECT_EQ(e.giudizio, Giudizio::Esatta);
    EXPECT_TRUE(b.modello.BtFuori());
}

// End, code 35, is the lowest code that is judged, so this table begins where the SottoIl35 one
// stops.
INSTANTIATE_TEST_SUITE_P(
    Tabella, AttesoZero,
    testing::Values(CasoTastoSenzaCifra{"lettera", 65, "a"}, CasoTastoSenzaCifra{"freccia", 37, ""},
                    CasoTastoSenzaCifra{"Home", 36, ""}, CasoTastoSenzaCifra{"End", 35, ""},
                    CasoTastoSenzaCifra{"Canc", 46, ""}, CasoTastoSenzaCifra{"F1", 112, ""},
                    CasoTastoSenzaCifra{"zero", 48, "0"},
                    CasoTastoSenzaCifra{"zero virgola", 48, "0.0"}),
    [](const testing::TestParamInfo<CasoTastoSenzaCifra> &caso) {
        std::string nome = caso.param.nome;
        // GoogleTest does not accept spaces in test names, so "zero virgola" becomes
        // "zerovirgola".
        std::erase(nome, ' ');
        return nome;
    });

struct CasoSottoIl35 {
    const char *nome;
    std::int16_t codice;
};

class SottoIl35 : public testing::TestWithParam<CasoSottoIl35> {};

// A wrong 7 is given first, so that the box has something to lose and the error count something to
// keep: it must still be 1 after the unjudged key.
TEST_P(SottoIl35, NonVieneGiudicatoMaLaCasellaSiSvuota) {
    ModelloPilotato b;
    b.Giro(4);
    const Casella c = Box(Colonna::Text1, 0);
    EXPECT_EQ(b.Cifra(c, 7).giudizio, Giudizio::Errata);
    EXPECT_EQ(b.modello.StatoDi(c).testo, "7");
    const std::int16_t codice = GetParam().codice;
    // Emptying and judging are called one by one here, to look at the box between the two halves
    // of a key press.
    EXPECT_FALSE(b.modello.SvuotaCasella(c).rifiutata);
    EXPECT_EQ(b.modello.StatoDi(c).testo, "") << "every key-down empties the box";
    // Space is the one key in the table that leaves a text in the box; it stays there although it
    // is not judged.
    const Esito e = b.modello.GiudicaRisposta(c, codice, codice == 32 ? " " : "");
    EXPECT_EQ(e.giudizio, Giudizio::NonGiudicata);
    EXPECT_EQ(b.modello.StatoDi(c).testo, codice == 32 ? " " : "");
    EXPECT_EQ(b.modello.Aperta(), c);
    EXPECT_EQ(b.modello.Errati(), 1);
    EXPECT_EQ(b.modello.Esatti(), 0);
}

// Key codes are signed, so the negative ones also fall below 35 and must go unjudged like the
// rest.
INSTANTIATE_TEST_SUITE_P(Tasti, SottoIl35,
                         testing::Values(CasoSottoIl35{"nessuno", 0}, CasoSottoIl35{"Backspace", 8},
                                         CasoSottoIl35{"Tab", 9}, CasoSottoIl35{"Invio", 13},
                                         CasoSottoIl35{"Maiusc", 16}, CasoSottoIl35{"Ctrl", 17},
                                         CasoSottoIl35{"Alt", 18}, CasoSottoIl35{"Pausa", 19},
                                         CasoSottoIl35{"BlocMaiusc", 20}, CasoSottoIl35{"Esc", 27},
                                         CasoSottoIl35{"Spazio", 32}, CasoSottoIl35{"PagSu", 33},
                                         CasoSottoIl35{"PagGiu", 34}, CasoSottoIl35{"meno_uno", -1},
                                         CasoSottoIl35{"minimo", -32768}),
                         [](const testing::TestParamInfo<CasoSottoIl35> &caso) {
                             return caso.param.nome;
                         });

TEST(ModelloGiro, RispostaSbagliataLasciaLaCasellaAperta) {
    ModelloPilotato b;
    b.Giro(5);
    b.modello.AzzeraConteggio();
    const Casella c = Box(Colonna::Text1, 0);
    const Esito e = b.Cifra(c, 7);
    EXPECT_EQ(e.giudizio, Giudizio::Errata);
    // The outcome names only a box that the answer has just opened. After a wrong answer it is
    // empty, while the model still reports the same box as open.
    EXPECT_FALSE(e.aperta.has_value());
    EXPECT_EQ(b.modello.Aperta(), c);
    EXPECT_EQ(b.modello.StatoDi(c).testo, "7");
    EXPECT_TRUE(b.modello.ComandoIconaNo());
    EXPECT_FALSE(b.modello.ComandoIconaSi());
    EXPECT_EQ(b.modello.EtichettaErrati(), " 1");
    EXPECT_EQ(b.modello.EtichettaEsatti(), "0");
    // "2.5" is not 2, "5.0" is 5, and a pasted text counts by its leading number.
    EXPECT_EQ(b.Tasto(c, 50, "2.5").giudizio, Giudizio::Errata);
    EXPECT_EQ(b.Tasto(c, 53, "5.0").giudizio, Giudizio::Esatta);
    EXPECT_EQ(b.Tasto(Box(Colonna::Text2, 0), 86, "0 pecore").giudizio, Giudizio::Esatta);
    EXPECT_TRUE(b.modello.ComandoIconaSi());
    EXPECT_FALSE(b.modello.ComandoIconaNo());
    // 7 and "2.5" were wrong, "5.0" and "0 pecore" right: two of each.
    EXPECT_EQ(b.modello.EtichettaErrati(), " 2");
    EXPECT_EQ(b.modello.EtichettaEsatti(), " 2");
}

// Resetting the counts leaves the round where it was: the open box, the wrong 4 in it, the icon
// and the total are kept, and counting goes on from 0.
TEST(ModelloGiro, AzzeraConteggioAMetaGiroToccaSoloIConti) {
    ModelloPilotato b;
    b.Giro(3);
    b.Cifra(Box(Colonna::Text1, 0), 3);
    b.Cifra(Box(Colonna::Text2, 0), 4);
    b.modello.AzzeraConteggio();
    EXPECT_EQ(b.modello.Esatti(), 0);
    EXPECT_EQ(b.modello.Errati(), 0);
    EXPECT_EQ(b.modello.EtichettaEsatti(), "0");
    EXPECT_EQ(b.modello.EtichettaErrati(), "0");
    EXPECT_EQ(b.modello.Aperta(), Box(Colonna::Text2, 0));
    EXPECT_EQ(b.modello.StatoDi(Box(Colonna::Text2, 0)).testo, "4");
    EXPECT_TRUE(b.modello.ComandoIconaNo());
    // Still the one draw made for the round, so the reset has not started another.
    EXPECT_EQ(b.estrazioniFatte, 1);
    EXPECT_EQ(b.Cifra(Box(Colonna::Text2, 0), 0).giudizio, Giudizio::Esatta);
    EXPECT_EQ(b.modello.EtichettaEsatti(), " 1");
    EXPECT_EQ(b.modello.EtichettaErrati(), "0");
}

TEST(ModelloGiro, NuovoGiroNonToccaContiEtichetteEIcone) {
    ModelloPilotato b;
    b.Giro(2);
    b.Cifra(Box(Colonna::Text1, 0), 9);
    b.Cifra(Box(Colonna::Text1, 0), 2);
    // Starts while Text2(0) is still open: a new round need not wait for the old one to end.
    b.Giro(9);
    EXPECT_EQ(b.modello.Esatti(), 1);
    EXPECT_EQ(b.modello.Errati(), 1);
    EXPECT_EQ(b.modello.EtichettaEsatti(), " 1");
    EXPECT_EQ(b.modello.EtichettaErrati(), " 1");
    EXPECT_TRUE(b.modello.ComandoIconaSi());
    EXPECT_FALSE(b.modello.ComandoIconaNo());
    // The second round has drawn a second colour; after a single round the value is 0x100001.
    EXPECT_EQ(b.modello.Colore(), 0x100002u);
    EXPECT_EQ(b.modello.StatoDi(Box(Colonna::Text2, 0)).testo, "") << "the grid is emptied";
    EXPECT_TRUE(Invarianti(b.modello));
}

// 32767 is the largest signed 16-bit value. Five answers more than that show that the count stays
// there and does not wrap to a negative number.
TEST(ModelloGiro, IContiSiFermanoA32767) {
    ModelloPilotato b;
    b.Giro(2);
    const Casella c = Box(Colonna::Text1, 0);
    // A wrong answer leaves the box open, so the same box can take all of them.
    for (int i = 0; i < 32767 + 5; ++i)
        b.Cifra(c, 9);
    EXPECT_EQ(b.modello.Errati(), 32767);
    EXPECT_EQ(b.modello.EtichettaErrati(), " 32767");
    EXPECT_EQ(b.Cifra(c, 9).giudizio, Giudizio::Errata) << "still judged, still wrong";
    // A right answer closes its box, so each one needs a fresh round. The fixed answer 2 counts as
    // right only while the new round again has two lambs.
    for (int i = 0; i < 32767 + 5; ++i) {
        b.Cifra(Box(Colonna::Text1, 0), 2);
        b.modello.NuovoGiro(Richiesta::Attivazione);
    }
    EXPECT_EQ(b.modello.Esatti(), 32767);
    EXPECT_EQ(b.modello.EtichettaEsatti(), " 32767");
}

TEST(ModelloGiro, LeOperazioniCheLaFinestraNonPuoSollevareSonoRifiutate) {
    // The design state shows the buttons as enabled, yet a move is refused because there is no
    // round to act on.
    ModelloPilotato prima;
    EXPECT_TRUE(prima.modello.SpostaFuori().rifiutata) << "before the first round";
    EXPECT_TRUE(prima.modello.SpostaDentro().rifiutata);
    EXPECT_TRUE(prima.modello.SvuotaCasella(Box(Colonna::Text1, 0)).rifiutata);
    EXPECT_EQ(prima.modello.StatoDi(Box(Colonna::Text1, 0)).testo, "Text1");

    ModelloPilotato b;
    b.Giro(3);
    // Run after each refusal on the same model: a refused call must leave the open box, its empty
    // text and the counts as they were, so the cases below do not influence one another.
    const auto controlla = [&](const Esito &e, const char *cosa) {
        EXPECT_TRUE(e.rifiutata) << cosa;
        EXPECT_EQ(b.modello.Aperta(), Box(Colonna::Text1, 0)) << cosa;
        EXPECT_EQ(b.modello.Esatti() + b.modello.Errati(), 0) << cosa;
        EXPECT_EQ(b.modello.StatoDi(Box(Colonna::Text1, 0)).testo, "") << cosa;
        EXPECT_TRUE(Invarianti(b.modello)) << cosa;
    };
    controlla(b.modello.SpostaFuori(), "BtFuori disabled");
    controlla(b.modello.SpostaDentro(), "BtDentro disabled");
    // The same call with Attivazione is accepted in the middle of a round; a request from Command2
    // needs that button to be enabled.
    controlla(b.modello.NuovoGiro(Richiesta::Command2), "Command2 disabled");
    controlla(b.modello.GiudicaRisposta(Box(Colonna::Text2, 0), 51, "3"), "closed box");
    controlla(b.modello.SvuotaCasella(Box(Colonna::Text2, 0)), "closed box");
    // A total of 3 shows rows 0 to 3, so row 5 exists but is hidden. The cases after it lie
    // outside the grid, whose rows run from 0 to 9 and whose column values run from 0 to 3.
    controlla(b.modello.GiudicaRisposta(Box(Colonna::Text1, 5), 51, "3"), "hidden row");
    controlla(b.modello.GiudicaRisposta(Box(Colonna::Text1, 10), 51, "3"), "row 10");
    controlla(b.modello.GiudicaRisposta(Box(Colonna::Text1, -1), 51, "3"), "row -1");
    controlla(b.modello.GiudicaRisposta(Box(static_cast<Colonna>(4), 0), 51, "3"), "column 5");
    EXPECT_EQ(b.estrazioniFatte, 1) << "a refused round draws nothing";
}

} // namespace
