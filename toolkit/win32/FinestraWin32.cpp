#include "FinestraWin32.h"

#include "Accessibile.h"
#include "ControlloWin32.h"
#include "Errore.h"
#include "Figura.h"
#include "Twips.h"
#include "Unicode.h"

#include <algorithm>

namespace {

constexpr DWORD Stile = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

ATOM atomoClasse = 0;

// The procedure a picture box had before its window took its messages: the same for every one.
WNDPROC proceduraRiquadro = nullptr;

} // namespace

void FinestraWin32::Registra() {
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof(classe);
    classe.lpfnWndProc = Procedura;
    classe.hInstance = GetModuleHandleW(nullptr);
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.lpszClassName = Classe;
    atomoClasse = RegisterClassExW(&classe);
    if (!atomoClasse)
        ErroreFatale("cannot register the window class");
}

FinestraWin32 *FinestraWin32::Di(HWND hwnd) {
    HWND radice = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
    if (!radice || GetClassWord(radice, GCW_ATOM) != atomoClasse)
        return nullptr;
    return reinterpret_cast<FinestraWin32 *>(GetWindowLongPtrW(radice, GWLP_USERDATA));
}

std::vector<FinestraWin32 *> &FinestraWin32::Aperte() {
    static std::vector<FinestraWin32 *> aperte;
    return aperte;
}

FinestraWin32::FinestraWin32(const DisegnoFinestra &disegnoFinestra, EventiFinestra &eventiFinestra)
    : eventi(eventiFinestra), disegno(disegnoFinestra), risorse(disegnoFinestra),
      colore(GetSysColor(COLOR_BTNFACE)) {
    // An empty title, as designed; the size is set once the DPI is known.
    CreateWindowExW(0, Classe, L"", Stile, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (!hwnd)
        ErroreFatale("cannot create a window");
    Aperte().push_back(this);
    Accessibile::NominaFinestra(hwnd, disegno.nomeAccessibile);
    Disponi(RisorseDpi::DellaFinestra(hwnd));
}

FinestraWin32::~FinestraWin32() {
    if (hwnd) {
        // Destroyed by the toolkit: the window must not report its end again.
        HWND vecchia = hwnd;
        SetWindowLongPtrW(vecchia, GWLP_USERDATA, 0);
        for (auto &c : controlli)
            c->TogliNome();
        hwnd = nullptr;
        DestroyWindow(vecchia);
        std::erase(Aperte(), this);
    }
}

DriverControllo &FinestraWin32::CreaControllo(const VoceDisegno &voce, DriverControllo *contenitore,
                                              EventiControllo &eventiControllo) {
    // Child window ids from 1000: clear of the ids the system's dialogs use.
    const int id = 1000 + static_cast<int>(controlli.size());
    ControlloWin32 &controllo = *controlli.emplace_back(std::make_unique<ControlloWin32>(
        hwnd, risorse, voce, static_cast<ControlloWin32 *>(contenitore), id, eventiControllo));
    if (voce.tipo == Tipo::Riquadro)
        proceduraRiquadro = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            controllo.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProceduraRiquadro)));
    return controllo;
}

void FinestraWin32::ImpostaColore(Colore nuovo) {
    colore = RGB(nuovo.rosso, nuovo.verde, nuovo.blu);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void FinestraWin32::AggiungiComando(const char *, const char *caption, std::size_t numero) {
    if (!menu) {
        menu = CreateMenu();
        SetMenu(hwnd, menu);
    }
    comandi = numero + 1;
    AppendMenuW(menu, MF_STRING, numero + 1, Unicode::Utf16(caption).c_str());
    DrawMenuBar(hwnd);
    Dimensiona();
}

void FinestraWin32::Mostra() {
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
}

void FinestraWin32::Chiudi() {
    // Destroyed, and reported, once the running handler has returned to the event loop. It is
    // not hidden first: under Wine with no window manager, hiding a window waits two seconds for
    // a manager to withdraw it.
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

void FinestraWin32::Annuncia(std::string_view testo) {
    if (!stato)
        stato = Accessibile::CreaStato(hwnd);
    Accessibile::Annuncia(hwnd, stato, testo);
}

ControlloWin32 *FinestraWin32::DiFinestra(HWND h) const {
    const auto trovato = std::find_if(controlli.begin(), controlli.end(),
                                      [h](const auto &c) { return c->hwnd == h; });
    return trovato == controlli.end() ? nullptr : trovato->get();
}

void FinestraWin32::Disponi(UINT dpi) {
    // Fonts and pictures of the old DPI go once the controls hold the new ones.
    risorse.Cambia(dpi);
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(risorse.IconaGrande()));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(risorse.IconaPiccola()));
    for (auto &controllo : controlli)
        controllo->Disponi();
    Dimensiona();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    risorse.LiberaVecchie();
}

