/*
 * Checks the rules that tie a model's counts, boxes, buttons and lamb pictures together, and
 * returns a failure that names the first rule broken. It only reads the model.
 */
#include "ModelloPilotato.h"

testing::AssertionResult Invarianti(const ModelloGiro &m) {
    if (m.Totale() < 2 || m.Totale() > 9)
        return testing::AssertionFailure() << "Totale " << m.Totale();
    if (m.Dentro() < 0 || m.Fuori() < 0 || m.Dentro() + m.Fuori() != m.Totale())
        return testing::AssertionFailure()
               << "Dentro " << m.Dentro() << " + Fuori " << m.Fuori() << " != " << m.Totale();
    int aperte = 0;
    for (int c = 0; c < 4; ++c)
        for (std::int16_t riga = 0; riga < ModelloGiro::Righe; ++riga) {
            const StatoCasella &s = m.StatoDi({static_cast<Colonna>(c), riga});
            // Rows run from 0 to Totale inclusive, so a Totale of 3 shows the four rows 0 to 3.
            if (s.visibile != (riga <= m.Totale()))
                return testing::AssertionFailure() << "row " << riga << " visible wrongly";
            // A hidden box cannot take the typing, enabled or not.
            if (s.abilitata && !s.visibile)
                return testing::AssertionFailure() << "row " << riga << " enabled but hidden";
            aperte += s.abilitata ? 1 : 0;
        }
    const int pulsanti = (m.BtFuori() ? 1 : 0) + (m.BtDentro() ? 1 : 0) + (m.Command2() ? 1 : 0);
    // The player has exactly one thing to do at a time: fill one box or press one button.
    if (aperte + pulsanti != 1 || aperte > 1)
        return testing::AssertionFailure()
               << aperte << " open boxes and " << pulsanti << " enabled buttons";
    for (int posto = 0; posto < ModelloGiro::Posti; ++posto) {
        // Lambs fill the slots from 0 without gaps: with Dentro at 3, Image1 shows in slots 0, 1
        // and 2 only.
        if (m.Image1(posto) != (posto < m.Dentro()))
            return testing::AssertionFailure() << "Image1 slot " << posto;
        if (m.Image2(posto) != (posto < m.Fuori()))
            return testing::AssertionFailure() << "Image2 slot " << posto;
    }
    return testing::AssertionSuccess();
}
