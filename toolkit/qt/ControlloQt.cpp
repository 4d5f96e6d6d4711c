#include "ControlloQt.h"

#include "CasellaTesto.h"
#include "Colore.h"
#include "ImmaginiQt.h"
#include "Linea.h"
#include "PulsanteComando.h"
#include "PulsanteFigura.h"
#include "Riquadro.h"
#include "Tasto.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace {

// `carattere` over `base`: in its family, if it names one, at its size.
QFont Font(const Carattere &carattere, QFont base) {
    if (carattere.famiglia)
        base.setFamily(QString::fromLatin1(carattere.famiglia));
    base.setPointSizeF(carattere.punti);
    return base;
}

QRect Rettangolo(const VoceDisegno &c) {
    return {Twips::Pixel(c.left), Twips::Pixel(c.top), Twips::Pixel(c.width),
            Twips::Pixel(c.height)};
}

QWidget *Etichetta() {
    auto *etichetta = new QLabel;
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etichetta->setWordWrap(true);
    return etichetta;
}

QWidget *Casella(const VoceDisegno &c, EventiControllo &eventi) {
    auto *casella = new CasellaTesto(static_cast<std::int16_t>(c.indice));
    QObject::connect(
        casella, &CasellaTesto::TastoGiu, casella,
        [&eventi](std::int16_t, std::int16_t codice) { eventi.TastoGiu(Tasto{codice}); });
    QObject::connect(
        casella, &CasellaTesto::TastoSu, casella,
        [&eventi](std::int16_t, std::int16_t codice) { eventi.TastoSu(Tasto{codice}); });
    return casella;
}

QWidget *Pulsante(const VoceDisegno &c, const QCursor &puntatore, EventiControllo &eventi) {
    // A picture with no caption may be larger than the face, which the style would shrink it to.
    QToolButton *pulsante = c.immagine && !*c.caption ? new PulsanteFigura : new PulsanteComando;
    if (c.immagine) {
        // The picture at its natural size, centred, above the caption if there is one.
        const QPixmap figura = ImmaginiQt::Pixmap(*c.immagine);
        pulsante->setIcon(QIcon(figura));
        pulsante->setIconSize(figura.deviceIndependentSize().toSize());
    }
    pulsante->setToolButtonStyle(*c.caption ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    pulsante->setFocusPolicy(Qt::StrongFocus);
    pulsante->setCursor(puntatore);
    QObject::connect(pulsante, &QToolButton::clicked, pulsante, [&eventi] { eventi.Clic(); });
    return pulsante;
}

QWidget *ImmagineStirata(const VoceDisegno &c) {
    auto *immagine = new QLabel;
    immagine->setPixmap(ImmaginiQt::Pixmap(*c.immagine));
    immagine->setScaledContents(true);
    return immagine;
}

QWidget *CreaWidget(const VoceDisegno &c, QWidget *contenitore, const QCursor &puntatore,
                    EventiControllo &eventi) {
    QWidget *controllo = nullptr;
    switch (c.tipo) {
    case Tipo::Etichetta:
        controllo = Etichetta();
        break;
    case Tipo::Casella:
        controllo = Casella(c, eventi);
        break;
    case Tipo::Pulsante:
        controllo = Pulsante(c, puntatore, eventi);
        break;
    case Tipo::Immagine:
        controllo = ImmagineStirata(c);
        break;
    case Tipo::Riquadro:
        controllo = new Riquadro(ImmaginiQt::Pixmap(*c.immagine), nullptr);
        break;
    case Tipo::Linea: {
        const QRect r = Rettangolo(c);
        return new Linea(QLine(r.topLeft(), r.topLeft() + QPoint(r.width(), r.height())),
                         contenitore);
    }
    }
    controllo->setParent(contenitore);
    controllo->setGeometry(Rettangolo(c));
    return controllo;
}

} // namespace

ControlloQt::ControlloQt(const VoceDisegno &voce, QWidget *contenitore, const QFont &fontFinestra,
                         const QCursor &puntatore, EventiControllo &eventi)
    : tipo(voce.tipo), valore(voce.nomeAccessibile && voce.tipo == Tipo::Etichetta),
      widget(CreaWidget(voce, contenitore, puntatore, eventi)) {
    widget->setObjectName(QString::fromStdString(NomeControllo(voce.nome, voce.indice)));
    if (voce.carattere.famiglia)
        widget->setFont(Font(voce.carattere, fontFinestra));
    // An unnamed control keeps the name Qt gives it from its caption.
    if (voce.nomeAccessibile) {
        const QString nome = QString::fromStdString(NomeAccessibile(voce));
        widget->setAccessibleName(nome);
        // A picture box's own picture is what its name describes.
        if (tipo == Tipo::Riquadro)
            static_cast<Riquadro *>(widget)->Interno()->setAccessibleName(nome);
    }
    if (tipo == Tipo::Etichetta || tipo == Tipo::Casella || tipo == Tipo::Pulsante)
        ImpostaTesto(voce.caption);
    widget->show();
}

QFont ControlloQt::FontFinestra(const Carattere &carattere) {
    QFont font = QApplication::font();
    font.setBold(true);
    return Font(carattere, font);
}

void ControlloQt::ImpostaTesto(std::string_view testo) {
    const QString nuovo = QString::fromUtf8(testo);
    if (tipo == Tipo::Etichetta) {
        auto *etichetta = static_cast<QLabel *>(widget);
        etichetta->setText(nuovo);
        // A named label is read by its name; its caption is the value it shows.
        if (valore)
            etichetta->setAccessibleDescription(nuovo);
    } else if (tipo == Tipo::Casella) {
        static_cast<CasellaTesto *>(widget)->setText(nuovo);
    } else {
        static_cast<QToolButton *>(widget)->setText(nuovo);
    }
}

// Expects a label, a box or a button: what is neither of the first two is cast to a button
// unchecked.
std::string ControlloQt::Testo() const {
    if (tipo == Tipo::Etichetta)
        return static_cast<const QLabel *>(widget)->text().toStdString();
    if (tipo == Tipo::Casella)
        return static_cast<const CasellaTesto *>(widget)->text().toStdString();
    return static_cast<const QToolButton *>(widget)->text().toStdString();
}

void ControlloQt::Abilita(bool abilitato) {
    // Qt moves the focus inside setEnabled, so the flag must be up before the call and down right
    // after it, or later Tab keys would be ignored.
    fuocoFermo = true;
    widget->setEnabled(abilitato);
    fuocoFermo = false;
}

void ControlloQt::Mostra(bool visibile) {
    fuocoFermo = true;
    widget->setVisible(visibile);
    fuocoFermo = false;
}

void ControlloQt::DaiFuoco() {
    widget->setFocus();
}

void ControlloQt::DaiFuocoDaTastiera() {
    // Within a Tab key's event Qt then shows the focus; a box reached so selects its text. Tab
    // back to the one control that has the focus changes nothing Qt sees: the focus shows all
    // the same.
    if (widget->hasFocus()) {
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        widget->update();
    }
    widget->setFocus(Qt::TabFocusReason);
}

bool ControlloQt::HaFuoco() const {
    // Asks the window rather than hasFocus, so the answer holds while another window is active.
    return widget->window()->focusWidget() == widget;
}

void ControlloQt::AdattaAlTesto() {
    widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
}

void ControlloQt::ImpostaColore(Colore colore) {
    QPalette faccia = widget->palette();
    faccia.setColor(QPalette::Button, QColor(colore.rosso, colore.verde, colore.blu));
    widget->setPalette(faccia);
}
