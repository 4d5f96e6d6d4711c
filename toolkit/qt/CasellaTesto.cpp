#include "CasellaTesto.h"

#include "CodiceTasto.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>

#include <cstdlib>
#include <xcb/xcb.h>
// The XKB header names a member `explicit`, a C++ keyword.
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace {

// Slack on the server's repeat delay, for time stamps taken a little apart.
constexpr quint64 MargineMs = 10;

// An X server repeats a held key as release-press pairs that Qt flags as auto-repeat only when
// the press has already been read at the release, which often fails. Asks the server for
// detectable auto-repeat (the repeated presses alone, one release at the end), which some
// servers honour only in part, and returns its repeat delay in milliseconds: no release that
// comes sooner after its press can be a repeat. 0 where it cannot tell.
unsigned RitardoRipetizione() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return 0;
    xcb_connection_t *connessione = x11->connection();
    // A request to an extension the server lacks would close the connection.
    const auto *xkb = xcb_get_extension_data(connessione, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return 0;
    std::free(xcb_xkb_per_client_flags_reply(
        connessione,
        xcb_xkb_per_client_flags(connessione, XCB_XKB_ID_USE_CORE_KBD,
                                 XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                 XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
        nullptr));
    auto *controlli = xcb_xkb_get_controls_reply(
        connessione, xcb_xkb_get_controls(connessione, XCB_XKB_ID_USE_CORE_KBD), nullptr);
    const unsigned ritardo = controlli ? controlli->repeatDelay : 0;
    std::free(controlli);
    return ritardo;
}

// Tab and Backtab without Ctrl or Alt move the focus: QWidget::event takes them before
// keyPressEvent ever sees them.
bool SpostaIlFocus(const QKeyEvent &evento) {
    const bool tab = evento.key() == Qt::Key_Tab || evento.key() == Qt::Key_Backtab;
    return tab && !(evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The Menu key, and Shift+F10 as the Shift key held at F10's press decides.
bool ChiedeIlMenu(const QKeyEvent &evento) {
    return evento.key() == Qt::Key_Menu ||
           (evento.key() == Qt::Key_F10 && evento.modifiers() == Qt::ShiftModifier);
}

} // namespace

CasellaTesto::CasellaTesto(std::int16_t indice, QWidget *padre)
    : QLineEdit(padre), indice_(indice) {
    setAlignment(Qt::AlignCenter);
    // QLineEdit holds at most 32767 characters, its own default; the box adds no limit below it.
    setMaxLength(32767);
    static const unsigned ritardo = RitardoRipetizione();
    ritardoRipetizione_ = ritardo;
    attesa_.setSingleShot(true);
    attesa_.setInterval(30);
    connect(&attesa_, &QTimer::timeout, this, &CasellaTesto::Rilascia);
}

void CasellaTesto::Rilascia() {
    if (!sospeso_)
        return;
    sospeso_ = false;
    ripete_ = false;
    attesa_.stop();
    Riferisci(tastoSospeso_, codiceSospeso_);
}

void CasellaTesto::Riferisci(int tasto, std::int16_t codice) {
    emit TastoSu(indice_, codice);
    if (!menuAlRilascio_ || tasto != tastoPremuto_)
        return;
    menuAlRilascio_ = false;
    // Asked for as any other menu: a box that its key-up closed takes none.
    const QPoint punto = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent richiesta(QContextMenuEvent::Keyboard, punto, mapToGlobal(punto));
    QCoreApplication::sendEvent(this, &richiesta);
}

void CasellaTesto::contextMenuEvent(QContextMenuEvent *evento) {
    // X11's and Wayland's Qt plugins ask for the menu as the Menu key goes down, ahead of the key,
    // and the menu would then take both its events: the box opens it at the key's release.
    if (evento->reason() == QContextMenuEvent::Keyboard && evento->spontaneous())
        return;
    QLineEdit::contextMenuEvent(evento);
}

bool CasellaTesto::event(QEvent *evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto &tasto = static_cast<const QKeyEvent &>(*evento);
        if (sospeso_ && tasto.key() == tastoSospeso_ && tasto.timestamp() == tempoSospeso_) {
            // The release was the server repeating the key, not the child letting go.
            sospeso_ = false;
            attesa_.stop();
            ripete_ = true;
        } else if (sospeso_) {
            // A key pressed before the held-back release went out has moved on from the menu.
            menuAlRilascio_ = false;
            Rilascia();
            // The release may have closed this box and moved the focus on: the key goes where
            // it would have gone had it come a moment later.
            if (!isEnabled()) {
                if (QWidget *fuoco = window()->focusWidget(); fuoco && fuoco != this)
                    QCoreApplication::sendEvent(fuoco, evento);
                return true;
            }
        }
        if (tasto.isAutoRepeat()) {
            ripete_ = true;
        } else if (!ripete_ || tasto.key() != tastoPremuto_) {
            tastoPremuto_ = tasto.key();
            tempoPremuto_ = tasto.timestamp();
            ripete_ = false;
            menuAlRilascio_ = ChiedeIlMenu(tasto);
        }
        // Reported here: keyPressEvent never sees a key that moves the focus.
        if (isEnabled() && SpostaIlFocus(tasto))
            emit TastoGiu(indice_, CodiceTasto(tasto));
    }
    return QLineEdit::event(evento);
}

void CasellaTesto::keyPressEvent(QKeyEvent *evento) {
    // A focus-moving key that kept the focus here was already reported by event().
    if (!SpostaIlFocus(*evento))
        emit TastoGiu(indice_, CodiceTasto(*evento));
    QLineEdit::keyPressEvent(evento);
}

void CasellaTesto::keyReleaseEvent(QKeyEvent *evento) {
    // A held key sends a release before every repeated press; only the last one is real. On X11
    // Qt does not always flag those releases, so there a release that may be a repeat (the key
    // has been down for the repeat delay) waits to see whether the same key comes straight
    // back. A tap is reported at once.
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!evento->isAutoRepeat()) {
        Rilascia();
        const bool forseRipetizione =
            x11 && evento->key() == tastoPremuto_ &&
            (ripete_ || evento->timestamp() - tempoPremuto_ + MargineMs >= ritardoRipetizione_);
        if (forseRipetizione) {
            sospeso_ = true;
            tastoSospeso_ = evento->key();
            codiceSospeso_ = CodiceTasto(*evento);
            tempoSospeso_ = evento->timestamp();
            attesa_.start();
        } else {
            ripete_ = false;
            Riferisci(evento->key(), CodiceTasto(*evento));
        }
    }
    QLineEdit::keyReleaseEvent(evento);
}
