#pragma once

#include <cstdint>

// A key as a text box reports it: its Windows virtual-key code, the same on every toolkit.
// Letters are 65-90 whatever the case, top-row digits 48-57; 0 is a key that has no code.
struct Tasto {
    std::int16_t codice;

    static const Tasto Backspace, Tab, Invio, Shift, Spazio;
    // The top-row digit key `n`, 0-9.
    static constexpr Tasto Cifra(int n) { return {static_cast<std::int16_t>('0' + n)}; }
    // The letter key `lettera`, 'A'-'Z'.
    static constexpr Tasto Lettera(char lettera) { return {static_cast<std::int16_t>(lettera)}; }
    // The key that types `carattere` on the Italian keyboard, plain, shifted or with AltGr, so a
    // key's press and release agree whatever it typed: letters whatever the case, digits, the
    // OEM codes 186-226 for punctuation and accented letters; ` and ~, absent there, keep their
    // US 192. {0} for a character no key of it types.
    static Tasto DelCarattere(char32_t carattere);
    bool operator==(const Tasto &) const = default;
};

inline constexpr Tasto Tasto::Backspace{8};
inline constexpr Tasto Tasto::Tab{9};
inline constexpr Tasto Tasto::Invio{13};
inline constexpr Tasto Tasto::Shift{16};
inline constexpr Tasto Tasto::Spazio{32};
