/*
 * Builds the table of conformance cases and judges each one, with no knowledge of the toolkit
 * underneath. Casi turns the tables of Tab and key cases, and the lists written here, into entries
 * holding a name, a function that opens the window and the gestures to make. Prepara runs one
 * entry's function, which leaves the window in `finestra_` and returns a judge; the caller makes
 * the gestures, then hands what it read to Giudica, which runs that judge. The judges point into
 * the suite object and some into its current window, so Giudica belongs between one Prepara and
 * the next.
 */
#include "Conformita.h"

#include "CasiTab.h"
#include "CasiTasti.h"
#include "FormDentroFuori1.h"

#include <cctype>

namespace {

// A window whose design table is the case's own.
struct Prova : Finestra {
    Prova() : Finestra({4500, 3000, Immagine::IconaSorriso, "prova"}) {}
};

// An entry with what the cases leave alike: 600 by 500, no caption, no picture, inside no other
// control. An index of -1 goes with a control named plainly, such as BtFuori, and 0 or more with
// one named with its index, such as Text1(0).
VoceDisegno Voce(Tipo tipo, const char *nome, int indice, int x, int y) {
    return {tipo, nome, indice, x, y, 600, 500, "", CarattereFinestra, {}, nullptr, nullptr};
}

// Three boxes, a picture box, a button and a label: Text1(0), Picture1, BtFuori, Label1,
// Text1(1), Text1(2) in the tab order.
Prova *SetteControlli() {
    auto *finestra = new Prova;
    VoceDisegno riquadro = Voce(Tipo::Riquadro, "Picture1", -1, 1500, 0);
    riquadro.width = riquadro.height = 900;
    // A backend draws a picture box's picture: every design gives it one.
    riquadro.immagine = Immagine::PratoRecinto;
    finestra->Costruisci(
        {Voce(Tipo::Casella, "Text1", 0, 0, 0), riquadro,
         Voce(Tipo::Pulsante, "BtFuori", -1, 900, 0), Voce(Tipo::Etichetta, "Label1", -1, 900, 600),
         Voce(Tipo::Casella, "Text1", 1, 0, 600), Voce(Tipo::Casella, "Text1", 2, 0, 1200)},
        {"Text1(0)", "Picture1", "BtFuori", "Label1", "Text1(1)", "Text1(2)"});
    return finestra;
}

// Three boxes, Text1(0) to Text1(2) in the tab order.
Prova *TreCaselle() {
    auto *finestra = new Prova;
    finestra->Costruisci({Voce(Tipo::Casella, "Text1", 0, 0, 0),
                          Voce(Tipo::Casella, "Text1", 1, 0, 600),
                          Voce(Tipo::Casella, "Text1", 2, 0, 1200)},
                         {"Text1(0)", "Text1(1)", "Text1(2)"});
    return finestra;
}

// Makes a test name out of a description: letters and digits stay, and each run of other
// characters becomes a single '_'. "Box" with "Si No, Enter: Si" gives "Box_Si_No_Enter_Si".
// Descriptions in one area that differ only in punctuation would get the same name.
std::string Nome(const std::string &area, const std::string &cosa) {
    // The '_' put here also means back() below has a character to look at from the first turn of
    // the loop.
    std::string nome = area + "_";
    for (const char c : cosa)
        if (std::isalnum(static_cast<unsigned char>(c)))
            nome += c;
        else if (nome.back() != '_')
            nome += '_';
    // A description that ends in punctuation leaves one '_' at the end. The letters of `area` stop
    // this loop before the string is empty, so `area` must hold at least one.
    while (nome.back() == '_')
        nome.pop_back();
    return nome;
}

// "" when the focus is on `atteso`, else what it is on.
std::string FuocoSu(const Conformita::Osservato &visto, const std::string &atteso) {
    return visto.fuoco == atteso ? "" : "the focus is on '" + visto.fuoco + "', not on " + atteso;
}

// For the text of a failure; whatever is neither Si nor No is reported as Ok.
std::string NomeRisposta(Messaggio::Risposta risposta) {
    using Messaggio::Risposta;
    return risposta == Risposta::Si ? "Si" : risposta == Risposta::No ? "No" : "Ok";
}

} // namespace

Conformita::Conformita() = default;
// Members are destroyed in reverse order of declaration: the judge, then the window, and only
// later the modules, the sound service and the draws that a game window was built with. Moving
// `finestra_` above them in the class would turn that round.
Conformita::~Conformita() = default;

// "Text1(2)" splits at the bracket into "Text1" and "2)"; stoi reads the 2 and stops at the
// closing bracket. A name with no bracket is looked up without an index. A bracket with no number
// after it makes stoi throw.
Controllo Conformita::PerNome(const Finestra &finestra, const std::string &nome) {
    const std::size_t aperta = nome.find('(');
    if (aperta == std::string::npos)
        return finestra.Trova(nome.c_str());
    return finestra.Trova(nome.substr(0, aperta).c_str(), std::stoi(nome.substr(aperta + 1)));
}

