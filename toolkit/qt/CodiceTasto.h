#pragma once

#include <cstdint>

class QKeyEvent;

// The Windows virtual-key code of a key event: letters 65-90 whatever the case, top-row digits
// 48-57, keypad digits 96-105, F1-F24 112-135, the editing, navigation and modifier keys, and
// the OEM codes 186-226 for punctuation and accented letters; 0 for a key that has no code.
std::int16_t CodiceTasto(const QKeyEvent &evento);
