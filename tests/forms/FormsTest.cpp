// The two windows over the recording backend: what the forms tell the toolkit, and what they do
// with the clicks, keys and menu commands a test gives them. The same source runs in the Linux
// build and, under Wine, in the Windows one.
#include "AccessoDriver.h"
#include "Applicazione.h"
#include "CasiTab.h"
#include "EstrazioniFinte.h"
#include "FinestraRegistro.h"
#include "FormAvvio.h"
#include "FormDentroFuori1.h"
#include "Gestore.h"
#include "GiroDaTastiera.h"
#include "GiroIntero.h"
#include "Messaggio.h"
#include "ModuloColoriSuoni.h"
#include "PiattaformaRegistro.h"
#include "ServizioSuonoFinto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

FinestraRegistro &Registro(const Finestra &finestra) {
    return static_cast<FinestraRegistro &>(AccessoDriver::Di(finestra));
}

// A window whose design table is the test's own.
struct Prova : Finestra {
    Prova() : Finestra({3000, 3000, Immagine::IconaSorriso, "prova"}) {}
};

class FormsTest : public testing::Test {
  protected:
    void SetUp() override {
        Gestore::fermo = false;
        PiattaformaRegistro::Di() = {};
    }
    void TearDown() override { EliminaFinestreAperte(); }

    // A game window shown as the start window shows it: its size and colour entry from the draws.
    FormDentroFuori1 &GiocoAvviato(int totale, int voceColore = 1) {
        estrazioni.coda = {(totale - 1.5f) / 8.0f, (voceColore - 0.5f) / 18.0f};
        auto *gioco = new FormDentroFuori1(estrazioni.Sorgente(), moduli);
        gioco->Mostra();
        return *gioco;
    }

    // Types one key into the control with the focus.
    static void Digita(FinestraRegistro &finestra, Tasto tasto, std::optional<char> carattere) {
        ASSERT_NE(finestra.Fuoco(), nullptr);
        finestra.Fuoco()->Digita(tasto, carattere);
    }
    static void Cifra(FinestraRegistro &finestra, int n) {
        Digita(finestra, Tasto::Cifra(n), static_cast<char>('0' + n));
    }

    // The name of the control with the focus, "" for none.
    static std::string NomeDelFuoco(const FinestraRegistro &finestra) {
        const ControlloRegistro *c = finestra.Fuoco();
        return c ? NomeControllo(c->voce.nome, c->voce.indice) : std::string();
    }

    // How many of the nine lambs of `nome` show.
    static int Visibili(const FinestraRegistro &finestra, const char *nome) {
        int n = 0;
        for (int i = 0; i < 9; ++i)
            n += finestra.Controllo(NomeControllo(nome, i)).Visibile() ? 1 : 0;
        return n;
    }

    std::vector<std::string> Cues() const {
        std::vector<std::string> nomi;
        for (const auto &file : suono.suonati)
            nomi.push_back(file.filename().string());
        return nomi;
    }

    Applicazione applicazione;
    EstrazioniFinte estrazioni;
    ServizioSuonoFinto suono;
    ModuloColoriSuoni moduli{estrazioni.Sorgente(), suono, "/velmora"};
};

