/*
 * Turns a design row into a child window and answers for it afterwards. The constructor creates
 * the window without a size, ties the object to it and ends in Disponi, which works out the pixel
 * rectangle that drawing, invalidating and the context menu read later. The EDIT and BUTTON
 * procedures find the object through the window's user data and pass messages on to the system
 * procedure kept in originale_. Captions and text are not cached but read back from the window
 * when needed. Registra has to run before the first control is made.
 */
#include "ControlloWin32.h"

#include "Accessibile.h"
#include "Errore.h"
#include "Figura.h"
#include "Tasto.h"
#include "Twips.h"
#include "Unicode.h"

#include <windowsx.h>

#include <algorithm>

namespace {

// No background brush is set, so the default procedure erases nothing for these classes.
// Registering the same name twice fails, and so ends the program.
void RegistraClasse(const wchar_t *nome, WNDPROC procedura, HCURSOR puntatore) {
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof(classe);
    classe.lpfnWndProc = procedura;
    classe.hInstance = GetModuleHandleW(nullptr);
    classe.hCursor = puntatore;
    classe.lpszClassName = nome;
    if (!RegisterClassExW(&classe))
        ErroreFatale("cannot register a control's window class");
}

// Draws `bitmap` (premultiplied alpha) at `dove`, `larghezza` x `altezza`, over what is there.
void Fondi(HDC dc, HBITMAP bitmap, int x, int y, int larghezza, int altezza) {
    // The bitmap is only borrowed: it is taken out of the memory context before that is deleted,
    // and stays with its owner. Source and target sizes are equal, so nothing is scaled here and
    // the bitmap must already be at least that large.
    HDC sorgente = CreateCompatibleDC(dc);
    HGDIOBJ prima = SelectObject(sorgente, bitmap);
    const BLENDFUNCTION miscela{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, x, y, larghezza, altezza, sorgente, 0, 0, larghezza, altezza, miscela);
    SelectObject(sorgente, prima);
    DeleteDC(sorgente);
}

} // namespace

void ControlloWin32::Registra() {
    RegistraClasse(ClasseRiquadro, ProceduraRiquadro, LoadCursorW(nullptr, IDC_ARROW));
    // This class needs no pointer of its own, since its hit test hands the mouse to the window
    // below.
    RegistraClasse(ClasseLeggero, ProceduraLeggero, nullptr);
}

// The container must already have its window, as that becomes this one's parent. `risorse` and
// `eventi` are kept as references and have to outlive the control; the object must stay at its
// address, which the window stores.
ControlloWin32::ControlloWin32(HWND f, RisorseDpi &r, const VoceDisegno &voce,
                               ControlloWin32 *dentro, int id, EventiControllo &e)
    : finestra(f), risorse(r), eventi(e), contenitore(dentro), tipo(voce.tipo),
      nome(NomeControllo(voce.nome, voce.indice)), left(voce.left), top(voce.top),
      width(voce.width), height(voce.height), carattere(voce.carattere), immagine(voce.immagine) {
    const wchar_t *classe = ClasseLeggero;
    DWORD stile = WS_CHILD | WS_VISIBLE;
    DWORD stileEsteso = 0;
    switch (tipo) {
    case Tipo::Casella:
        classe = L"EDIT";
        // Without ES_AUTOHSCROLL the box would refuse characters beyond those that fit its width.
        stile |= ES_CENTER | ES_AUTOHSCROLL;
        stileEsteso = WS_EX_CLIENTEDGE; // the sunken border
        break;
    case Tipo::Pulsante:
        classe = L"BUTTON";
        // The parent then receives WM_DRAWITEM, whose structure DisegnaPulsante takes.
        stile |= BS_OWNERDRAW;
        break;
    case Tipo::Riquadro:
        classe = ClasseRiquadro;
        stileEsteso = WS_EX_CLIENTEDGE;
        break;
    case Tipo::Etichetta:
    case Tipo::Immagine:
    case Tipo::Linea:
        break;
    }
    hwnd = CreateWindowExW(stileEsteso, classe, Unicode::Utf16(voce.caption).c_str(), stile, 0, 0,
                           0, 0, Contenitore(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        ErroreFatale("cannot create the control " + nome);
    // This has to come before the procedures are replaced below: ProceduraCasella and
    // ProceduraPulsante follow the pointer without testing it.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The atom is counted by the system: each control adds one reference and gives it back in
    // TogliNome. The property holds the atom's number, not a pointer.
    atomo_ = GlobalAddAtomW(Unicode::Utf16(nome).c_str());
    SetPropW(hwnd, Proprieta, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atomo_)));
    if (tipo == Tipo::Casella) {
        // No limit of ours on the text's length: the most an edit control holds.
        SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0);
        originale_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProceduraCasella)));
    } else if (tipo == Tipo::Pulsante) {
        originale_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProceduraPulsante)));
    }
    Accessibile::NominaControllo(hwnd, voce);
    Disponi();
}

