// The conformance suite over the recording backend: its gestures are the recorder's own.
#include "Accesso.h"
#include "Applicazione.h"
#include "Conformita.h"
#include "FinestraRegistro.h"
#include "PiattaformaRegistro.h"

#include <gtest/gtest.h>

namespace {

// Each parameter is the index of one case of the suite, so each case gets its own test and a fresh
// fixture.
class ConformitaRegistro : public testing::TestWithParam<std::size_t> {
  protected:
    void SetUp() override {
        // This flag is static and outlives the fixture, so a case that ended the program would
        // leave it set for the next one.
        Gestore::fermo = false;
        // The recorder is shared by the whole run; the reset has to come before `rinvia` is set,
        // or it would wipe that setting.
        PiattaformaRegistro::Di() = {};
        // A box answers once a gesture gives its answer, as a real box does.
        PiattaformaRegistro::Di().rinvia = true;
    }

    static FinestraRegistro &Registro(const Finestra &finestra) {
        return static_cast<FinestraRegistro &>(AccessoDriver::Di(finestra));
    }

    // The answer of the open box's button that `scelto` picks.
    static void Rispondi(const std::function<std::size_t(std::size_t pulsanti)> &scelto) {
        PiattaformaRegistro &registro = PiattaformaRegistro::Di();
        ASSERT_FALSE(registro.boxes.empty()) << "no message box is open";
        const auto &valori = registro.boxes.back().valori;
        // `at` throws for an index past the end, so a choice equal to the number of buttons, the
        // result when no caption matches, fails the case instead of reading beyond the list.
        registro.Rispondi(valori.at(scelto(valori.size())));
    }

    void Fai(const Gesto &gesto) {
        FinestraRegistro &w = Registro(suite.Attuale());
        ControlloRegistro *fuoco = w.Fuoco();
        switch (gesto.cosa) {
        case Gesto::Tab:
        case Gesto::TabIndietro:
            return w.Tab(gesto.cosa == Gesto::TabIndietro);
        case Gesto::Sfuoca:
            return w.DaiFuoco(nullptr);
        case Gesto::Giu:
        case Gesto::Ripeti:
        case Gesto::Su:
            ASSERT_NE(fuoco, nullptr) << "a key with the focus on no control";
            fuoco->Premi(gesto.tasto, gesto.cosa != Gesto::Su);
            // The character goes at the end of the text on a press or a repeat, after the control
            // has seen the key; a release adds nothing.
            if (gesto.carattere && gesto.cosa != Gesto::Su)
                fuoco->ImpostaTesto(fuoco->Testo() + *gesto.carattere);
            return;
        case Gesto::Comando:
            return w.Scegli(gesto.nome);
        case Gesto::Invio:
            return Rispondi([](std::size_t) { return 0; });
        case Gesto::Esc:
            // The last button stands for Esc: with two buttons the index is 1, with one it is 0.
            return Rispondi([](std::size_t pulsanti) { return pulsanti - 1; });
        case Gesto::Clic: {
            const std::vector<std::string> &pulsanti =
                PiattaformaRegistro::Di().boxes.back().pulsanti;
            return Rispondi([&](std::size_t) {
                for (std::size_t i = 0; i < pulsanti.size(); ++i) {
                    std::string dicitura = pulsanti[i];
                    std::erase(dicitura, '&');
                    if (dicitura == gesto.nome)
                        return i;
                }
                return pulsanti.size();
            });
        }
        }
    }

    // Declared before `suite`, so it is built first and destroyed last.
    Applicazione applicazione;
    Conformita suite;
};

TEST_P(ConformitaRegistro, Caso) {
    for (const Gesto &gesto : suite.Prepara(GetParam())) {
        Fai(gesto);
        // An ASSERT returns only from the helper it stands in, so the loop has to look for the
        // failure itself before it makes another gesture.
        if (HasFatalFailure())
            return;
    }
    // The current window is asked for again, since a gesture may have replaced the one the case
    // began with.
    const FinestraRegistro &w = Registro(suite.Attuale());
    const ControlloRegistro *fuoco = w.Fuoco();
    const Conformita::Osservato visto{fuoco ? NomeControllo(fuoco->voce.nome, fuoco->voce.indice)
                                            : std::string(),
                                      w.Annunci().empty() ? std::string() : w.Annunci().back()};
    // An empty verdict is a pass; other text appears in the failure message.
    EXPECT_EQ(suite.Giudica(visto), "");
}

INSTANTIATE_TEST_SUITE_P(Suite, ConformitaRegistro,
                         testing::Range(std::size_t{0}, Conformita::Nomi().size()),
                         [](const testing::TestParamInfo<std::size_t> &caso) {
                             return Conformita::Nomi()[caso.param];
                         });

} // namespace