TEST_F(FormsTest, TheGameWindowsDesignAndFirstActivation) {
    auto *gioco = new FormDentroFuori1(estrazioni.Sorgente(), moduli);
    FinestraRegistro &w = Registro(*gioco);
    EXPECT_EQ(w.disegno.larghezza, 11970);
    EXPECT_EQ(w.disegno.altezza, 8655);
    EXPECT_EQ(w.ColoreSfondo(), (Colore{0x00, 0xFF, 0x00}));
    EXPECT_EQ(w.Controllo("Text4(9)").Testo(), "Text1");
    std::vector<std::string> comandi;
    for (const auto &comando : w.Comandi())
        comandi.push_back(comando.nome + "|" + comando.caption);
    EXPECT_EQ(comandi,
              (std::vector<std::string>{"MenuAzzera|Azzera conteggio         ",
                                        "MenuInformazioni|Informazioni         ", "mnuEsci|Esci"}));
    // In the design state every control is enabled and shown: Tab shows the order.
    for (const auto &[da, dopo] : std::vector<std::pair<std::string, std::string>>{
             {"Text1(9)", "Text2(0)"},
             {"Text2(9)", "BtDentro"},
             {"Text3(4)", "Text4(4)"},
             {"Text4(4)", "Text3(5)"},
             {"Command2", "Picture1"},
             {"Picture1", "BtFuori"},
             {"BtFuori", "Text1(0)"},
             {"Text4(9)", "Command2"},
         }) {
        w.DaiFuoco(&w.Controllo(da));
        w.Tab(false);
        ASSERT_NE(w.Fuoco(), nullptr);
        EXPECT_EQ(NomeControllo(w.Fuoco()->voce.nome, w.Fuoco()->voce.indice), dopo) << da;
    }

    estrazioni.coda = {(4 - 1.5f) / 8.0f, (3 - 0.5f) / 18.0f};
    gioco->Mostra();
    EXPECT_TRUE(w.Visibile());
    EXPECT_EQ(estrazioni.fatte, 2);
    EXPECT_EQ(gioco->Modello().Totale(), 4);
    EXPECT_EQ(w.ColoreSfondo(), (Colore{0xFF, 0x00, 0x00}));
    EXPECT_EQ(w.Controllo("EtichettaEsatti").Testo(), "0");
    EXPECT_EQ(w.Fuoco(), &w.Controllo("Text1(0)"));
    for (int riga = 0; riga < 10; ++riga)
        for (int c = 1; c <= 4; ++c) {
            const ControlloRegistro &box =
                w.Controllo(NomeControllo(("Text" + std::to_string(c)).c_str(), riga));
            EXPECT_EQ(box.Testo(), "");
            EXPECT_EQ(box.Visibile(), riga <= 4);
            EXPECT_EQ(box.Abilitato(), c == 1 && riga == 0);
        }
    EXPECT_EQ(Visibili(w, "Image1"), 4);
    EXPECT_EQ(Visibili(w, "Image2"), 0);
    EXPECT_FALSE(w.Controllo("BtFuori").Abilitato());
    // Shown again: no second load or activation, nothing drawn.
    gioco->Mostra();
    EXPECT_EQ(estrazioni.fatte, 2);
}

// A whole round (GiroIntero.h) over the recording backend, then the next round.
TEST_F(FormsTest, AWholeRoundWithAWrongAnswer) {
    FinestraRegistro &w = Registro(GiocoAvviato(3));
    ControlloRegistro &command2 = w.Controllo("Command2");
    const TavoloGiro tavolo{
        [&w](const std::string &n) { return w.Controllo(n).Abilitato(); },
        [&w](const std::string &n) { return w.Controllo(n).Visibile(); },
        [&w](const std::string &n) { return w.Controllo(n).Testo(); },
        [&w](const std::string &n) { w.Controllo(n).Clicca(); },
        [&w] { return NomeDelFuoco(w); },
        [&w](int n) { Cifra(w, n); },
        [&w](const char *nome) { return Visibili(w, nome); },
        [this] { return Cues().empty() ? std::string() : Cues().back(); },
        [&w] { return w.Annunci().empty() ? std::string() : w.Annunci().back(); },
    };
    int giuste = 0;
    EXPECT_EQ(GiocaUnGiro(tavolo, giuste), std::vector<std::string>{});
    ASSERT_TRUE(command2.Abilitato());
    EXPECT_EQ(giuste, 16);
    EXPECT_EQ(Cues().size(), 17u);
    EXPECT_EQ(w.Annunci().size(), 17u);
    EXPECT_EQ(Visibili(w, "Image1"), 3);
    // No open box is left to type into.
    EXPECT_TRUE(w.Fuoco() == nullptr || w.Fuoco()->voce.tipo != Tipo::Casella);

    estrazioni.coda = {(7 - 1.5f) / 8.0f, (17 - 0.5f) / 18.0f};
    command2.Clicca();
    EXPECT_EQ(w.ColoreSfondo(), (Colore{0x00, 0x00, 0xFF}));
    EXPECT_EQ(w.Controllo("EtichettaEsatti").Testo(), " 16");
    EXPECT_EQ(w.Annunci().size(), 17u);
    EXPECT_EQ(w.Fuoco(), &w.Controllo("Text1(0)"));
    EXPECT_EQ(Visibili(w, "Image1"), 7);
}

