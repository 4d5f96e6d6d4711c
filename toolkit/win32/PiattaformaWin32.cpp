#include "PiattaformaWin32.h"

#include "Errore.h"
#include "FinestraWin32.h"
#include "Unicode.h"

#include <windows.h>

#include <utility>

namespace {

// Gives the system's message box Italian buttons as it opens, whatever the system's language:
// the box stays the system's own (icon, sound, keys, layout), only the captions change.
LRESULT CALLBACK Italiano(int codice, WPARAM w, LPARAM l) {
    if (codice == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(w);
        wchar_t classe[16] = {};
        GetClassNameW(box, classe, 16);
        if (std::wstring_view(classe) == L"#32770") {
            SetDlgItemTextW(box, IDYES, L"&S\u00EC");
            SetDlgItemTextW(box, IDNO, L"&No");
            SetDlgItemTextW(box, IDOK, L"OK");
        }
    }
    return CallNextHookEx(nullptr, codice, w, l);
}

// Shows the system's box and waits for its answer.
Messaggio::Risposta Chiedi(DriverFinestra *padre, std::string_view testo, Messaggio::Icona icona,
                           Messaggio::Pulsanti pulsanti, std::string_view titolo) {
    using namespace Messaggio;
    const UINT stile = (icona == Icona::Domanda        ? MB_ICONQUESTION
                        : icona == Icona::Informazione ? MB_ICONINFORMATION
                                                       : 0) |
                       (pulsanti == Pulsanti::SiNo ? MB_YESNO : MB_OK);
    HHOOK gancio = SetWindowsHookExW(WH_CBT, Italiano, nullptr, GetCurrentThreadId());
    const int risposta = MessageBoxW(padre ? static_cast<FinestraWin32 *>(padre)->hwnd : nullptr,
                                     Unicode::Utf16(testo).c_str(), Unicode::Utf16(titolo).c_str(),
                                     stile | MB_TASKMODAL);
    UnhookWindowsHookEx(gancio);
    // A close asked for meanwhile comes once the handler that opened the box has returned.
    for (FinestraWin32 *finestra : FinestraWin32::Aperte())
        if (std::exchange(finestra->chiusuraRinviata, false))
            PostMessageW(finestra->hwnd, WM_CLOSE, 0, 0);
    return risposta == IDYES ? Risposta::Si : risposta == IDNO ? Risposta::No : Risposta::Ok;
}

} // namespace

std::unique_ptr<DriverFinestra> PiattaformaWin32::CreaFinestra(const DisegnoFinestra &disegno,
                                                               EventiFinestra &eventi) {
    return std::make_unique<FinestraWin32>(disegno, eventi);
}

void PiattaformaWin32::MsgBox(DriverFinestra *padre, std::string_view testo, Messaggio::Icona icona,
                              Messaggio::Pulsanti pulsanti, std::string_view titolo,
                              Messaggio::Seguito poi) {
    poi(Chiedi(padre, testo, icona, pulsanti, titolo));
}

void PiattaformaWin32::Fine() {
    // The event loop ends at once and destroys every window.
    PostQuitMessage(0);
}

void PiattaformaWin32::ErroreFatale(std::string_view cosa) {
    ::ErroreFatale(cosa);
}
