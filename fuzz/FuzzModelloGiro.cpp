// The round model fed any sequence of operations, legal or not, with its draws taken from the
// input too. After each operation: a refused one changed nothing, an accepted one did what the
// window expects of it, and the round's invariants hold.
#include "Conversioni.h"
#include "ModelloGiro.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// Box states compare field by field; internal, found by the snapshot's defaulted comparison.
static bool operator==(const StatoCasella &a, const StatoCasella &b) {
    // A field added to StatoCasella has to be added here too, or the check that a refused
    // operation changes nothing would miss it.
    return a.testo == b.testo && a.abilitata == b.abilitata && a.visibile == b.visibile;
}

namespace {

// The position in this array is the column's index in the snapshot, and the invariants walk it to
// reach the whole grid, so it must name each column once.
constexpr std::array Colonne{Colonna::Text1, Colonna::Text2, Colonna::Text3, Colonna::Text4};

// Everything a caller can read from the model, to compare before and after an operation.
struct Fotografia {
    std::int16_t esatti, errati, totale, dentro, fuori;
    // Stored column after column: column c, row r is at c * Righe + r.
    std::array<StatoCasella, 4 * ModelloGiro::Righe> caselle;
    // Image1's places fill the first half and Image2's the second.
    std::array<bool, 2 * ModelloGiro::Posti> pecore;
    bool btFuori, btDentro, command2, iconaSi, iconaNo;
    std::string etichettaEsatti, etichettaErrati;
    std::uint32_t colore;