// Gives back the name only; the window is not destroyed here.
ControlloWin32::~ControlloWin32() {
    TogliNome();
}

// A second call finds atomo_ at zero and does nothing. The property can be removed only while the
// window exists, but the atom must be released in either case: global atoms outlast the window and
// even the process.
void ControlloWin32::TogliNome() {
    if (!atomo_)
        return;
    if (IsWindow(hwnd))
        RemovePropW(hwnd, Proprieta);
    GlobalDeleteAtom(atomo_);
    atomo_ = 0;
}

bool ControlloWin32::Leggero() const {
    return tipo == Tipo::Etichetta || tipo == Tipo::Immagine || tipo == Tipo::Linea;
}

HWND ControlloWin32::Contenitore() const {
    return contenitore ? contenitore->hwnd : finestra;
}

// Starts from the design's twips at each call, so going from one DPI to another and back piles up
// no rounding. A left of 1440 twips, one inch, is 96 pixels at 96 DPI and 144 at 144 DPI.
void ControlloWin32::Disponi() {
    const int dpi = static_cast<int>(risorse.Dpi());
    const int x = Twips::Pixel(left, dpi), y = Twips::Pixel(top, dpi);
    int l = Twips::Pixel(width, dpi);
    const int a = Twips::Pixel(height, dpi);
    // For a line, width and height are the offsets from its first end to its second. Disegna needs
    // the two ends, while the rectangle is what gets invalidated, so it is worked out with the
    // pen's thickness.
    if (tipo == Tipo::Linea) {
        inizioLinea = {x, y};
        fineLinea = {x + l, y + a};
        const RettangoloPixel r = CoperturaLinea(x, y, x + l, y + a, risorse.Scala(SpessoreLinea));
        rettangolo = {r.left, r.top, r.right, r.bottom};
    } else {
        // The text can widen the control but not narrow it: with a design width of 100 pixels, a
        // text of 130 gives 130 and one of 60 leaves 100. It is measured as a single line, and in
        // the control's own font, which a fresh device context does not have selected.
        if (adatta) {
            HDC dc = GetDC(hwnd);
            HGDIOBJ prima = SelectObject(dc, risorse.Font(carattere));
            const std::wstring testo = TestoFinestra();
            SIZE misura{};
            GetTextExtentPoint32W(dc, testo.c_str(), static_cast<int>(testo.size()), &misura);
            SelectObject(dc, prima);
            ReleaseDC(hwnd, dc);
            l = std::max<int>(l, misura.cx);
        }
        rettangolo = {x, y, x + l, y + a};
    }
    // Without SWP_NOZORDER the null second argument would mean the top of the order, and each
    // layout would reshuffle the siblings.
    SetWindowPos(hwnd, nullptr, rettangolo.left, rettangolo.top, rettangolo.right - rettangolo.left,
                 rettangolo.bottom - rettangolo.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The font goes out again at each layout because it comes from the window's DPI resources.
    // Labels get none here, as Disegna selects theirs.
    if (tipo == Tipo::Casella || tipo == Tipo::Pulsante)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(risorse.Font(carattere)), FALSE);
}