// A round of two played by the keyboard alone (GiroDaTastiera.h): the focus goes straight from
// each box's right answer to the box it opened or, at a row's end, to the button it enabled;
// Return there moves the lamb, and on "avanti" starts the next round.
TEST_F(FormsTest, AtARowsEndTheFocusGoesToTheButtonTheAnswerEnabled) {
    FinestraRegistro &w = Registro(GiocoAvviato(2));
    const TastieraGiro tastiera{
        [&w] { return NomeDelFuoco(w); },
        [&w](int n) { Cifra(w, n); },
        // The toolkit under the forms presses the focused button; this backend has no keys.
        [&w] { w.Fuoco()->Clicca(); },
        [&w](const char *nome) { return Visibili(w, nome); },
    };
    const std::size_t fuochi = w.Fuochi().size();
    const std::map<std::string, std::string> dopo = GiocaDaTastiera(tastiera);
    for (const CasoFineRiga &caso : CasiFineRiga()) {
        SCOPED_TRACE(caso.cosa);
        if (!dopo.contains(caso.box))
            ADD_FAILURE() << caso.box << " was never answered; the focus went to "
                          << testing::PrintToString(w.Fuochi());
        else
            EXPECT_EQ(dopo.at(caso.box), caso.fuoco) << "after the right answer in " << caso.box;
    }
    // 12 boxes answered and 4 lambs moved, one focus move each: none on the way through another.
    EXPECT_EQ(w.Fuochi().size() - fuochi, 16u) << testing::PrintToString(w.Fuochi());
    EXPECT_EQ(std::count(w.Fuochi().begin(), w.Fuochi().end(), "Picture1"), 0);
    tastiera.invio();
    EXPECT_EQ(NomeDelFuoco(w), "Text1(0)");
}

// The box a round opens takes the focus before its text is emptied, at the first activation and
// at "avanti": a screen reader that reads the box's change after it has the focus says nothing
// of the focus coming to it.
TEST_F(FormsTest, TheRoundsFirstBoxTakesTheFocusBeforeItsTextIsEmptied) {
    auto *gioco = new FormDentroFuori1(estrazioni.Sorgente(), moduli);
    FinestraRegistro &w = Registro(*gioco);
    const auto suoi = [&w](std::size_t da) {
        std::vector<std::string> voci;
        std::copy_if(w.Cronaca().begin() + static_cast<std::ptrdiff_t>(da), w.Cronaca().end(),
                     std::back_inserter(voci),
                     [](const std::string &voce) { return voce.ends_with(" Text1(0)"); });
        return voci;
    };
    const std::vector<std::string> attesi{"fuoco Text1(0)", "testo Text1(0)"};
    estrazioni.coda = {(2 - 1.5f) / 8.0f, 0.0f};
    std::size_t da = w.Cronaca().size();
    gioco->Mostra();
    EXPECT_EQ(suoi(da), attesi) << "the first activation";

    const TastieraGiro tastiera{
        [&w] { return NomeDelFuoco(w); },
        [&w](int n) { Cifra(w, n); },
        [&w] { w.Fuoco()->Clicca(); },
        [&w](const char *nome) { return Visibili(w, nome); },
    };
    GiocaDaTastiera(tastiera);
    ASSERT_EQ(NomeDelFuoco(w), "Command2");
    estrazioni.coda = {(3 - 1.5f) / 8.0f, 0.0f};
    da = w.Cronaca().size();
    tastiera.invio();
    EXPECT_EQ(suoi(da), attesi) << "avanti";
    EXPECT_EQ(w.Controllo("Text1(0)").Testo(), "");
}

