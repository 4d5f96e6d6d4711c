#include "Applicazione.h"

#include "ControlloWin32.h"
#include "FinestraWin32.h"
#include "Gestore.h"
#include "PiattaformaWin32.h"

#include <windows.h>

#include <string>

namespace {
PiattaformaWin32 piattaforma;
}

Applicazione::Applicazione() {
    FinestraWin32::Registra();
    ControlloWin32::Registra();
    Piattaforma::Imposta(&piattaforma);
}

Applicazione::~Applicazione() {
    Piattaforma::Imposta(nullptr);
}

int Applicazione::Esegui() {
    MSG messaggio{};
    while (GetMessageW(&messaggio, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab without Ctrl or Alt move the focus along the window's tab order.
        // The key still goes to the control first, so an answer box reports it as it does
        // every key; it enters no character.
        if (messaggio.message == WM_KEYDOWN && messaggio.wParam == VK_TAB &&
            GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
            if (FinestraWin32 *finestra = FinestraWin32::Di(messaggio.hwnd)) {
                DispatchMessageW(&messaggio);
                if (!Gestore::fermo)
                    finestra->Tab(messaggio.hwnd, GetKeyState(VK_SHIFT) < 0);
                continue;
            }
        }
        TranslateMessage(&messaggio);
        DispatchMessageW(&messaggio);
    }
    // After Fine, or with no window left: those still there go now.
    EliminaFinestreAperte();
    return static_cast<int>(messaggio.wParam);
}

std::filesystem::path Applicazione::Cartella() {
    std::wstring percorso(MAX_PATH, L'\0');
    for (;;) {
        const DWORD lunghezza =
            GetModuleFileNameW(nullptr, percorso.data(), static_cast<DWORD>(percorso.size()));
        if (lunghezza < percorso.size()) {
            percorso.resize(lunghezza);
            break;
        }
        percorso.resize(percorso.size() * 2); // cut short: a longer path than MAX_PATH
    }
    // The program file's folder; a drive's root keeps its separator ("C:\").
    return std::filesystem::path(percorso).parent_path();
}