std::wstring ControlloWin32::TestoFinestra() const {
    // One place more for the terminator: "abc" has length 3, takes a buffer of 4 and is cut back
    // to 3. The reported length may exceed the real one, so the final size is the count actually
    // copied.
    std::wstring testo(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    testo.resize(static_cast<std::size_t>(
        GetWindowTextW(hwnd, testo.data(), static_cast<int>(testo.size()))));
    return testo;
}

void ControlloWin32::Ridisegna() {
    // A light control's window paints nothing, so its area is invalidated in the container, whose
    // coordinates rettangolo uses. When the rectangle is about to change, this must be called
    // before and after, or the old place keeps its pixels.
    if (Leggero())
        InvalidateRect(Contenitore(), &rettangolo, FALSE);
    else
        InvalidateRect(hwnd, nullptr, FALSE);
}

void ControlloWin32::Disegna(HDC dc) {
    switch (tipo) {
    case Tipo::Etichetta: {
        // Transparent: the caption is drawn straight onto what lies below.
        HGDIOBJ prima = SelectObject(dc, risorse.Font(carattere));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        std::wstring testo = TestoFinestra();
        RECT r = rettangolo;
        // Long captions wrap within the rectangle, and DT_NOPREFIX shows an ampersand as it is
        // instead of underlining the next letter.
        DrawTextW(dc, testo.c_str(), static_cast<int>(testo.size()), &r,
                  DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, prima);
        break;
    }
    case Tipo::Immagine: {
        // Stretched to fill the box exactly.
        const int l = rettangolo.right - rettangolo.left, a = rettangolo.bottom - rettangolo.top;
        // The design row of an image box must name a picture, since immagine is read without a
        // test. The bitmap belongs to risorse and is not deleted here.
        Fondi(dc, risorse.Bitmap(*immagine, l, a, false), rettangolo.left, rettangolo.top, l, a);
        break;
    }
    case Tipo::Linea: {
        const LOGBRUSH pennello{BS_SOLID, GetSysColor(COLOR_WINDOWTEXT), 0};
        // A geometric pen takes a width in any line style, and the flat cap stops the stroke at
        // its two ends instead of running past them by half the thickness.
        HPEN penna =
            ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT,
                         static_cast<DWORD>(risorse.Scala(SpessoreLinea)), &pennello, 0, nullptr);
        HGDIOBJ prima = SelectObject(dc, penna);
        MoveToEx(dc, inizioLinea.x, inizioLinea.y, nullptr);
        LineTo(dc, fineLinea.x, fineLinea.y);
        // The pen has to leave the context before it can be deleted.
        SelectObject(dc, prima);
        DeleteObject(penna);
        break;
    }
    case Tipo::Casella:
    case Tipo::Pulsante:
    case Tipo::Riquadro:
        break;
    }
}