// What a screen reader is told: each verdict with both counts, a reset, and nothing for an
// activation, a move or a new round. Totale 2: Text1(0) expects 2, Text2(0) 0.
TEST_F(FormsTest, EveryVerdictAndResetIsAnnouncedAndNothingElse) {
    FinestraRegistro &w = Registro(GiocoAvviato(2));
    struct Passo {
        const char *cosa;
        std::function<void()> fai;
        std::vector<std::string> nuovi;
    };
    const auto cifra = [&w](int n) { return [&w, n] { Cifra(w, n); }; };
    const auto scegli = [&w](const char *nome) { return [&w, nome] { w.Scegli(nome); }; };
    const std::vector<Passo> passi{
        {"the first activation", [] {}, {}},
        {"a right answer", cifra(2), {"Giusto. Esatti 1, errati 0."}},
        {"a wrong answer", cifra(5), {"Sbagliato. Esatti 1, errati 1."}},
        {"a second wrong answer", cifra(5), {"Sbagliato. Esatti 1, errati 2."}},
        {"an unjudged key", [&w] { Digita(w, Tasto::Backspace, {}); }, {}},
        {"a right answer ending the column", cifra(0), {"Giusto. Esatti 2, errati 2."}},
        {"a lamb moved out",
         [&w] {
             EXPECT_TRUE(w.Controllo("BtFuori").Abilitato());
             w.Controllo("BtFuori").Clicca();
         },
         {}},
        {"a reset", scegli("MenuAzzera"), {"Conteggio azzerato."}},
        {"a second reset", scegli("MenuAzzera"), {"Conteggio azzerato."}},
        {"the information box", scegli("MenuInformazioni"), {}},
    };
    std::vector<std::string> attesi;
    for (const Passo &passo : passi) {
        SCOPED_TRACE(passo.cosa);
        ControlloRegistro *fuoco = w.Fuoco();
        const std::size_t fuochi = w.Fuochi().size();
        passo.fai();
        // The focus goes straight to where it ends, through no other control.
        EXPECT_LE(w.Fuochi().size(), fuochi + 1);
        attesi.insert(attesi.end(), passo.nuovi.begin(), passo.nuovi.end());
        EXPECT_EQ(w.Annunci(), attesi);
        // An announcement moves no focus: a wrong answer leaves it in the box.
        if (passo.nuovi.size() == 1 && passo.nuovi[0].starts_with("Sbagliato")) {
            EXPECT_EQ(w.Fuoco(), fuoco);
        }
    }
}

// A handler that disables or hides the control with the focus: the focus stays until the handler
// returns, then goes on along the tab order, past a picture box while another control can take
// it, only if the handler gave it to no other control.
TEST_F(FormsTest, TheFocusLeavesADisabledControlOnceTheHandlerHasReturned) {
    // clang-format off
    const auto box = [](int i) { return VoceDisegno{Tipo::Casella, "Text1", i, 0, 600 * i, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr}; };
    const VoceDisegno pulsante{Tipo::Pulsante, "BtFuori", -1, 900, 0, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr};
    const VoceDisegno etichetta{Tipo::Etichetta, "Label1", -1, 900, 600, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr};
    const VoceDisegno riquadro{Tipo::Riquadro, "Picture1", -1, 1500, 0, 900, 900, "", CarattereFinestra, {}, nullptr, nullptr};
    // clang-format on
    struct Caso {
        const char *cosa;
        std::function<void(Finestra &)> gestore;
        std::vector<std::string> fuochi;
        std::size_t dati = 0; // the focus moves the handler makes itself
    };
    const auto trova = [](Finestra &f, int i) { return f.Trova("Text1", i); };
    for (const Caso &caso : std::vector<Caso>{
             {"disabled: past the picture box to the next that takes it",
              [&](Finestra &f) { trova(f, 0).Abilita(false); },
              {"BtFuori"}},
             {"hidden, the button disabled too: past both",
              [&](Finestra &f) {
                  trova(f, 0).Mostra(false);
                  f.Trova("BtFuori").Abilita(false);
              },
              {"Text1(1)"}},
             {"disabled, the next box given the focus: straight there",
              [&](Finestra &f) {
                  trova(f, 0).Abilita(false);
                  trova(f, 2).DaiFuoco();
              },
              {"Text1(2)"},
              1},
             {"given the focus, then disabled: on from there",
              [&](Finestra &f) {
                  trova(f, 1).DaiFuoco();
                  trova(f, 1).Abilita(false);
              },
              {"Text1(1)", "Text1(2)"},
              1},
             {"disabled and enabled again: it keeps the focus",
              [&](Finestra &f) {
                  trova(f, 0).Abilita(false);
                  trova(f, 0).Abilita(true);
              },
              {}},
             {"all but the picture box disabled: the picture box",
              [&](Finestra &f) {
                  trova(f, 0).Abilita(false);
                  trova(f, 1).Abilita(false);
                  trova(f, 2).Abilita(false);
                  f.Trova("BtFuori").Abilita(false);
              },
              {"Picture1"}},
             {"everything else disabled: nowhere to go",
              [&](Finestra &f) {
                  trova(f, 0).Abilita(false);
                  trova(f, 1).Abilita(false);
                  trova(f, 2).Abilita(false);
                  f.Trova("BtFuori").Abilita(false);
                  f.Trova("Picture1").Mostra(false);
              },
              {}},
         }) {
        SCOPED_TRACE(caso.cosa);
        auto *finestra = new Prova;
        finestra->Costruisci({box(0), riquadro, pulsante, etichetta, box(1), box(2)},
                             {"Text1(0)", "Picture1", "BtFuori", "Label1", "Text1(1)", "Text1(2)"});
        FinestraRegistro &w = Registro(*finestra);
        finestra->Mostra(); // the focus goes to Text1(0), the first control that takes it
        ASSERT_EQ(w.Fuochi(), std::vector<std::string>{"Text1(0)"});
        bool tenuto = true;
        trova(*finestra, 0).AlTastoSu([&](std::int16_t, Tasto) {
            caso.gestore(*finestra);
            tenuto = w.Fuochi().size() == 1 + caso.dati;
        });
        Digita(w, Tasto::Cifra(1), '1');
        EXPECT_TRUE(tenuto) << "the focus moved before the handler returned";
        EXPECT_EQ(std::vector<std::string>(w.Fuochi().begin() + 1, w.Fuochi().end()), caso.fuochi);
        delete finestra;
    }

    // Outside any handler the focus goes on at once.
    auto *finestra = new Prova;
    finestra->Costruisci({box(0), pulsante}, {"Text1(0)", "BtFuori"});
    finestra->Mostra();
    finestra->Trova("Text1", 0).Abilita(false);
    EXPECT_EQ(Registro(*finestra).Fuochi(), (std::vector<std::string>{"Text1(0)", "BtFuori"}));
    delete finestra;
}

