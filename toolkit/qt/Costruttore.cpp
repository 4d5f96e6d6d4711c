#include "Costruttore.h"

#include "CasellaTesto.h"
#include "ImmaginiQt.h"
#include "Linea.h"
#include "PulsanteFigura.h"
#include "Riquadro.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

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

QWidget *Etichetta(const VoceDisegno &c) {
    auto *etichetta = new QLabel(QString::fromUtf8(c.caption));
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etichetta->setWordWrap(true);
    return etichetta;
}

QWidget *Pulsante(const VoceDisegno &c, const QCursor &puntatore) {
    // A picture with no caption may be larger than the face, which the style would shrink it to.
    QToolButton *pulsante = c.immagine && !*c.caption ? new PulsanteFigura : new QToolButton;
    pulsante->setText(QString::fromUtf8(c.caption));
    if (c.immagine) {
        // The picture at its natural size, centred, above the caption if there is one.
        const QPixmap figura = ImmaginiQt::Pixmap(*c.immagine);
        pulsante->setIcon(QIcon(figura));
        pulsante->setIconSize(figura.deviceIndependentSize().toSize());
    }
    pulsante->setToolButtonStyle(*c.caption ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    pulsante->setFocusPolicy(Qt::StrongFocus);
    pulsante->setCursor(puntatore);
    return pulsante;
}

QWidget *ImmagineStirata(const VoceDisegno &c) {
    auto *immagine = new QLabel;
    immagine->setPixmap(ImmaginiQt::Pixmap(*c.immagine));
    immagine->setScaledContents(true);
    return immagine;
}

QWidget *CreaWidget(const VoceDisegno &c, QWidget *contenitore, const QCursor &puntatore) {
    QWidget *controllo = nullptr;
    switch (c.tipo) {
    case Tipo::Etichetta:
        controllo = Etichetta(c);
        break;
    case Tipo::Casella: {
        auto *casella = new CasellaTesto(static_cast<std::int16_t>(c.indice));
        casella->setText(QString::fromUtf8(c.caption));
        controllo = casella;
        break;
    }
    case Tipo::Pulsante:
        controllo = Pulsante(c, puntatore);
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

namespace Costruttore {

QFont FontFinestra(const Carattere &carattere) {
    QFont font = QApplication::font();
    font.setBold(true);
    return Font(carattere, font);
}

QWidget *Crea(const VoceDisegno &c, QWidget *contenitore, const QFont &fontFinestra,
              const QCursor &puntatore) {
    QWidget *controllo = CreaWidget(c, contenitore, puntatore);
    controllo->setObjectName(QString::fromStdString(NomeControllo(c.nome, c.indice)));
    if (c.carattere.famiglia)
        controllo->setFont(Font(c.carattere, fontFinestra));
    // An unnamed control keeps the name Qt gives it from its caption.
    if (c.nomeAccessibile) {
        const QString nome = QString::fromStdString(NomeAccessibile(c));
        controllo->setAccessibleName(nome);
        // A named label is read by its name; its caption is the value it shows.
        if (c.tipo == Tipo::Etichetta)
            controllo->setAccessibleDescription(QString::fromUtf8(c.caption));
        // A picture box's own picture is what its name describes.
        if (c.tipo == Tipo::Riquadro)
            static_cast<Riquadro *>(controllo)->Interno()->setAccessibleName(nome);
    }
    controllo->show();
    return controllo;
}

} // namespace Costruttore
