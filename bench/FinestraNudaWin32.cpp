// The floor under Wine: the least a Win32 program does to show a window whose client area has a
// given size in pixels, painted in one colour.
#include <windows.h>

#include <cstdlib>

namespace {

LRESULT CALLBACK Procedura(HWND finestra, UINT messaggio, WPARAM w, LPARAM l) {
    if (messaggio == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(finestra, messaggio, w, l);
}

} // namespace

int WINAPI wWinMain(HINSTANCE istanza, HINSTANCE, PWSTR, int mostra) {
    const int larghezza = __argc > 2 ? _wtoi(__wargv[1]) : 640;
    const int altezza = __argc > 2 ? _wtoi(__wargv[2]) : 430;
    WNDCLASSW classe{};
    classe.lpfnWndProc = Procedura;
    classe.hInstance = istanza;
    classe.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    classe.hbrBackground = CreateSolidBrush(RGB(0xFF, 0xFF, 0xC0));
    classe.lpszClassName = L"FinestraNuda";
    RegisterClassW(&classe);
    const DWORD stile = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, larghezza, altezza};
    AdjustWindowRect(&r, stile, FALSE);
    HWND finestra =
        CreateWindowW(L"FinestraNuda", L"Finestra nuda", stile, CW_USEDEFAULT, CW_USEDEFAULT,
                      r.right - r.left, r.bottom - r.top, nullptr, nullptr, istanza, nullptr);
    ShowWindow(finestra, mostra);
    UpdateWindow(finestra);
    MSG messaggio;
    while (GetMessageW(&messaggio, nullptr, 0, 0) > 0) {
        TranslateMessage(&messaggio);
        DispatchMessageW(&messaggio);
    }
    return 0;
}