// Each key-down a box reports has its key-up there: Tab's release, which reaches the control Tab
// gave the focus to, is reported by the box it left as the focus goes.
TEST_F(FormsTest, TabsKeyUpIsReportedByTheBoxItLeft) {
    // clang-format off
    const auto box = [](int i) { return VoceDisegno{Tipo::Casella, "Text1", i, 0, 600 * i, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr}; };
    // clang-format on
    for (const bool soloUna : {false, true}) {
        SCOPED_TRACE(soloUna ? "one box can take the focus" : "two boxes");
        auto *finestra = new Prova;
        finestra->Costruisci({box(0), box(1)}, {"Text1(0)", "Text1(1)"});
        std::vector<std::string> tasti;
        for (int i : {0, 1}) {
            Controllo casella = finestra->Trova("Text1", i);
            casella.AlTastoGiu([&tasti](std::int16_t indice, Tasto tasto) {
                tasti.push_back("giù " + std::to_string(indice) + " " +
                                std::to_string(tasto.codice));
            });
            casella.AlTastoSu([&tasti](std::int16_t indice, Tasto tasto) {
                tasti.push_back("su " + std::to_string(indice) + " " +
                                std::to_string(tasto.codice));
            });
        }
        finestra->Mostra();
        finestra->Trova("Text1", 1).Abilita(!soloUna);
        Registro(*finestra).Tab(false);
        const std::vector<std::string> attesi =
            soloUna ? std::vector<std::string>{"giù 0 9", "su 0 9"}
                    : std::vector<std::string>{"giù 0 9", "su 0 9", "su 1 9"};
        EXPECT_EQ(tasti, attesi);
        delete finestra;
    }
}

// A Tab the backend still reports once the program is ending moves the focus nowhere.
TEST_F(FormsTest, TabAfterTheEndMovesNoFocus) {
    auto *finestra = new Prova;
    finestra->Costruisci(DisegnoTab(), OrdineTab());
    finestra->Mostra();
    FinestraRegistro &w = Registro(*finestra);
    const std::string prima = NomeDelFuoco(w);
    ASSERT_NE(prima, "") << "the first activation gave the focus to no control";
    Applicazione::Fine();
    w.Tab(false);
    EXPECT_EQ(NomeDelFuoco(w), prima) << "Tab moved the focus after Applicazione::Fine";
    delete finestra;
}

// The first activation gives the focus to the first control that can take it, as a dialog does,
// unless the load handler gave it already; a window shown again keeps its focus.
TEST_F(FormsTest, TheFirstActivationGivesTheFirstControlTheFocus) {
    // clang-format off
    const auto box = [](int i) { return VoceDisegno{Tipo::Casella, "Text1", i, 0, 600 * i, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr}; };
    // clang-format on
    struct Caso {
        const char *cosa;
        std::function<void(Finestra &)> caricamento;
        std::vector<std::string> fuochi;
    };
    for (const Caso &caso : std::vector<Caso>{
             {"the first", {}, {"Text1(0)"}},
             {"the first that can take it",
              [](Finestra &f) { f.Trova("Text1", 0).Abilita(false); },
              {"Text1(1)"}},
             {"the one the load handler chose",
              [](Finestra &f) { f.Trova("Text1", 2).DaiFuoco(); },
              {"Text1(2)"}},
         }) {
        SCOPED_TRACE(caso.cosa);
        auto *finestra = new Prova;
        finestra->Costruisci({box(0), box(1), box(2)}, {"Text1(0)", "Text1(1)", "Text1(2)"});
        if (caso.caricamento)
            finestra->AlCaricamento([&] { caso.caricamento(*finestra); });
        finestra->Mostra();
        finestra->Mostra();
        EXPECT_EQ(Registro(*finestra).Fuochi(), caso.fuochi);
        delete finestra;
    }
}

