/*
 * Turns a design table into live Qt widgets. Costruisci walks the rows in order, gets every kind
 * but a line from Crea, and places each widget in the window area or inside a picture box, with
 * Twips converting the measures. Containers and tab stops are found again by object name among the
 * widgets already built, so a picture box must come before the controls it holds, and the names in
 * the tab list must match the table.
 */
#include "Disegno.h"

#include "CasellaTesto.h"
#include "Linea.h"
#include "Riquadro.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

QString NomeControllo(const char *nome, int indice) {
    // Zero is a real element, so ("Label3", 0) gives "Label3(0)"; a negative index leaves the bare
    // name.
    return indice < 0 ? QString::fromLatin1(nome)
                      : QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(indice);
}

void MostraValore(QLabel *etichetta, const QString &valore) {
    etichetta->setText(valore);
    etichetta->setAccessibleDescription(valore);
}

QFont FontFinestra() {
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

namespace {

// A control's own font: the window's, in the given family and size.
QFont Font(const Carattere &carattere, const QFont &fontFinestra) {
    QFont font = fontFinestra;
    // Only family and size are replaced, so the weight carries over from the window's font.
    font.setFamily(QString::fromLatin1(carattere.famiglia));
    font.setPointSizeF(carattere.punti);
    return font;
}

QWidget *Etichetta(const Controllo &c) {
    auto *etichetta = new QLabel(QString::fromUtf8(c.caption));
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etichetta->setWordWrap(true);
    return etichetta;
}

QWidget *Pulsante(const Controllo &c) {
    auto *pulsante = new QToolButton;
    pulsante->setText(QString::fromUtf8(c.caption));
    // A QToolButton takes the focus by Tab alone unless told otherwise; this lets a click give it
    // too.
    pulsante->setFocusPolicy(Qt::StrongFocus);
    pulsante->setCursor(Immagini::Puntatore());
    if (c.immagine) {
        // The picture is drawn at its natural size, centred; a larger one is cut by the face.
        const QPixmap figura = Immagini::Pixmap(*c.immagine);
        pulsante->setIcon(QIcon(figura));
        pulsante->setIconSize(figura.deviceIndependentSize().toSize());
    }
    // The caption must not be null: its first character decides, and an empty string leaves the
    // icon alone.
    pulsante->setToolButtonStyle(*c.caption ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    return pulsante;
}

QWidget *ImmagineStirata(const Controllo &c) {
    auto *immagine = new QLabel;
    // The row must carry a picture, since the optional is read without a test.
    immagine->setPixmap(Immagini::Pixmap(*c.immagine));
    immagine->setScaledContents(true);
    return immagine;
}

QWidget *Crea(const Controllo &c) {
    switch (c.tipo) {
    case Tipo::Etichetta:
        return Etichetta(c);
    case Tipo::Casella: {
        auto *casella = new CasellaTesto(static_cast<std::int16_t>(c.indice));
        casella->setText(QString::fromUtf8(c.caption));
        return casella;
    }
    case Tipo::Pulsante:
        return Pulsante(c);
    case Tipo::Immagine:
        return ImmagineStirata(c);
    case Tipo::Riquadro:
        return new Riquadro(Immagini::Pixmap(*c.immagine), nullptr);
    case Tipo::Linea:
        // A line needs its end points and parent at construction, so Costruisci builds it and does
        // not come here.
        break;
    }
    return nullptr;
}

} // namespace

void Costruisci(QWidget *area, const std::vector<Controllo> &disegno,
                const std::vector<QString> &ordineTab, const QFont &fontFinestra) {
    area->setFont(fontFinestra);
    for (const Controllo &c : disegno) {
        QWidget *contenitore = area;
        if (c.contenitore)
            contenitore = Trova<Riquadro>(area, c.contenitore)->Interno();
        QWidget *controllo = nullptr;
        if (c.tipo == Tipo::Linea) {
            const QRect r = Twips::Rettangolo(c.left, c.top, c.width, c.height);
            // The end is the corner plus the size, because QRect::bottomRight() falls one pixel
            // short in both directions.
            controllo = new Linea(QLine(r.topLeft(), r.topLeft() + QPoint(r.width(), r.height())),
                                  contenitore);
        } else {
            controllo = Crea(c);
            // Reparenting moves a widget to (0, 0), so the geometry is set afterwards.
            controllo->setParent(contenitore);
            controllo->setGeometry(Twips::Rettangolo(c.left, c.top, c.width, c.height));
        }
        controllo->setObjectName(NomeControllo(c.nome, c.indice));
        if (c.carattere.famiglia)
            controllo->setFont(Font(c.carattere, fontFinestra));
        // An element's accessible name may carry its row as %1, counted from 1 as a listener
        // counts the rows down the grid.
        if (c.nomeAccessibile) {
            const QString nome = QString::fromUtf8(c.nomeAccessibile);
            // The placeholder is looked for first because arg() on a text without one only logs a
            // warning; element 0 is read as row 1.
            controllo->setAccessibleName(nome.contains(QLatin1String("%1")) ? nome.arg(c.indice + 1)
                                                                            : nome);
            // A named label is read by its name; its caption is the value it shows.
            if (c.tipo == Tipo::Etichetta)
                MostraValore(static_cast<QLabel *>(controllo), QString::fromUtf8(c.caption));
        }
        // A child added to a window already on screen stays hidden until it is shown.
        controllo->show();
    }
    QWidget *precedente = nullptr;
    for (const QString &nome : ordineTab) {
        QWidget *controllo = area->findChild<QWidget *>(nome);
        // setTabOrder links two widgets at a time, so the first name only starts the chain.
        if (precedente)
            QWidget::setTabOrder(precedente, controllo);
        precedente = controllo;
    }
}
