/*
 * Carries out a control's operations on the Qt widget behind its handle. Three helpers turn the
 * stored kind into a typed pointer, or null for another kind, so an operation meant for one kind
 * leaves the others untouched. Enabling, showing and focusing act on the bare widget whatever its
 * kind. Handlers are connected with the widget itself as context, so they go when it is destroyed.
 */
#include "Controllo.h"

#include "CasellaTesto.h"
#include "Colore.h"
#include "ControlloNativo.h"

#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace {

// The cast is unchecked: the stored kind must match the widget that was built. A stretched picture
// is a QLabel too, but its kind is Immagine, so it gives null here.
QLabel *Etichetta(const Controllo::Nativo &c) {
    return c.tipo == Tipo::Etichetta ? static_cast<QLabel *>(c.widget) : nullptr;
}

CasellaTesto *Casella(const Controllo::Nativo &c) {
    return c.tipo == Tipo::Casella ? static_cast<CasellaTesto *>(c.widget) : nullptr;
}

QToolButton *Pulsante(const Controllo::Nativo &c) {
    return c.tipo == Tipo::Pulsante ? static_cast<QToolButton *>(c.widget) : nullptr;
}

} // namespace

void Controllo::ImpostaTesto(std::string_view testo) {
    const QString nuovo = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    if (QLabel *etichetta = Etichetta(*nativo_)) {
        etichetta->setText(nuovo);
        // A label that shows a value is read by its name, so the description has to follow each
        // new caption.
        if (nativo_->valore)
            etichetta->setAccessibleDescription(nuovo);
    } else if (CasellaTesto *casella = Casella(*nativo_)) {
        // Setting the same text again would still move the caret to the end.
        if (casella->text() != nuovo)
            casella->setText(nuovo);
    } else if (QToolButton *pulsante = Pulsante(*nativo_)) {
        pulsante->setText(nuovo);
    }
}

std::string Controllo::Testo() const {
    if (const QLabel *etichetta = Etichetta(*nativo_))
        return etichetta->text().toStdString();
    if (const CasellaTesto *casella = Casella(*nativo_))
        return casella->text().toStdString();
    if (const QToolButton *pulsante = Pulsante(*nativo_))
        return pulsante->text().toStdString();
    return {};
}

void Controllo::Abilita(bool abilitato) {
    nativo_->widget->setEnabled(abilitato);
}

void Controllo::Mostra(bool visibile) {
    nativo_->widget->setVisible(visibile);
}

void Controllo::DaiFuoco() {
    nativo_->widget->setFocus();
}

void Controllo::AdattaAlTesto() {
    // Only ever widens: at width 100 a hint of 140 gives 140, while a hint of 60 leaves 100. The
    // height stays.
    if (QLabel *etichetta = Etichetta(*nativo_))
        etichetta->resize(std::max(etichetta->width(), etichetta->sizeHint().width()),
                          etichetta->height());
}

void Controllo::ImpostaColore(std::uint32_t bbggrr) {
    if (QToolButton *pulsante = Pulsante(*nativo_)) {
        QPalette faccia = pulsante->palette();
        faccia.setColor(QPalette::Button, ColoreQt(bbggrr));
        pulsante->setPalette(faccia);
    }
}

// Each call adds a handler beside the earlier ones. The lambda drops the checked flag that the
// signal carries.
void Controllo::AlClic(std::function<void()> gestore) {
    if (QToolButton *pulsante = Pulsante(*nativo_))
        QObject::connect(pulsante, &QToolButton::clicked, pulsante,
                         [gestore = std::move(gestore)] { gestore(); });
}

void Controllo::AlTastoGiu(std::function<void(std::int16_t, std::int16_t)> gestore) {
    if (CasellaTesto *casella = Casella(*nativo_))
        QObject::connect(casella, &CasellaTesto::TastoGiu, casella, std::move(gestore));
}

void Controllo::AlTastoSu(std::function<void(std::int16_t, std::int16_t)> gestore) {
    if (CasellaTesto *casella = Casella(*nativo_))
        QObject::connect(casella, &CasellaTesto::TastoSu, casella, std::move(gestore));
}