TEST_F(FormsTest, MenuCommandsAndMessageBoxAnswers) {
    FormDentroFuori1 &gioco = GiocoAvviato(2);
    FinestraRegistro &w = Registro(gioco);
    Cifra(w, 2);
    Cifra(w, 5);
    ControlloRegistro *fuoco = w.Fuoco();
    PiattaformaRegistro &registro = PiattaformaRegistro::Di();

    w.Scegli("MenuInformazioni");
    ASSERT_EQ(registro.boxes.size(), 1u);
    EXPECT_NE(registro.boxes[0].testo.find(" ----------------------- \nhttps://"),
              std::string::npos);
    EXPECT_EQ(registro.boxes[0].titolo, "Velmora");
    EXPECT_EQ(registro.boxes[0].icona, Messaggio::Icona::Informazione);
    EXPECT_EQ(registro.boxes[0].pulsanti, std::vector<std::string>{"OK"});

    registro.risposte = {Messaggio::Risposta::No};
    w.Scegli("mnuEsci");
    ASSERT_EQ(registro.boxes.size(), 2u);
    EXPECT_EQ(registro.boxes[1].testo, "Vuoi uscire dal programma?");
    EXPECT_EQ(registro.boxes[1].icona, Messaggio::Icona::Domanda);
    EXPECT_EQ(registro.boxes[1].pulsanti, (std::vector<std::string>{"&Sì", "&No"}));
    EXPECT_FALSE(registro.fine);
    EXPECT_EQ(w.Controllo("EtichettaEsatti").Testo(), " 1");
    EXPECT_EQ(w.Controllo("EtichettaErrati").Testo(), " 1");
    ASSERT_EQ(w.Fuoco(), fuoco);

    // The open box's text changed with no key: the reset leaves it be.
    w.Fuoco()->ImpostaTesto("7");
    w.Scegli("MenuAzzera");
    EXPECT_EQ(w.Controllo("EtichettaEsatti").Testo(), "0");
    EXPECT_EQ(w.Controllo("EtichettaErrati").Testo(), "0");
    EXPECT_EQ(w.Fuoco()->Testo(), "7");

    // Yes ends the program: from then on no handler runs.
    registro.risposte = {Messaggio::Risposta::Si};
    w.Scegli("mnuEsci");
    EXPECT_TRUE(registro.fine);
    const int esatti = gioco.Modello().Esatti();
    Cifra(w, 0);
    w.Scegli("MenuInformazioni");
    EXPECT_EQ(gioco.Modello().Esatti(), esatti);
    EXPECT_EQ(registro.boxes.size(), 3u);
}

// A message box has the focus while it is open; answered, at once or, as on the page, after the
// handler that opened it has returned, it gives the focus back to the control that had it, once.
TEST_F(FormsTest, AMessageBoxGivesTheFocusBackToTheControlThatHadIt) {
    using Messaggio::Risposta;
    struct Caso {
        const char *cosa;
        const char *comando;
        Risposta risposta;
        bool rinvia;
        bool aFineRiga; // the focus on the move button a row's end gave it to
    };
    for (const Caso &caso : std::vector<Caso>{
             {"Informazioni, from the open box", "MenuInformazioni", Risposta::Ok, false, false},
             {"Esci answered No", "mnuEsci", Risposta::No, false, false},
             {"Esci answered No after its handler returned", "mnuEsci", Risposta::No, true, false},
             {"Informazioni, from the move button", "MenuInformazioni", Risposta::Ok, false, true},
         }) {
        SCOPED_TRACE(caso.cosa);
        PiattaformaRegistro &registro = PiattaformaRegistro::Di() = {};
        FinestraRegistro &w = Registro(GiocoAvviato(2));
        if (caso.aFineRiga) {
            Cifra(w, 2);
            Cifra(w, 0);
        }
        const std::string prima = NomeDelFuoco(w);
        ASSERT_EQ(prima, caso.aFineRiga ? "BtFuori" : "Text1(0)");
        const std::size_t fuochi = w.Fuochi().size();
        registro.risposte = {caso.risposta};
        registro.rinvia = caso.rinvia;
        w.Scegli(caso.comando);
        ASSERT_EQ(registro.boxes.size(), 1u);
        if (caso.rinvia) {
            EXPECT_EQ(NomeDelFuoco(w), "") << "the message box has the focus while it is open";
            registro.Rispondi(caso.risposta);
        }
        EXPECT_EQ(NomeDelFuoco(w), prima) << "after the box was answered";
        EXPECT_EQ(std::vector<std::string>(w.Fuochi().begin() + fuochi, w.Fuochi().end()),
                  std::vector<std::string>{prima});
        EXPECT_FALSE(registro.fine);
        EliminaFinestreAperte();
    }
}