// Paints from the back forwards: face, clipped picture and caption, edge, focus frame. The whole
// face is filled each time, so nothing of the previous state shows through.
void ControlloWin32::DisegnaPulsante(const DRAWITEMSTRUCT &voce) {
    HDC dc = voce.hDC;
    const RECT r = voce.rcItem;
    const bool premuto = voce.itemState & ODS_SELECTED;
    const bool spento = voce.itemState & ODS_DISABLED;
    // The stock DC brush takes its colour from the context, so no brush has to be made or deleted.
    SetDCBrushColor(dc, faccia ? RGB(faccia->rosso, faccia->verde, faccia->blu)
                               : GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));

    // The picture at its own size above the caption, the two centred together on the face; a
    // picture larger than the face is cut by its edge.
    const int spinta = premuto ? risorse.Scala(1) : 0;
    const std::wstring testo = TestoFinestra();
    HGDIOBJ prima = SelectObject(dc, risorse.Font(carattere));
    SIZE misura{};
    if (!testo.empty())
        GetTextExtentPoint32W(dc, testo.c_str(), static_cast<int>(testo.size()), &misura);
    int lf = 0, af = 0;
    if (immagine) {
        const MappaPixel &figura = Figura::Di(*immagine);
        lf = risorse.Scala(figura.larghezza);
        af = risorse.Scala(figura.altezza);
    }
    const int spazio = immagine && !testo.empty() ? risorse.Scala(2) : 0;
    // Picture, gap and caption are centred as one block. On a face 100 high, with a picture of 32,
    // a gap of 2 and a caption of 16, the picture starts at 25 and the caption at 59, leaving 25
    // below. Without a picture, its height and the gap are zero and the caption is centred alone.
    const int y = r.top + (r.bottom - r.top - af - spazio - misura.cy) / 2 + spinta;
    const int bordo = risorse.Metrica(SM_CXEDGE);
    const int salvato = SaveDC(dc);
    IntersectClipRect(dc, r.left + bordo, r.top + bordo, r.right - bordo, r.bottom - bordo);
    if (immagine)
        Fondi(dc, risorse.Bitmap(*immagine, lf, af, spento),
              r.left + (r.right - r.left - lf) / 2 + spinta, y, lf, af);
    if (!testo.empty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(spento ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        TextOutW(dc, r.left + (r.right - r.left - misura.cx) / 2 + spinta, y + af + spazio,
                 testo.c_str(), static_cast<int>(testo.size()));
    }
    // Lifts the clip, which would otherwise cut off the edge drawn below. The state was saved with
    // the control's font already selected, so the earlier font still has to be put back
    // separately.
    RestoreDC(dc, salvato);
    SelectObject(dc, prima);

    RECT bordoEsterno = r;
    DrawEdge(dc, &bordoEsterno, premuto ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // Windows sets ODS_NOFOCUSRECT while keyboard cues are hidden. DrawFocusRect inverts pixels,
    // so a second drawing over the same face would remove the frame; the fill above prevents that.
    if ((voce.itemState & ODS_FOCUS) && !(voce.itemState & ODS_NOFOCUSRECT)) {
        RECT fuoco = r;
        InflateRect(&fuoco, -risorse.Scala(4), -risorse.Scala(4));
        DrawFocusRect(dc, &fuoco);
    }
}

void ControlloWin32::MenuContestuale(LPARAM punto) {
    // Each command's id is the edit message that carries it out.
    DWORD inizio = 0, fine = 0;
    SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&inizio),
                 reinterpret_cast<LPARAM>(&fine));
    // Equal ends mean a bare caret with nothing selected; 2 and 5 mean three characters.
    const UINT selezione = inizio != fine ? MF_ENABLED : MF_GRAYED;
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, SendMessageW(hwnd, EM_CANUNDO, 0, 0) ? MF_ENABLED : MF_GRAYED, WM_UNDO,
                L"&Annulla");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, selezione, WM_CUT, L"&Taglia");
    AppendMenuW(menu, selezione, WM_COPY, L"&Copia");
    AppendMenuW(menu, IsClipboardFormatAvailable(CF_UNICODETEXT) ? MF_ENABLED : MF_GRAYED, WM_PASTE,
                L"I&ncolla");
    AppendMenuW(menu, selezione, WM_CLEAR, L"&Elimina");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, GetWindowTextLengthW(hwnd) ? MF_ENABLED : MF_GRAYED, EM_SETSEL,
                L"Seleziona &tutto");
    // These macros keep the sign: on a monitor left of or above the main one, screen coordinates
    // are negative.
    POINT p{GET_X_LPARAM(punto), GET_Y_LPARAM(punto)};
    if (punto == -1) { // from the keyboard: at the box's middle
        p = {(rettangolo.right - rettangolo.left) / 2, (rettangolo.bottom - rettangolo.top) / 2};
        ClientToScreen(hwnd, &p);
    }
    SetFocus(hwnd);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting WM_COMMAND; zero means
    // the menu was dismissed. Select all is handled apart because its message needs the range 0 to
    // -1, while the others take no arguments.
    const UINT scelta = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, p.x, p.y, 0, hwnd, nullptr));
    DestroyMenu(menu);
    if (scelta == EM_SETSEL)
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
    else if (scelta)
        SendMessageW(hwnd, scelta, 0, 0);
}

LRESULT CALLBACK ControlloWin32::ProceduraCasella(HWND h, UINT messaggio, WPARAM w, LPARAM l) {
    auto *c = reinterpret_cast<ControlloWin32 *>(GetWindowLongPtrW(h, GWLP_USERDATA));
    // Copied before any handler runs, so that after TastoGiu the message is passed on without
    // reading the object again.
    const WNDPROC originale = c->originale_;
    const auto codice = static_cast<std::int16_t>(w);
    switch (messaggio) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Before the edit control sees the key, and so before its character is entered.
        c->eventi.TastoGiu(Tasto{codice});
        break;
    case WM_KEYUP: {
        // The edit control goes first here, so the handler finds the box with the key's release
        // already dealt with.
        const LRESULT esito = CallWindowProcW(originale, h, messaggio, w, l);
        c->eventi.TastoSu(Tasto{codice});
        return esito;
    }
    case WM_SYSKEYUP:
        // Before the edit control sees it: for F10 or Alt the system enters the menu bar's
        // modal loop there, which would hold the key-up until the menu closed.
        c->eventi.TastoSu(Tasto{codice});
        break;
    case WM_CHAR:
        // Tab moves the focus (the event loop sees to it) and enters no character.
        if (w == L'\t')
            return 0;
        break;
    case WM_CONTEXTMENU:
        c->MenuContestuale(l);
        // Not passed on, or the edit control would open its own menu as well.
        return 0;
    }
    return CallWindowProcW(originale, h, messaggio, w, l);
}

