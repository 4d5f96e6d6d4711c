#include "PiattaformaWin32.h"

#include "ControlloWin32.h"
#include "Errore.h"
#include "FinestraWin32.h"
#include "Unicode.h"

#include <windows.h>

#include <string>
#include <utility>

namespace {

int Id(Messaggio::Risposta risposta) {
    using Messaggio::Risposta;
    return risposta == Risposta::Si ? IDYES : risposta == Risposta::No ? IDNO : IDOK;
}

// The box being opened, whose captions Italiano gives its buttons.
const ContenutoBox *inApertura = nullptr;

// Gives the system's message box the toolkit's captions as it opens, whatever the system's
// language: the box stays the system's own (icon, sound, keys, layout), only the captions change.
LRESULT CALLBACK Italiano(int codice, WPARAM w, LPARAM l) {
    if (codice == HCBT_ACTIVATE && inApertura) {
        const auto box = reinterpret_cast<HWND>(w);
        wchar_t classe[16] = {};
        GetClassNameW(box, classe, 16);
        if (std::wstring_view(classe) == L"#32770")
            for (const ContenutoBox::Pulsante &pulsante :
                 std::exchange(inApertura, nullptr)->pulsanti)
                SetDlgItemTextW(box, Id(pulsante.risposta),
                                Unicode::Utf16(pulsante.dicitura).c_str());
    }
    return CallNextHookEx(nullptr, codice, w, l);
}

// Shows the system's box and waits for its answer.
Messaggio::Risposta Chiedi(DriverFinestra *padre, const ContenutoBox &contenuto) {
    using namespace Messaggio;
    const bool siNo = contenuto.pulsanti.front().risposta == Risposta::Si;
    const UINT stile = (contenuto.icona == Icona::Domanda        ? MB_ICONQUESTION
                        : contenuto.icona == Icona::Informazione ? MB_ICONINFORMATION
                                                                 : 0) |
                       (siNo ? MB_YESNO : MB_OK);
    inApertura = &contenuto;
    HHOOK gancio = SetWindowsHookExW(WH_CBT, Italiano, nullptr, GetCurrentThreadId());
    const int risposta =
        MessageBoxW(padre ? static_cast<FinestraWin32 *>(padre)->hwnd : nullptr,
                    Unicode::Utf16(contenuto.testo).c_str(),
                    Unicode::Utf16(contenuto.titolo).c_str(), stile | MB_TASKMODAL);
    UnhookWindowsHookEx(gancio);
    inApertura = nullptr;
    // A close asked for meanwhile comes once the handler that opened the box has returned.
    for (FinestraWin32 *finestra : FinestraWin32::Aperte())
        if (std::exchange(finestra->chiusuraRinviata, false))
            PostMessageW(finestra->hwnd, WM_CLOSE, 0, 0);
    return contenuto.Risposta([risposta](auto scelta) { return risposta == Id(scelta); });
}

} // namespace

std::unique_ptr<Piattaforma> Piattaforma::Crea() {
    return std::make_unique<PiattaformaWin32>();
}

PiattaformaWin32::PiattaformaWin32() {
    FinestraWin32::Registra();
    ControlloWin32::Registra();
}

int PiattaformaWin32::Esegui() {
    MSG messaggio{};
    while (GetMessageW(&messaggio, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab without Ctrl or Alt move the focus along the window's tab order.
        // The key still goes to the control first, so an answer box reports it as it does
        // every key; it enters no character.
        if (messaggio.message == WM_KEYDOWN && messaggio.wParam == VK_TAB &&
            GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
            if (FinestraWin32 *finestra = FinestraWin32::Di(messaggio.hwnd)) {
                DispatchMessageW(&messaggio);
                finestra->eventi.Tab(GetKeyState(VK_SHIFT) < 0);
                continue;
            }
        }
        TranslateMessage(&messaggio);
        DispatchMessageW(&messaggio);
    }
    return static_cast<int>(messaggio.wParam);
}

std::filesystem::path PiattaformaWin32::Cartella() {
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

std::unique_ptr<DriverFinestra> PiattaformaWin32::CreaFinestra(const DisegnoFinestra &disegno,
                                                               EventiFinestra &eventi) {
    return std::make_unique<FinestraWin32>(disegno, eventi);
}

void PiattaformaWin32::MsgBox(DriverFinestra *padre, const ContenutoBox &box,
                              Messaggio::Seguito poi) {
    poi(Chiedi(padre, box));
}

void PiattaformaWin32::Fine() {
    // The event loop ends at once and destroys every window.
    PostQuitMessage(0);
}

void PiattaformaWin32::ErroreFatale(std::string_view cosa) {
    ::ErroreFatale(cosa);
}
