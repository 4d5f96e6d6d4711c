/*
 * Turns a Qt key event into a key code in two attempts: first by the key Qt names, then, if that
 * gives 0, by the single character the event typed. Both go through the same lookup, which tries
 * keypad codes first, then function keys, characters and finally the table of keys that type
 * nothing. Throughout, 0 means "no code", so each stage can hand on to the next.
 */
#include "CodiceTasto.h"

#include "Tasto.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

struct Voce {
    int tasto; // a Qt::Key
    std::int16_t codice;
};

// Keys of the numeric keypad whose code differs from the main keyboard's.
constexpr std::array TastierinoNumerico{
    Voce{Qt::Key_Asterisk, 106}, Voce{Qt::Key_Plus, 107},  Voce{Qt::Key_Minus, 109},
    Voce{Qt::Key_Period, 110},   Voce{Qt::Key_Comma, 110}, Voce{Qt::Key_Slash, 111},
};

// The keys that type no character.
constexpr std::array Tasti{
    Voce{Qt::Key_Backspace, 8}, Voce{Qt::Key_Tab, 9},          Voce{Qt::Key_Backtab, 9},
    Voce{Qt::Key_Clear, 12},    Voce{Qt::Key_Return, 13},      Voce{Qt::Key_Enter, 13},
    Voce{Qt::Key_Shift, 16},    Voce{Qt::Key_Control, 17},     Voce{Qt::Key_Alt, 18},
    Voce{Qt::Key_AltGr, 18},    Voce{Qt::Key_Mode_switch, 18}, Voce{Qt::Key_Pause, 19},
    Voce{Qt::Key_CapsLock, 20}, Voce{Qt::Key_Escape, 27},      Voce{Qt::Key_PageUp, 33},
    Voce{Qt::Key_PageDown, 34}, Voce{Qt::Key_End, 35},         Voce{Qt::Key_Home, 36},
    Voce{Qt::Key_Left, 37},     Voce{Qt::Key_Up, 38},          Voce{Qt::Key_Right, 39},
    Voce{Qt::Key_Down, 40},     Voce{Qt::Key_Print, 44},       Voce{Qt::Key_SysReq, 44},
    Voce{Qt::Key_Insert, 45},   Voce{Qt::Key_Delete, 46},      Voce{Qt::Key_Help, 47},
    Voce{Qt::Key_Meta, 91},     Voce{Qt::Key_Super_L, 91},     Voce{Qt::Key_Super_R, 92},
    Voce{Qt::Key_Menu, 93},     Voce{Qt::Key_NumLock, 144},    Voce{Qt::Key_ScrollLock, 145},
};

// A linear search where 0 stands for "not found", so no row may carry 0 as its code.
template <std::size_t N> std::int16_t Cerca(const std::array<Voce, N> &tabella, int tasto) {
    const auto voce = std::find_if(tabella.begin(), tabella.end(),
                                   [tasto](const Voce &v) { return v.tasto == tasto; });
    return voce == tabella.end() ? 0 : voce->codice;
}

std::int16_t CodiceDi(int tasto, bool tastierino) {
    // Must come before the character branch, which ignores the keypad flag: keypad 5 gives 96 + 5
    // = 101.
    if (tastierino && tasto >= Qt::Key_0 && tasto <= Qt::Key_9)
        return static_cast<std::int16_t>(96 + (tasto - Qt::Key_0));
    // Keypad keys missing from this table, such as Enter or Home, fall through to the common
    // lookups.
    if (const auto codice = tastierino ? Cerca(TastierinoNumerico, tasto) : 0)
        return codice;
    // Relies on Qt numbering F1 to F24 consecutively: F5 gives 112 + 4 = 116.
    if (tasto >= Qt::Key_F1 && tasto <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + (tasto - Qt::Key_F1));
    // Below Key_Escape Qt names a key by the upper-case code point of the character it types.
    if (tasto < Qt::Key_Escape)
        return Tasto::DelCarattere(static_cast<char32_t>(tasto)).codice;
    return Cerca(Tasti, tasto);
}

} // namespace

std::int16_t CodiceTasto(const QKeyEvent &evento) {
    const bool tastierino = evento.modifiers().testFlag(Qt::KeypadModifier);
    if (const auto codice = CodiceDi(evento.key(), tastierino))
        return codice;
    // A key Qt could not name may still have typed a character.
    const QString testo = evento.text();
    // Empty text, several characters or a surrogate pair end here without a code.
    if (testo.size() != 1)
        return 0;
    return CodiceDi(testo.front().unicode(), tastierino);
}