LRESULT CALLBACK ControlloWin32::ProceduraPulsante(HWND h, UINT messaggio, WPARAM w, LPARAM l) {
    const auto *c = reinterpret_cast<const ControlloWin32 *>(GetWindowLongPtrW(h, GWLP_USERDATA));
    // Return presses the button as the space bar does, down at the key's press and clicked at
    // its release: in a dialog the dialog manager would click it, and this window is no dialog.
    if ((messaggio == WM_KEYDOWN || messaggio == WM_KEYUP) && w == VK_RETURN)
        w = VK_SPACE;
    return CallWindowProcW(c->originale_, h, messaggio, w, l);
}

LRESULT CALLBACK ControlloWin32::ProceduraRiquadro(HWND h, UINT messaggio, WPARAM w, LPARAM l) {
    // A click takes the focus, as on a button.
    if (messaggio == WM_LBUTTONDOWN)
        SetFocus(h);
    // Its focus frame comes and goes with the focus and with the window's focus cues.
    if (messaggio == WM_SETFOCUS || messaggio == WM_KILLFOCUS || messaggio == WM_UPDATEUISTATE)
        InvalidateRect(h, nullptr, FALSE);
    // The tests above only add to the default handling. WM_UPDATEUISTATE in particular must arrive
    // here to change the cue state; the invalidated window is painted later, with the new state.
    // The object is not read, so messages sent during creation need no special case.
    return DefWindowProcW(h, messaggio, w, l);
}

LRESULT CALLBACK ControlloWin32::ProceduraLeggero(HWND h, UINT messaggio, WPARAM w, LPARAM l) {
    switch (messaggio) {
    case WM_NCHITTEST:
        return HTTRANSPARENT; // the mouse goes to what lies below
    // Claims the background as erased, which leaves the container's drawing in place.
    case WM_ERASEBKGND:
        return 1;
    // The area must be marked as valid even though nothing is drawn, or Windows would go on
    // sending WM_PAINT.
    case WM_PAINT:
        ValidateRect(h, nullptr); // the container draws it
        return 0;
    }
    return DefWindowProcW(h, messaggio, w, l);
}

void ControlloWin32::ImpostaTesto(std::string_view testo) {
    SetWindowTextW(hwnd, Unicode::Utf16(testo).c_str());
    // Needed above all for a label: its window holds the new caption but only the container's
    // painting shows it.
    Ridisegna();
}

std::string ControlloWin32::Testo() const {
    return Unicode::Utf8(TestoFinestra());
}

void ControlloWin32::Abilita(bool abilitato) {
    EnableWindow(hwnd, abilitato);
}

void ControlloWin32::Mostra(bool visibile) {
    // Reads the control's own style bit. IsWindowVisible would also depend on the parents and
    // answer no for each control of a form not yet shown.
    if (static_cast<bool>(GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) == visibile)
        return;
    ShowWindow(hwnd, visibile ? SW_SHOWNA : SW_HIDE);
    Ridisegna();
}

void ControlloWin32::DaiFuoco() {
    SetFocus(hwnd);
}

// The default procedure turns the state change into WM_UPDATEUISTATE for the window and its
// children; ProceduraRiquadro repaints on it, and buttons are then drawn without ODS_NOFOCUSRECT.
void ControlloWin32::DaiFuocoDaTastiera() {
    // As the dialog manager does: once the keyboard moves the focus, it shows, and a box reached
    // by Tab has its text selected.
    SendMessageW(finestra, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(hwnd);
    if (tipo == Tipo::Casella)
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
}

// Invalidates the old rectangle, then the new one, as Disponi replaces rettangolo in between. The
// flag stays set, so later layouts measure the text again.
void ControlloWin32::AdattaAlTesto() {
    Ridisegna();
    adatta = true;
    Disponi();
    Ridisegna();
}

void ControlloWin32::ImpostaColore(Colore colore) {
    faccia = colore;
    Ridisegna();
}