// A web page's box answers after the handler that opened it has returned.
TEST_F(FormsTest, AnAnswerThatComesAfterTheHandlerReturnedIsActedOn) {
    FormDentroFuori1 &gioco = GiocoAvviato(2);
    FinestraRegistro &w = Registro(gioco);
    PiattaformaRegistro &registro = PiattaformaRegistro::Di();
    registro.rinvia = true;
    w.Scegli("mnuEsci");
    ASSERT_EQ(registro.boxes.size(), 1u);
    registro.Rispondi(Messaggio::Risposta::No);
    EXPECT_FALSE(registro.fine);
    w.Scegli("mnuEsci");
    EXPECT_FALSE(registro.fine);
    registro.Rispondi(Messaggio::Risposta::Si);
    EXPECT_TRUE(registro.fine);

    // Once the program is ending, a box's answer reaches nobody.
    int risposte = 0;
    Messaggio::MsgBox(&gioco, "?", Messaggio::Icona::Domanda, Messaggio::Pulsanti::SiNo, "Velmora",
                      [&risposte](Messaggio::Risposta) { ++risposte; });
    registro.Rispondi(Messaggio::Risposta::Si);
    EXPECT_EQ(risposte, 0);
}

TEST_F(FormsTest, TheStartWindowOpensTheGameAndGoes) {
    estrazioni.coda = {(9 - 0.5f) / 18.0f};
    auto *avvio = new FormAvvio(estrazioni.Sorgente(), moduli);
    FinestraRegistro &w = Registro(*avvio);
    EXPECT_EQ(w.disegno.larghezza, 9600);
    EXPECT_EQ(w.disegno.puntatore, Immagine::CursoreFreccia);
    EXPECT_EQ(w.ColoreSfondo(), (Colore{0x80, 0x80, 0xFF}));
    EXPECT_EQ(w.Controllo("BottoneAvvio").ColoreFaccia(), (Colore{0xC0, 0xC0, 0xC0}));
    EXPECT_TRUE(w.Controllo("Label2(0)").Adattata());
    avvio->Mostra();
    EXPECT_EQ(estrazioni.fatte, 1);
    EXPECT_EQ(w.ColoreSfondo(), (Colore{0x80, 0xFF, 0x80}));

    estrazioni.coda = {(6 - 1.5f) / 8.0f, 0.0f};
    w.Controllo("BottoneAvvio").Clicca();
    // The start window goes once the handler has returned, not before.
    ASSERT_EQ(AccessoDriver::Aperte().size(), 2u);
    EXPECT_TRUE(w.Chiusa());
    PiattaformaRegistro::Consegna();
    ASSERT_EQ(AccessoDriver::Aperte().size(), 1u);
    auto *gioco = dynamic_cast<FormDentroFuori1 *>(AccessoDriver::Aperte().front());
    ASSERT_NE(gioco, nullptr);
    EXPECT_TRUE(Registro(*gioco).Visibile());
    EXPECT_EQ(gioco->Modello().Totale(), 6);
}

