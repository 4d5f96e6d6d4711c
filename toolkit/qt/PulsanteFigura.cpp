#include "PulsanteFigura.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

void PulsanteFigura::paintEvent(QPaintEvent *) {
    // The style would shrink the picture into the face: it draws the face alone, and the
    // picture goes on top, clipped to the face, shifted as the style shifts a pressed label.
    QStylePainter pittore(this);
    QStyleOptionToolButton opzione;
    initStyleOption(&opzione);
    const QIcon figura = opzione.icon;
    opzione.icon = QIcon();
    pittore.drawComplexControl(QStyle::CC_ToolButton, opzione);

    const int bordo = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, this);
    QRect faccia = rect().adjusted(bordo, bordo, -bordo, -bordo);
    pittore.setClipRect(faccia);
    if (opzione.state & (QStyle::State_Sunken | QStyle::State_On))
        faccia.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opzione, this),
                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opzione, this));
    const QPixmap pixmap = figura.pixmap(iconSize(), devicePixelRatio(),
                                         isEnabled() ? QIcon::Normal : QIcon::Disabled);
    pittore.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, iconSize(), faccia),
                       pixmap);
    // The picture hides the style's focus frame: it goes on top, where the style puts a tool
    // button's and by its rule (Fusion shows it once the keyboard has moved the focus).
    if (opzione.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fuoco;
        fuoco.QStyleOption::operator=(opzione);
        fuoco.rect = rect().adjusted(3, 3, -3, -3);
        pittore.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
    }
}
