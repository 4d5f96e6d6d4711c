#include "CodiceTasto.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

struct Voce {
    int tasto; // a Qt::Key, or the upper-case code point of a typed character
    std::int16_t codice;
};

// Keys of the numeric keypad whose code differs from the main keyboard's.
constexpr std::array TastierinoNumerico{
    Voce{Qt::Key_Asterisk, 106}, Voce{Qt::Key_Plus, 107},  Voce{Qt::Key_Minus, 109},
    Voce{Qt::Key_Period, 110},   Voce{Qt::Key_Comma, 110}, Voce{Qt::Key_Slash, 111},
};

// Characters take the code of the key that types them on the Italian layout, shifted or with
// AltGr too, so press and release of one key agree; ` and ~, absent there, keep their US 192.
constexpr std::array Tasti{
    Voce{Qt::Key_Backspace, 8},
    Voce{Qt::Key_Tab, 9},
    Voce{Qt::Key_Backtab, 9},
    Voce{Qt::Key_Clear, 12},
    Voce{Qt::Key_Return, 13},
    Voce{Qt::Key_Enter, 13},
    Voce{Qt::Key_Shift, 16},
    Voce{Qt::Key_Control, 17},
    Voce{Qt::Key_Alt, 18},
    Voce{Qt::Key_AltGr, 18},
    Voce{Qt::Key_Mode_switch, 18},
    Voce{Qt::Key_Pause, 19},
    Voce{Qt::Key_CapsLock, 20},
    Voce{Qt::Key_Escape, 27},
    Voce{Qt::Key_Space, 32},
    Voce{Qt::Key_PageUp, 33},
    Voce{Qt::Key_PageDown, 34},
    Voce{Qt::Key_End, 35},
    Voce{Qt::Key_Home, 36},
    Voce{Qt::Key_Left, 37},
    Voce{Qt::Key_Up, 38},
    Voce{Qt::Key_Right, 39},
    Voce{Qt::Key_Down, 40},
    Voce{Qt::Key_Print, 44},
    Voce{Qt::Key_SysReq, 44},
    Voce{Qt::Key_Insert, 45},
    Voce{Qt::Key_Delete, 46},
    Voce{Qt::Key_Help, 47},
    Voce{Qt::Key_Meta, 91},
    Voce{Qt::Key_Super_L, 91},
    Voce{Qt::Key_Super_R, 92},
    Voce{Qt::Key_Menu, 93},
    Voce{Qt::Key_NumLock, 144},
    Voce{Qt::Key_ScrollLock, 145},
    // The shifted top row: ! " £ $ % & / ( ) =
    Voce{Qt::Key_Exclam, 49},
    Voce{Qt::Key_QuoteDbl, 50},
    Voce{Qt::Key_sterling, 51},
    Voce{Qt::Key_Dollar, 52},
    Voce{Qt::Key_Percent, 53},
    Voce{Qt::Key_Ampersand, 54},
    Voce{Qt::Key_Slash, 55},
    Voce{Qt::Key_ParenLeft, 56},
    Voce{Qt::Key_ParenRight, 57},
    Voce{Qt::Key_Equal, 48},
    Voce{0x20ac, 69}, // €, typed with AltGr+E; Qt names it by its code point
    Voce{Qt::Key_Egrave, 186},
    Voce{Qt::Key_Eacute, 186},
    Voce{Qt::Key_BracketLeft, 186},
    Voce{Qt::Key_BraceLeft, 186},
    Voce{Qt::Key_Plus, 187},
    Voce{Qt::Key_Asterisk, 187},
    Voce{Qt::Key_BracketRight, 187},
    Voce{Qt::Key_BraceRight, 187},
    Voce{Qt::Key_Comma, 188},
    Voce{Qt::Key_Semicolon, 188},
    Voce{Qt::Key_Minus, 189},
    Voce{Qt::Key_Underscore, 189},
    Voce{Qt::Key_Period, 190},
    Voce{Qt::Key_Colon, 190},
    Voce{Qt::Key_Ugrave, 191},
    Voce{Qt::Key_section, 191},
    Voce{Qt::Key_Ograve, 192},
    Voce{Qt::Key_Ccedilla, 192},
    Voce{Qt::Key_At, 192},
    Voce{Qt::Key_QuoteLeft, 192},
    Voce{Qt::Key_AsciiTilde, 192},
    Voce{Qt::Key_Apostrophe, 219},
    Voce{Qt::Key_Question, 219},
    Voce{Qt::Key_Backslash, 220},
    Voce{Qt::Key_Bar, 220},
    Voce{Qt::Key_Igrave, 221},
    Voce{Qt::Key_AsciiCircum, 221},
    Voce{Qt::Key_Agrave, 222},
    Voce{Qt::Key_degree, 222},
    Voce{Qt::Key_NumberSign, 222},
    Voce{Qt::Key_Less, 226},
    Voce{Qt::Key_Greater, 226},
};

template <std::size_t N> std::int16_t Cerca(const std::array<Voce, N> &tabella, int tasto) {
    const auto voce = std::find_if(tabella.begin(), tabella.end(),
                                   [tasto](const Voce &v) { return v.tasto == tasto; });
    return voce == tabella.end() ? 0 : voce->codice;
}

std::int16_t CodiceDi(int tasto, bool tastierino) {
    if (tasto >= Qt::Key_0 && tasto <= Qt::Key_9)
        return static_cast<std::int16_t>((tastierino ? 96 : 48) + (tasto - Qt::Key_0));
    if (tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
        return static_cast<std::int16_t>(65 + (tasto - Qt::Key_A));
    if (tasto >= Qt::Key_F1 && tasto <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + (tasto - Qt::Key_F1));
    if (tastierino) {
        if (const auto codice = Cerca(TastierinoNumerico, tasto))
            return codice;
    }
    return Cerca(Tasti, tasto);
}

} // namespace

std::int16_t CodiceTasto(const QKeyEvent &evento) {
    const bool tastierino = evento.modifiers().testFlag(Qt::KeypadModifier);
    if (const auto codice = CodiceDi(evento.key(), tastierino))
        return codice;
    // A key Qt could not name may still have typed a character; Qt names a character's key by
    // its upper-case code point, so the same table serves.
    const QString testo = evento.text();
    if (testo.size() != 1)
        return 0;
    return CodiceDi(testo.front().toUpper().unicode(), tastierino);
}