    // Being defaulted, the comparison takes in new members by itself, but fotografa must also fill
    // them.
    bool operator==(const Fotografia &) const = default;
};

Fotografia fotografa(const ModelloGiro &m) {
    // The values are matched to the members by position, so this list must follow the declaration
    // order. The two empty braces hold the place of the arrays filled below.
    Fotografia f{m.Esatti(),
                 m.Errati(),
                 m.Totale(),
                 m.Dentro(),
                 m.Fuori(),
                 {},
                 {},
                 m.BtFuori(),
                 m.BtDentro(),
                 m.Command2(),
                 m.ComandoIconaSi(),
                 m.ComandoIconaNo(),
                 m.EtichettaEsatti(),
                 m.EtichettaErrati(),
                 m.Colore()};
    for (std::size_t c = 0; c < Colonne.size(); ++c)
        for (int riga = 0; riga < ModelloGiro::Righe; ++riga)
            f.caselle[c * ModelloGiro::Righe + riga] =
                m.StatoDi({Colonne[c], static_cast<std::int16_t>(riga)});
    for (int posto = 0; posto < ModelloGiro::Posti; ++posto) {
        f.pecore[posto] = m.Image1(posto);
        f.pecore[ModelloGiro::Posti + posto] = m.Image2(posto);
    }
    return f;
}

void verifica(bool condizione, const char *cosa) {
    if (!condizione) {
        std::fprintf(stderr, "round model broke a rule: %s\n", cosa);
        // Aborting makes libFuzzer report the input as a crash and save it. Unlike assert, this
        // check also works when NDEBUG is defined.
        std::abort();
    }
}

std::int16_t atteso(const Fotografia &f, Colonna colonna) {
    // Text1 and Text3 ask for the lambs inside, the other two columns for those outside. Callers
    // pass the snapshot taken before the operation, so the expected answer does not depend on what
    // the operation did.
    return colonna == Colonna::Text1 || colonna == Colonna::Text3 ? f.dentro : f.fuori;
}

// The counter caption after it changed: its digits after the place kept for the sign.
std::string conSegno(std::int16_t n) {
    // A count of 5 becomes " 5". This holds for counts that are not negative, which invarianti
    // checks separately.
    return " " + std::to_string(n);
}

// The invariants of a round between operations, and the state table's counts for the open box
// or the one enabled button.
void invarianti(const ModelloGiro &m) {
    const std::int16_t t = m.Totale();
    verifica(t >= 2 && t <= 9, "Totale in 2 to 9");
    verifica(m.Dentro() >= 0 && m.Fuori() >= 0 && m.Dentro() + m.Fuori() == t,
             "Dentro + Fuori = Totale");
    verifica(m.Esatti() >= 0 && m.Errati() >= 0, "counters never negative");
    int aperte = 0;
    for (Colonna colonna : Colonne)
        for (std::int16_t riga = 0; riga < ModelloGiro::Righe; ++riga) {
            const StatoCasella &s = m.StatoDi({colonna, riga});
            // Totale + 1 rows are visible, because row 0 is the state before any lamb has moved:
            // with 4 lambs, rows 0 to 4.
            verifica(s.visibile == (riga <= t), "rows 0 to Totale visible, the rest hidden");
            aperte += s.abilitata ? 1 : 0;
        }
    const int pulsanti = int{m.BtFuori()} + int{m.BtDentro()} + int{m.Command2()};
    // A single sum covers both cases: it fails when nothing is enabled, when two boxes are open,
    // and when a button is enabled beside an open box.
    verifica(aperte + pulsanti == 1, "one open box or one enabled button");
    for (int posto = 0; posto < ModelloGiro::Posti; ++posto) {
        // Places fill from 0 without gaps: with 3 lambs inside, places 0, 1 and 2 of Image1 are
        // shown and the rest hidden.
        verifica(m.Image1(posto) == (posto < m.Dentro()), "Image1 shows the lambs inside");
        verifica(m.Image2(posto) == (posto < m.Fuori()), "Image2 shows the lambs outside");
    }
    if (const auto aperta = m.Aperta()) {
        // This flag is the phase, not a count. On the way out the row follows Fuori, on the way
        // back Dentro: with 5 lambs and 2 out, the open box in Text1 or Text2 is in row 2.
        const bool fuori = aperta->colonna == Colonna::Text1 || aperta->colonna == Colonna::Text2;
        verifica((fuori ? m.Fuori() : m.Dentro()) == aperta->riga,
                 "the open box's row counts the lambs moved in this phase");
    }
    // These three checks run one way only: an enabled button implies its condition, but the
    // condition may hold while a box is open and the button disabled.
    if (m.BtFuori())
        verifica(m.Fuori() < t, "BtFuori only with a lamb left inside");
    if (m.BtDentro())
        verifica(m.Fuori() > 0, "BtDentro only with a lamb left outside");
    if (m.Command2())
        verifica(m.Fuori() == 0, "Command2 only with every lamb back inside");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n) {
    // Once the bytes run out the provider returns the lowest value of a range, so an operation
    // begun on the last byte still completes. Each pass uses up input, which ends the loop.
    FuzzedDataProvider ingresso(dati, n);
    // Counting up gives each draw a new colour, so a colour replaced by a refused operation would
    // show in the snapshot.
    std::uint32_t colori = 0;
    // Draws come from the input as whole 32-bit words, so the largest draw below 1 is reachable.
    ModelloGiro m(
        [&ingresso] {
            return GeneratoreCasuale::DaParola(ingresso.ConsumeIntegral<std::uint32_t>());
        },
        [&colori] { return ++colori; });
    // Set by the first accepted round. Before that no box counts as open and the round invariants
    // are not applied.
    bool inGioco = false;

    while (ingresso.remaining_bytes() > 0) {
        const Fotografia prima = fotografa(m);
        const std::optional<Casella> apertaPrima = inGioco ? m.Aperta() : std::nullopt;
        // Any box, the six rows past the grid's edges and two columns past its end included.
        Casella casella{static_cast<Colonna>(ingresso.ConsumeIntegralInRange(0, 5)),
                        ingresso.ConsumeIntegralInRange<std::int16_t>(-3, 12)};
        // Numbers 3, 6 and 7 share the default branch, key-up: 3 aims at the box drawn above, 6 at
        // the open box with arbitrary text, and 7 at the open box with the right answer. With no
        // box open, 6 and 7 keep the drawn one.
        const int operazione = ingresso.ConsumeIntegralInRange(0, 7);
        if (operazione >= 6 && apertaPrima)
            casella = *apertaPrima; // a key typed into the open box, as the window delivers it
        // The drawn box can also hit the open one by chance, so this compares the boxes instead of
        // relying on the operation number.
        const bool legittima = apertaPrima && casella == *apertaPrima;
        Esito esito;
        switch (operazione) {
        case 0: {
            const bool bottone = ingresso.ConsumeBool();
            esito = m.NuovoGiro(bottone ? Richiesta::Command2 : Richiesta::Attivazione);
            // An activation must be accepted at any time, even in the middle of a round.
            verifica(esito.rifiutata == (bottone && !prima.command2),
                     "NuovoGiro refused only from a disabled Command2");
            if (!esito.rifiutata) {
                inGioco = true;
                verifica(esito.aperta == Casella{Colonna::Text1, 0}, "a round opens Text1 row 0");
                verifica(m.Dentro() == m.Totale() && m.Fuori() == 0, "a round starts inside");
                verifica(m.Esatti() == prima.esatti && m.Errati() == prima.errati &&
                             m.ComandoIconaSi() == prima.iconaSi &&
                             m.ComandoIconaNo() == prima.iconaNo &&
                             m.EtichettaEsatti() == prima.etichettaEsatti,
                         "a round leaves counters, captions and icons alone");
            }
            break;
        }
        case 1:
            esito = m.AzzeraConteggio();
            // A reset is accepted before the first round too. The caption is a bare "0", without
            // the blank that conSegno puts before a judged count.
            verifica(!esito.rifiutata && m.Esatti() == 0 && m.Errati() == 0 &&
                         m.EtichettaEsatti() == "0" && m.EtichettaErrati() == "0",
                     "a reset zeroes both counters and captions");
            break;
        case 2:
            esito = m.SvuotaCasella(casella);
            verifica(esito.rifiutata == !legittima, "key-down accepted only in the open box");
            if (!esito.rifiutata)
                verifica(m.StatoDi(casella).testo.empty(), "key-down empties the box");
            break;
        case 4:
            esito = m.SpostaFuori();
            verifica(esito.rifiutata == !(inGioco && prima.btFuori),
                     "SpostaFuori accepted only while BtFuori is enabled");
            // If Fuori was 2, it is now 3 and Text1 row 3 must be open. The return in the next
            // case mirrors this with Dentro and Text3.
            if (!esito.rifiutata)
                verifica(m.Fuori() == prima.fuori + 1 &&
                             esito.aperta == Casella{Colonna::Text1, m.Fuori()},
                         "a lamb goes out and Text1 opens at the new Fuori");
            break;
        case 5:
            esito = m.SpostaDentro();
            verifica(esito.rifiutata == !(inGioco && prima.btDentro),
                     "SpostaDentro accepted only while BtDentro is enabled");
            if (!esito.rifiutata)
                verifica(m.Dentro() == prima.dentro + 1 &&
                             esito.aperta == Casella{Colonna::Text3, m.Dentro()},
                         "a lamb comes in and Text3 opens at the new Dentro");
            break;
        default: {
            // Key-up: a pasted text, or (for a key typed into the open box) the right answer.
            const auto codice = ingresso.ConsumeIntegral<std::int16_t>();
            // Random text would seldom match the expected count, and a round moves on only with
            // right answers, so operation 7 supplies one to reach the later phases.
            std::string testo = operazione == 7 && legittima
                                    ? std::to_string(atteso(prima, casella.colonna))
                                    : ingresso.ConsumeRandomLengthString(12);
            esito = m.GiudicaRisposta(casella, codice, testo);
            verifica(esito.rifiutata == !legittima, "key-up accepted only in the open box");
            // This leaves the switch, not the loop, so the snapshot comparison below still runs
            // for the refused key.
            if (esito.rifiutata)
                break;
            verifica(m.StatoDi(casella).testo == testo, "key-up stores the box's text");
            if (codice < 35) {
                verifica(esito.giudizio == Giudizio::NonGiudicata && !esito.aperta,
                         "codes below 35 are not judged");
                break;
            }
            // Made-up text can turn out right as well, so the verdict is predicted from the text's
            // value, not from the operation number.
            const bool giusta = TestoANumero(testo) == atteso(prima, casella.colonna);
            verifica(esito.giudizio == (giusta ? Giudizio::Esatta : Giudizio::Errata),
                     "the verdict compares the text's value with the expected count");
            verifica(m.ComandoIconaSi() == giusta && m.ComandoIconaNo() == !giusta,
                     "one feedback icon, the verdict's");
            // The sum is made in int, so the 16-bit counter cannot overflow in the prediction; a
            // counter already at ContoMassimo is expected to stay there.
            if (giusta)
                verifica(m.Esatti() == std::min<int>(prima.esatti + 1, ModelloGiro::ContoMassimo) &&
                             m.EtichettaEsatti() == conSegno(m.Esatti()) &&
                             m.Errati() == prima.errati && !m.StatoDi(casella).abilitata,
                         "a right answer counts, shows its count and closes the box");
            else
                verifica(m.Errati() == std::min<int>(prima.errati + 1, ModelloGiro::ContoMassimo) &&
                             m.EtichettaErrati() == conSegno(m.Errati()) &&
                             m.Esatti() == prima.esatti && m.Aperta() == casella,
                         "a wrong answer counts, shows its count and leaves the box open");
        }
        }
        if (esito.rifiutata) {
            verifica(fotografa(m) == prima, "a refused operation changes nothing");
            continue;
        }
        // A reset accepted before the first round gets this far, with no round yet to check.
        if (!inGioco)
            continue;
        // Reporting no box is allowed even while one is open, as after a key that is not judged; a
        // reported box must match.
        verifica(esito.aperta == std::nullopt || esito.aperta == m.Aperta(),
                 "the reported box is the open one");
        invarianti(m);
    }
    return 0;
}
