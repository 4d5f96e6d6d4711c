#include "Annunci.h"

#include <QAccessible>
#include <QAccessibleWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Annunci::Annunci(QWidget *finestra) : finestra_(finestra) {}

void Annunci::Annuncia(const QString &testo) {
    QAccessibleAnnouncementEvent evento(finestra_, testo);
    evento.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&evento);
}

#else

namespace {

// The unseen object: a notification to assistive technology, a point of nothing on the screen.
class Notifica final : public QWidget {
  public:
    explicit Notifica(QWidget *padre) : QWidget(padre) {
        setObjectName(QStringLiteral("Annunci"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        lower();
        static const bool fabbrica = [] {
            QAccessible::installFactory(
                [](const QString &, QObject *oggetto) -> QAccessibleInterface * {
                    auto *notifica = dynamic_cast<Notifica *>(oggetto);
                    return notifica ? new QAccessibleWidget(notifica, QAccessible::Notification)
                                    : nullptr;
                });
            return true;
        }();
        Q_UNUSED(fabbrica);
    }
};

} // namespace

Annunci::Annunci(QWidget *finestra) : notifica_(new Notifica(finestra)) {
    notifica_->hide();
}

void Annunci::Annuncia(const QString &testo) {
    // Showing a widget costs a tenth of a millisecond; with no reader listening it is not done.
    if (!QAccessible::isActive())
        return;
    // Shown again each time, so the same text twice in a row is a second notification.
    notifica_->hide();
    notifica_->setAccessibleName(testo);
    notifica_->show();
}

#endif