void FinestraWin32::Dimensiona() {
    const UINT dpi = risorse.Dpi();
    const int l = Twips::Pixel(disegno.larghezza, static_cast<int>(dpi));
    const int a = Twips::Pixel(disegno.altezza, static_cast<int>(dpi));
    RECT r{0, 0, l, a};
    risorse.AdattaRettangolo(r, Stile, menu != nullptr);
    SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps onto a second line is taller than the frame allowed for.
    RECT area;
    GetClientRect(hwnd, &area);
    if (area.right != l || area.bottom != a)
        SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left + l - area.right,
                     r.bottom - r.top + a - area.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool FinestraWin32::MessaggioContenitore(HWND contenitore, UINT messaggio, WPARAM w, LPARAM l,
                                         LRESULT &esito) {
    switch (messaggio) {
    case WM_ERASEBKGND:
        esito = 1; // all painted in WM_PAINT, with no flicker
        return true;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC schermo = BeginPaint(contenitore, &ps);
        Dipingi(contenitore, schermo, ps.rcPaint);
        EndPaint(contenitore, &ps);
        esito = 0;
        return true;
    }
    case WM_PRINTCLIENT: { // into the caller's device context, as PrintWindow asks
        RECT area;
        GetClientRect(contenitore, &area);
        const HDC dc = reinterpret_cast<HDC>(w);
        const int salvato = SaveDC(dc);
        Dipingi(contenitore, dc, area);
        RestoreDC(dc, salvato);
        esito = 0;
        return true;
    }
    case WM_COMMAND:
        // An owner-drawn button reports the second click of a double click on its own.
        if (l && (HIWORD(w) == BN_CLICKED || HIWORD(w) == BN_DOUBLECLICKED)) {
            if (ControlloWin32 *c = DiFinestra(reinterpret_cast<HWND>(l)))
                c->eventi.Clic();
            esito = 0;
            return true;
        }
        return false;
    case WM_DRAWITEM: {
        const auto &voce = *reinterpret_cast<const DRAWITEMSTRUCT *>(l);
        if (ControlloWin32 *c = DiFinestra(voce.hwndItem)) {
            c->DisegnaPulsante(voce);
            esito = TRUE;
            return true;
        }
        return false;
    }
    case WM_SETCURSOR: {
        // Over a button the pointer is the design's arrow.
        const ControlloWin32 *c = DiFinestra(reinterpret_cast<HWND>(w));
        if (c && c->tipo == Tipo::Pulsante && LOWORD(l) == HTCLIENT) {
            SetCursor(risorse.Puntatore());
            esito = TRUE;
            return true;
        }
        return false;
    }
    }
    return false;
}