// A design table with a fault is refused whole, with the control named; so is a name not in it.
TEST_F(FormsTest, ABadDesignIsAnErrorNamingTheControl) {
    // clang-format off
    const VoceDisegno riquadro{Tipo::Riquadro, "Picture1", -1, 0, 0, 900, 900, "", CarattereFinestra, Immagine::PratoRecinto, nullptr, nullptr};
    const VoceDisegno etichetta{Tipo::Etichetta, "Label1", -1, 0, 0, 900, 300, "Esatti", CarattereFinestra, {}, nullptr, nullptr};
    const VoceDisegno agnello{Tipo::Immagine, "Image1", 0, 0, 0, 735, 735, "", CarattereFinestra, Immagine::PecoraDentro, "Picture1", nullptr};
    const VoceDisegno agnelloFuori{Tipo::Immagine, "Image1", 1, 0, 0, 735, 735, "", CarattereFinestra, Immagine::PecoraDentro, "Pictur1", nullptr};
    const VoceDisegno agnelloInEtichetta{Tipo::Immagine, "Image1", 2, 0, 0, 735, 735, "", CarattereFinestra, Immagine::PecoraDentro, "Label1", nullptr};
    // clang-format on
    struct Caso {
        std::vector<VoceDisegno> disegno;
        std::vector<std::string> ordineTab;
        const char *errore;
    };
    for (const Caso &caso : std::vector<Caso>{
             {{riquadro, agnello},
              {"Picture1", "Image1(0)", "Text1(0)"},
              "the tab order names Text1(0), which is not in the window's design"},
             {{riquadro, agnelloFuori},
              {},
              "the control Image1(1) lies in Pictur1, which is no picture box before it in the "
              "window's design"},
             {{etichetta, agnelloInEtichetta},
              {},
              "the control Image1(2) lies in Label1, which is no picture box before it in the "
              "window's design"},
             {{agnello, riquadro},
              {},
              "the control Image1(0) lies in Picture1, which is no picture box before it in the "
              "window's design"},
             {{etichetta, riquadro, etichetta},
              {},
              "the control Label1 is in the window's design twice"},
         }) {
        SCOPED_TRACE(caso.errore);
        auto *finestra = new Prova;
        try {
            finestra->Costruisci(caso.disegno, caso.ordineTab);
            ADD_FAILURE() << "no error";
        } catch (const PiattaformaRegistro::ErroreDisegno &errore) {
            EXPECT_STREQ(errore.what(), caso.errore);
        }
        // Refused whole: no control of the table was made.
        EXPECT_THROW(Registro(*finestra).Controllo("Picture1"), std::logic_error);
        delete finestra;
    }
    auto *finestra = new Prova;
    finestra->Costruisci({riquadro, agnello}, {"Image1(0)"});
    EXPECT_THROW(finestra->Trova("Image1"), PiattaformaRegistro::ErroreDisegno);
    EXPECT_THROW(finestra->Costruisci({riquadro}, {}), PiattaformaRegistro::ErroreDisegno);
    delete finestra;
}

// An operation a kind lacks does nothing, and never reaches the backend.
TEST_F(FormsTest, OperationsAKindLacksDoNothing) {
    // clang-format off
    auto *finestra = new Prova;
    finestra->Costruisci({
        {Tipo::Linea, "Line1", 0, 0, 0, 0, 900, "", CarattereFinestra, {}, nullptr, nullptr},
        {Tipo::Casella, "Text1", 0, 0, 0, 600, 500, "Text1", CarattereFinestra, {}, nullptr, nullptr},
        {Tipo::Pulsante, "BtFuori", -1, 0, 0, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr},
    }, {});
    // clang-format on
    int chiamate = 0;
    Controllo linea = finestra->Trova("Line1", 0);
    linea.ImpostaTesto("x");
    linea.ImpostaColore({1, 2, 3});
    linea.AdattaAlTesto();
    linea.AlClic([&chiamate] { ++chiamate; });
    Controllo box = finestra->Trova("Text1", 0);
    box.AlClic([&chiamate] { ++chiamate; });
    box.ImpostaColore({1, 2, 3});
    Controllo pulsante = finestra->Trova("BtFuori");
    pulsante.AlTastoGiu([&chiamate](std::int16_t, Tasto) { ++chiamate; });
    FinestraRegistro &w = Registro(*finestra);
    EXPECT_EQ(linea.Testo(), "");
    EXPECT_EQ(w.Controllo("Line1(0)").Testo(), "");
    EXPECT_FALSE(w.Controllo("Line1(0)").ColoreFaccia());
    EXPECT_FALSE(w.Controllo("Line1(0)").Adattata());
    EXPECT_FALSE(w.Controllo("Text1(0)").ColoreFaccia());
    w.Controllo("Text1(0)").Clicca();
    w.Controllo("BtFuori").Clicca();
    w.Controllo("Text1(0)").Digita(Tasto::Cifra(1), '1');
    EXPECT_EQ(chiamate, 0);
    delete finestra;
}

} // namespace
