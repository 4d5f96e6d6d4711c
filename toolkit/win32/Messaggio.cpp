#include "Messaggio.h"

#include "Finestra.h"
#include "FinestraNativa.h"
#include "Unicode.h"

#include <windows.h>

#include <utility>

namespace Messaggio {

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

} // namespace

int MsgBox(Finestra *padre, std::string_view testo, int stile, std::string_view titolo) {
    // The style values and the answers are those of MessageBox itself.
    HHOOK gancio = SetWindowsHookExW(WH_CBT, Italiano, nullptr, GetCurrentThreadId());
    const int risposta =
        MessageBoxW(padre ? padre->Nativa_().hwnd : nullptr, Unicode::Utf16(testo).c_str(),
                    Unicode::Utf16(titolo).c_str(), static_cast<UINT>(stile) | MB_TASKMODAL);
    UnhookWindowsHookEx(gancio);
    // A close asked for meanwhile comes once the handler that opened the box has returned.
    for (Finestra::Nativa *finestra : Finestra::Nativa::Aperte())
        if (std::exchange(finestra->chiusuraRinviata, false))
            PostMessageW(finestra->hwnd, WM_CLOSE, 0, 0);
    return risposta;
}

} // namespace Messaggio