const std::vector<Conformita::Caso> &Conformita::Casi() {
    // Built once, at the first call, and kept: the position of a case is its number both in Nomi
    // and in Prepara. The functions stored here outlive the loops below, so they capture their
    // case by value.
    static const std::vector<Caso> casi = [] {
        std::vector<Caso> tutti;

        for (const CasoTab &caso : CasiTab()) {
            std::vector<Gesto> gesti;
            // Showing the window gives a control the focus, so a case that starts from none has to
            // take it off first, as a gesture made after the window is up.
            if (!caso.da)
                gesti.push_back({Gesto::Sfuoca});
            gesti.push_back({caso.indietro ? Gesto::TabIndietro : Gesto::Tab});
            tutti.push_back({Nome("Tab", caso.cosa),
                             [caso](Conformita &c) -> Giudice {
                                 auto *finestra = new Prova;
                                 // The suite owns the window before it is built, so an exception
                                 // further on does not leak it.
                                 c.finestra_.reset(finestra);
                                 finestra->Costruisci(DisegnoTab(), OrdineTab());
                                 finestra->Mostra();
                                 // Many cases leave this function empty, and calling an empty
                                 // std::function throws.
                                 if (caso.prepara)
                                     caso.prepara(*finestra);
                                 // The focus is given after the case's own changes, so disabling
                                 // or hiding a control cannot move it from the starting point.
                                 if (caso.da)
                                     PerNome(*finestra, caso.da).DaiFuoco();
                                 const std::string atteso = caso.atteso;
                                 return [atteso](const Osservato &visto) {
                                     return FuocoSu(visto, atteso);
                                 };
                             },
                             gesti});
        }

        for (const CasoTasti &caso : CasiTasti()) {
            std::vector<Gesto> gesti;
            for (const TastoBattuto &battuto : caso.tasti) {
                gesti.push_back({Gesto::Giu, battuto.tasto, battuto.carattere});
                // A held key is one press, its repeats and one release: the 8 with five repeats
                // makes seven gestures, and the case expects one wrong answer from them.
                for (int i = 0; i < battuto.ripetizioni; ++i)
                    gesti.push_back({Gesto::Ripeti, battuto.tasto, battuto.carattere});
                gesti.push_back({Gesto::Su, battuto.tasto});
            }
            tutti.push_back({Nome("Tasti", caso.nome),
                             [caso](Conformita &c) -> Giudice {
                                 // A round of five lambs, its first box open: draws of Totale and
                                 // colour.
                                 c.estrazioni_.coda = {(5 - 1.5f) / 8.0f, 0.0f};
                                 // One suite object can play many cases in turn, so cues left by
                                 // an earlier one would be counted here. The first draw queued
                                 // above is 3.5 / 8 = 0.4375, and 8 times that plus 1.5 is 5
                                 // again.
                                 c.suono_.suonati.clear();
                                 auto *gioco =
                                     new FormDentroFuori1(c.estrazioni_.Sorgente(), c.moduli_);
                                 c.finestra_.reset(gioco);
                                 gioco->Mostra();
                                 // The judge reads the window itself and ignores what the adapter
                                 // saw. `gioco` is a bare pointer, good for as long as `finestra_`
                                 // holds this window.
                                 return [&c, gioco, caso](const Osservato &) {
                                     const std::string testo = gioco->Trova("Text1", 0).Testo();
                                     const int errati = gioco->Modello().Errati();
                                     const int esatti = gioco->Modello().Esatti();
                                     // Each judgement must have played exactly one cue: "wrong
                                     // then right" leaves 1 wrong, 1 right and so 2 cues. A cue
                                     // too many or too few fails the case even when the text and
                                     // both counts are right.
                                     const auto cues = static_cast<int>(c.suono_.suonati.size());
                                     if (testo == caso.testo && errati == caso.errati &&
                                         esatti == caso.esatti && cues == errati + esatti)
                                         return std::string();
                                     return "Text1(0) holds '" + testo + "' with " +
                                            std::to_string(errati) + " wrong, " +
                                            std::to_string(esatti) + " right and " +
                                            std::to_string(cues) + " cues, not '" + caso.testo +
                                            "' with " + std::to_string(caso.errati) +
                                            " wrong and " + std::to_string(caso.esatti) + " right";
                                 };
                             },
                             gesti});
        }

        // The first activation: the first control that can take the focus, unless the load
        // handler gave it already; shown again, the window keeps it.
        struct PrimoFuoco {
            const char *cosa;
            // Run as the window's load handler; empty when the case has none.
            std::function<void(Finestra &)> caricamento;
            const char *atteso;
        };
        for (const PrimoFuoco &caso : std::vector<PrimoFuoco>{
                 {"the first", {}, "Text1(0)"},
                 {"the first that can take it",
                  [](Finestra &f) { f.Trova("Text1", 0).Abilita(false); }, "Text1(1)"},
                 {"the one the load handler chose",
                  [](Finestra &f) { f.Trova("Text1", 2).DaiFuoco(); }, "Text1(2)"},
             })
            tutti.push_back(
                {Nome("PrimoFuoco", caso.cosa),
                 [caso](Conformita &c) -> Giudice {
                     Prova *finestra = TreCaselle();
                     c.finestra_.reset(finestra);
                     // The handler has to be in place before the first Mostra.
                     if (caso.caricamento)
                         finestra->AlCaricamento([finestra, caso] { caso.caricamento(*finestra); });
                     finestra->Mostra();
                     // The second call checks that showing an open window again does not move the
                     // focus.
                     finestra->Mostra();
                     const std::string atteso = caso.atteso;
                     return [atteso](const Osservato &visto) { return FuocoSu(visto, atteso); };
                 },
                 {}});

        // A key-up handler of Text1(0) that disables or hides the control with the focus: once
        // it has returned, the focus goes on along the tab order, past a picture box while
        // another control can take it, unless the handler gave it to another control.
        struct Passaggio {
            const char *cosa;
            std::function<void(Finestra &)> gestore;
            const char *atteso;
        };
        // Captured by value in the handlers below, which are kept in the static table after this
        // local is gone.
        const auto box = [](Finestra &f, int i) { return f.Trova("Text1", i); };
        for (const Passaggio &caso : std::vector<Passaggio>{
                 {"disabled: past the picture box to the next that takes it",
                  [box](Finestra &f) { box(f, 0).Abilita(false); }, "BtFuori"},
                 {"hidden, the button disabled too: past both",
                  [box](Finestra &f) {
                      box(f, 0).Mostra(false);
                      f.Trova("BtFuori").Abilita(false);
                  },
                  "Text1(1)"},
                 {"disabled, the next box given the focus: straight there",
                  [box](Finestra &f) {
                      // The box with the focus is disabled before another gets it. A backend that
                      // moved the focus at once, not after the handler, would pass through BtFuori
                      // on the way.
                      box(f, 0).Abilita(false);
                      box(f, 2).DaiFuoco();
                  },
                  "Text1(2)"},
                 {"given the focus, then disabled: on from there",
                  [box](Finestra &f) {
                      // The focus is on Text1(1) when it is disabled, so the search starts there
                      // and not at Text1(0), where the key was let go: Text1(2) is next.
                      box(f, 1).DaiFuoco();
                      box(f, 1).Abilita(false);
                  },
                  "Text1(2)"},
                 {"disabled and enabled again: it keeps the focus",
                  [box](Finestra &f) {
                      // At the end of the handler the box can take the focus again, so there is
                      // nothing to hand on.
                      box(f, 0).Abilita(false);
                      box(f, 0).Abilita(true);
                  },
                  "Text1(0)"},
                 {"all but the picture box disabled: the picture box",
                  [box](Finestra &f) {
                      // With the three boxes and the button out, and a label unable to take the
                      // focus, the picture box is the one control left, so here it is not passed
                      // over.
                      for (int i : {0, 1, 2})
                          box(f, i).Abilita(false);
                      f.Trova("BtFuori").Abilita(false);
                  },
                  "Picture1"},
             })
            tutti.push_back(
                {Nome("Passaggio", caso.cosa),
                 [caso](Conformita &c) -> Giudice {
                     Prova *finestra = SetteControlli();
                     c.finestra_.reset(finestra);
                     finestra->Mostra();
                     // No focus is given here: Text1(0) has it as the first control in the tab
                     // order, and the press and release of the 1 key reach it there.
                     finestra->Trova("Text1", 0).AlTastoSu([finestra, caso](std::int16_t, Tasto) {
                         caso.gestore(*finestra);
                     });
                     const std::string atteso = caso.atteso;
                     return [atteso](const Osservato &visto) { return FuocoSu(visto, atteso); };
                 },
                 {{Gesto::Giu, Tasto::Cifra(1), '1'}, {Gesto::Su, Tasto::Cifra(1)}}});

        // A message box opened from the menu over Text1(1): Enter gives the first button's
        // answer, Esc the last's, a click the button's; then the focus is back on Text1(1).
        using Messaggio::Pulsanti;
        using Messaggio::Risposta;
        struct Box {
            const char *cosa;
            Pulsanti pulsanti;
            // Made after the menu command, while the box is open. For a click, the key is an
            // unused {0} and the name is the button's caption.
            Gesto gesto;
            Risposta atteso;
        };
        for (const Box &caso : std::vector<Box>{
                 {"Si No, Enter: Si", Pulsanti::SiNo, {Gesto::Invio}, Risposta::Si},
                 {"Si No, Esc: No", Pulsanti::SiNo, {Gesto::Esc}, Risposta::No},
                 {"Si No, a click on No",
                  Pulsanti::SiNo,
                  {Gesto::Clic, {0}, {}, "No"},
                  Risposta::No},
                 {"Si No, a click on Si",
                  Pulsanti::SiNo,
                  {Gesto::Clic, {0}, {}, "S\u00EC"},
                  Risposta::Si},
                 {"OK, Enter", Pulsanti::Ok, {Gesto::Invio}, Risposta::Ok},
                 {"OK, Esc", Pulsanti::Ok, {Gesto::Esc}, Risposta::Ok},
                 {"OK, a click", Pulsanti::Ok, {Gesto::Clic, {0}, {}, "OK"}, Risposta::Ok},
             })
            tutti.push_back(
                {Nome("Box", caso.cosa),
                 [caso](Conformita &c) -> Giudice {
                     Prova *finestra = SetteControlli();
                     c.finestra_.reset(finestra);
                     // Answers from an earlier case would otherwise be compared with this one's.
                     c.risposte_.clear();
                     finestra->AggiungiComando("mnuProva", "Prova", [&c, finestra, caso] {
                         Messaggio::MsgBox(
                             finestra, "Vuoi uscire dal programma?", Messaggio::Icona::Domanda,
                             caso.pulsanti, "Velmora",
                             [&c](Risposta risposta) { c.risposte_.push_back(risposta); });
                     });
                     finestra->Mostra();
                     // Text1(1) is not the first control, so a window that merely went back to its
                     // first one when the box closed would fail.
                     finestra->Trova("Text1", 1).DaiFuoco();
                     return [&c, caso](const Osservato &visto) {
                         std::string date;
                         for (Risposta risposta : c.risposte_)
                             date += " " + NomeRisposta(risposta);
                         // The whole list is compared, so the box must answer once: no answer
                         // fails, and so does the right answer given twice. The focus is looked at
                         // only when the answer is right.
                         if (c.risposte_ != std::vector{caso.atteso})
                             return "the box answered" + (date.empty() ? " nothing" : date) +
                                    ", not " + NomeRisposta(caso.atteso);
                         return FuocoSu(visto, "Text1(1)");
                     };
                 },
                 {{Gesto::Comando, {0}, {}, "mnuProva"}, caso.gesto}});

        // An announcement from a menu command: screen readers are told the text, and the focus
        // stays where it was.
        for (const auto &[cosa, testo] : std::vector<std::pair<const char *, const char *>>{
                 {"a verdict", "Giusto. Esatti 1, errati 0."},
                 {"accented letters", "Perch\u00E9 s\u00EC."}})
            tutti.push_back({Nome("Annuncio", cosa),
                             [detto = testo](Conformita &c) -> Giudice {
                                 // `detto` copies a pointer to a string literal, so it stays good
                                 // after the loop's vector is gone.
                                 Prova *finestra = SetteControlli();
                                 c.finestra_.reset(finestra);
                                 finestra->AggiungiComando("mnuProva", "Prova", [finestra, detto] {
                                     finestra->Annuncia(detto);
                                 });
                                 finestra->Mostra();
                                 const std::string atteso = detto;
                                 return [atteso](const Osservato &visto) {
                                     // A backend that cannot show announcements leaves this empty,
                                     // and then only the focus is judged. An announcement that is
                                     // present but blank still counts as a wrong one.
                                     if (visto.annuncio && *visto.annuncio != atteso)
                                         return "announced '" + *visto.annuncio + "', not '" +
                                                atteso + "'";
                                     return FuocoSu(visto, "Text1(0)");
                                 };
                             },
                             {{Gesto::Comando, {0}, {}, "mnuProva"}}});
        return tutti;
    }();
    return casi;
}

// In the order of Casi, so the name at position i is that of the case Prepara(i) opens.
std::vector<std::string> Conformita::Nomi() {
    std::vector<std::string> nomi;
    for (const Caso &caso : Casi())
        nomi.push_back(caso.nome);
    return nomi;
}

std::vector<Gesto> Conformita::Prepara(std::size_t n) {
    // A number past the end makes at() throw here, with the previous case's window and judge still
    // in place.
    const Caso &caso = Casi().at(n);
    // The case makes its new window before it hands it to `finestra_`, so without this line the
    // old window would still be open while the new one is constructed.
    finestra_.reset();
    giudice_ = caso.prepara(*this);
    return caso.gesti;
}

// Before the first Prepara there is no judge, and the call throws std::bad_function_call.
std::string Conformita::Giudica(const Osservato &osservato) const {
    return giudice_(osservato);
}
