#include "CasellaTesto.h"

#include "CodiceTasto.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cstdlib>
#include <xcb/xcb.h>
// The XKB header names a member `explicit`, a C++ keyword.
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace {

// An X server repeats a held key as release-press pairs that Qt flags as auto-repeat only when
// the press has already been read at the release, which often fails. Asked for detectable
// auto-repeat, the server sends the repeated presses alone and one release at the end. True
// where the server agreed; other window systems flag their repeats themselves.
bool RipetizioneRiconoscibile() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connessione = x11->connection();
    // A request to an extension the server lacks would close the connection.
    const auto *xkb = xcb_get_extension_data(connessione, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return false;
    const auto richiesta = xcb_xkb_per_client_flags(
        connessione, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
        XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
    auto *risposta = xcb_xkb_per_client_flags_reply(connessione, richiesta, nullptr);
    const bool concessa =
        risposta && (risposta->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT);
    std::free(risposta);
    return concessa;
}

// Tab and Backtab without Ctrl or Alt move the focus: QWidget::event takes them before
// keyPressEvent ever sees them.
bool SpostaIlFocus(const QKeyEvent &evento) {
    const bool tab = evento.key() == Qt::Key_Tab || evento.key() == Qt::Key_Backtab;
    return tab && !(evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

CasellaTesto::CasellaTesto(std::int16_t indice, QWidget *padre)
    : QLineEdit(padre), indice_(indice) {
    setAlignment(Qt::AlignCenter);
    // QLineEdit holds at most 32767 characters, its own default; the box adds no limit below it.
    setMaxLength(32767);
    [[maybe_unused]] static const bool riconoscibile = RipetizioneRiconoscibile();
    attesa_.setSingleShot(true);
    attesa_.setInterval(30);
    connect(&attesa_, &QTimer::timeout, this, &CasellaTesto::Rilascia);
}

void CasellaTesto::Rilascia() {
    if (!sospeso_)
        return;
    sospeso_ = false;
    attesa_.stop();
    emit TastoSu(indice_, codiceSospeso_);
}

bool CasellaTesto::event(QEvent *evento) {
    if (evento->type() == QEvent::KeyPress && sospeso_) {
        const auto &tasto = static_cast<const QKeyEvent &>(*evento);
        if (tasto.key() == tastoSospeso_ && tasto.timestamp() == tempoSospeso_) {
            // The release was the server repeating the key, not the child letting go.
            sospeso_ = false;
            attesa_.stop();
        } else {
            Rilascia();
            // The release may have closed this box: its key no longer belongs here.
            if (!isEnabled())
                return true;
        }
    }
    if (evento->type() != QEvent::KeyPress || !isEnabled())
        return QLineEdit::event(evento);
    const auto &tasto = static_cast<const QKeyEvent &>(*evento);
    if (!SpostaIlFocus(tasto))
        return QLineEdit::event(evento);
    const auto codice = CodiceTasto(tasto);
    emit TastoGiu(indice_, codice);
    const bool gestito = QLineEdit::event(evento);
    // Once the focus has gone, the release reaches the widget that took it, never this box.
    if (window()->focusWidget() != this)
        emit TastoSu(indice_, codice);
    return gestito;
}

void CasellaTesto::keyPressEvent(QKeyEvent *evento) {
    // A focus-moving key that kept the focus here was already reported by event().
    if (!SpostaIlFocus(*evento))
        emit TastoGiu(indice_, CodiceTasto(*evento));
    QLineEdit::keyPressEvent(evento);
}

void CasellaTesto::keyReleaseEvent(QKeyEvent *evento) {
    // A held key sends a release before every repeated press; only the last one is real. On X11
    // Qt does not always flag those releases, and an X server may send some even when asked not
    // to, so there the release waits to see whether the same key comes straight back.
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!evento->isAutoRepeat()) {
        Rilascia();
        if (x11) {
            sospeso_ = true;
            tastoSospeso_ = evento->key();
            codiceSospeso_ = CodiceTasto(*evento);
            tempoSospeso_ = evento->timestamp();
            attesa_.start();
        } else {
            emit TastoSu(indice_, CodiceTasto(*evento));
        }
    }
    QLineEdit::keyReleaseEvent(evento);
}
