#include "Errore.h"

#include "Unicode.h"

#include <windows.h>

void ErroreFatale(std::string_view cosa) {
    const std::wstring testo = L"Velmora: " + Unicode::Utf16(cosa);
    FatalAppExitW(0, testo.c_str());
    // FatalAppExit does not come back; the compiler cannot know that.
    ExitProcess(1);
}
