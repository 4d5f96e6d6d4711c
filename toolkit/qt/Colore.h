#pragma once

#include <QColor>

#include <cstdint>

// A colour stored as 0x00BBGGRR (red in the low byte) as a Qt colour.
inline QColor ColoreQt(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}
