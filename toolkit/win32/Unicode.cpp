/*
 * Converts between UTF-8 and UTF-16 by asking Windows for the length first, then filling a string
 * of exactly that size.
 */
#include "Unicode.h"

#include <windows.h>

namespace Unicode {

std::wstring Utf16(std::string_view utf8) {
    const int lunghezza = static_cast<int>(utf8.size());
    // With an explicit length the count includes no terminating null: the two UTF-8 bytes C3 A8
    // give one unit.
    std::wstring testo(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), lunghezza, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), lunghezza, testo.data(),
                        static_cast<int>(testo.size()));
    return testo;
}

std::string Utf8(std::wstring_view utf16) {
    const int lunghezza = static_cast<int>(utf16.size());
    std::string testo(
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), lunghezza, nullptr, 0, nullptr, nullptr),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), lunghezza, testo.data(),
                        static_cast<int>(testo.size()), nullptr, nullptr);
    return testo;
}

} // namespace Unicode