void FinestraWin32::Dipingi(HWND contenitore, HDC schermo, const RECT &daDipingere) {
    RECT area;
    GetClientRect(contenitore, &area);
    HDC dc = CreateCompatibleDC(schermo);
    HBITMAP tela = CreateCompatibleBitmap(schermo, std::max<LONG>(area.right, 1),
                                          std::max<LONG>(area.bottom, 1));
    HGDIOBJ vecchia = SelectObject(dc, tela);

    const ControlloWin32 *riquadro = contenitore == hwnd ? nullptr : DiFinestra(contenitore);
    SetDCBrushColor(dc, riquadro ? GetSysColor(COLOR_BTNFACE) : colore);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    if (riquadro) {
        // The picture box's picture at its own size from the top-left corner, never stretched.
        const MappaPixel &figura = Figura::Di(*riquadro->immagine);
        const int l = risorse.Scala(figura.larghezza), a = risorse.Scala(figura.altezza);
        HDC sorgente = CreateCompatibleDC(dc);
        HGDIOBJ prima = SelectObject(sorgente, risorse.Bitmap(*riquadro->immagine, l, a, false));
        BitBlt(dc, 0, 0, l, a, sorgente, 0, 0, SRCCOPY);
        SelectObject(sorgente, prima);
        DeleteDC(sorgente);
    }
    for (auto &c : controlli) {
        if (c->Contenitore() != contenitore || !(GetWindowLongW(c->hwnd, GWL_STYLE) & WS_VISIBLE))
            continue;
        if (c->Leggero())
            c->Disegna(dc);
        else // a child window paints itself: leave its place alone
            ExcludeClipRect(schermo, c->rettangolo.left, c->rettangolo.top, c->rettangolo.right,
                            c->rettangolo.bottom);
    }
    // The picture box with the focus: a focus frame round its picture, unless the window hides
    // focus frames until the keyboard is used.
    if (riquadro && GetFocus() == contenitore &&
        !(SendMessageW(contenitore, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        RECT fuoco = area;
        InflateRect(&fuoco, -risorse.Scala(2), -risorse.Scala(2));
        DrawFocusRect(dc, &fuoco);
    }
    BitBlt(schermo, daDipingere.left, daDipingere.top, daDipingere.right - daDipingere.left,
           daDipingere.bottom - daDipingere.top, dc, daDipingere.left, daDipingere.top, SRCCOPY);
    SelectObject(dc, vecchia);
    DeleteObject(tela);
    DeleteDC(dc);
}

LRESULT CALLBACK FinestraWin32::Procedura(HWND h, UINT messaggio, WPARAM w, LPARAM l) {
    if (messaggio == WM_NCCREATE) {
        auto *nativa =
            static_cast<FinestraWin32 *>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams);
        nativa->hwnd = h;
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(nativa));
    }
    auto *nativa = reinterpret_cast<FinestraWin32 *>(GetWindowLongPtrW(h, GWLP_USERDATA));
    return nativa ? nativa->Messaggio(messaggio, w, l) : DefWindowProcW(h, messaggio, w, l);
}

LRESULT CALLBACK FinestraWin32::ProceduraRiquadro(HWND h, UINT messaggio, WPARAM w, LPARAM l) {
    LRESULT esito = 0;
    // None once the toolkit has begun to destroy the window.
    FinestraWin32 *nativa = Di(h);
    if (nativa && nativa->MessaggioContenitore(h, messaggio, w, l, esito))
        return esito;
    return CallWindowProcW(proceduraRiquadro, h, messaggio, w, l);
}

LRESULT FinestraWin32::Messaggio(UINT messaggio, WPARAM w, LPARAM l) {
    LRESULT esito = 0;
    if (MessaggioContenitore(hwnd, messaggio, w, l, esito))
        return esito;
    switch (messaggio) {
    case WM_COMMAND:
        // A command of the menu bar.
        if (l == 0 && HIWORD(w) == 0 && LOWORD(w) >= 1 && LOWORD(w) <= comandi) {
            eventi.Comando(LOWORD(w) - 1u);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            HWND fuoco = GetFocus();
            fuocoSalvato = fuoco && IsChild(hwnd, fuoco) ? fuoco : nullptr;
        } else if (fuocoSalvato && IsWindow(fuocoSalvato) && IsWindowVisible(fuocoSalvato) &&
                   IsWindowEnabled(fuocoSalvato)) {
            // Back from a message box or another program: the focus returns where it was.
            SetFocus(fuocoSalvato);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        const RECT &proposta = *reinterpret_cast<const RECT *>(l);
        SetWindowPos(hwnd, nullptr, proposta.left, proposta.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Disponi(HIWORD(w));
        return 0;
    }
    case WM_CLOSE:
        // A message box of ours is open over the window, inside one of its handlers: the
        // window and its Finestra must outlive that handler. The box asks again once it closes.
        if (!IsWindowEnabled(hwnd)) {
            chiusuraRinviata = true;
            return 0;
        }
        break;
    case WM_DESTROY:
        for (auto &c : controlli)
            c->TogliNome();
        return 0;
    case WM_NCDESTROY: {
        std::erase(Aperte(), this);
        hwnd = nullptr;
        const bool ultima = Aperte().empty();
        // Closed by the window system or by Chiudi: the toolkit deletes this window.
        eventi.Chiusa();
        if (ultima)
            PostQuitMessage(0);
        return 0;
    }
    }
    return DefWindowProcW(hwnd, messaggio, w, l);
}
