#include "FuocoFinestra.h"

#include "Gestore.h"
#include "VoceControllo.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

namespace {

// The first control after `da` along `ordine` (before it, `indietro`), round the ends, that
// `adatto` takes; from none, the first (or last). nullptr where it takes none.
template <typename F>
VoceControllo *Dopo(const std::vector<VoceControllo *> &ordine, const VoceControllo *da,
                    bool indietro, F adatto) {
    const std::size_t n = ordine.size();
    const auto posto =
        static_cast<std::size_t>(std::find(ordine.begin(), ordine.end(), da) - ordine.begin());
    const std::size_t partenza = posto < n ? posto : indietro ? 0 : n - 1;
    for (std::size_t passi = 1; passi <= n; ++passi) {
        VoceControllo *voce = ordine[(partenza + (indietro ? n - passi : passi)) % n];
        if (std::invoke(adatto, *voce))
            return voce;
    }
    return nullptr;
}

void Dai(VoceControllo *voce) {
    if (voce)
        voce->driver->DaiFuocoDaTastiera();
}

} // namespace

void FuocoFinestra::Lasciato(VoceControllo &voce) {
    if (!lasciato_ && Gestore::inCorso > 0)
        Gestore::poi.push_back([this] { Avanti(); });
    lasciato_ = &voce;
    if (Gestore::inCorso == 0)
        Avanti();
}

void FuocoFinestra::Dato() {
    lasciato_ = nullptr;
    dato = true;
}

// The focus goes on from the control the running handler disabled or hid while it had it,
// unless the handler gave it to another or made that one able to keep it again: to the next
// control along the tab order that can take it, a picture box passed by while another can.
// A picture box is looked at, a box or a button acted on: at a row's end the focus reaches
// the button the answer enabled, never the meadow before it.
void FuocoFinestra::Avanti() {
    VoceControllo *da = std::exchange(lasciato_, nullptr);
    if (!da || (da->abilitato && da->visibile && da->driver->HaFuoco()))
        return;
    // Able to keep it again, but its toolkit took it on the way to none: it has it back.
    if (da->abilitato && da->visibile && !ConFuoco())
        return da->driver->DaiFuoco();
    VoceControllo *dopo = Dopo(ordine, da, false, [](const VoceControllo &v) {
        return v.tipo != Tipo::Riquadro && v.PrendeFuoco();
    });
    Dai(dopo ? dopo : Dopo(ordine, da, false, &VoceControllo::PrendeFuoco));
}

void FuocoFinestra::Sposta(const VoceControllo *da, bool indietro) const {
    Dai(Dopo(ordine, da, indietro, &VoceControllo::PrendeFuoco));
}

VoceControllo *FuocoFinestra::ConFuoco() const {
    const auto trovata = std::find_if(ordine.begin(), ordine.end(),
                                      [](const VoceControllo *v) { return v->driver->HaFuoco(); });
    return trovata == ordine.end() ? nullptr : *trovata;
}
