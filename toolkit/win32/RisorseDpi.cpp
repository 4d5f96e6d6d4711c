/*
 * Holds the GDI fonts, bitmaps, icons and pointer a window uses at one DPI, in two sets: the
 * current one and the one before it. Cambia retires the current set and builds the icons and
 * pointer at once, while Font and Bitmap fill the new set as they are asked. LiberaVecchie deletes
 * the retired set, so it must wait until nothing still uses the old handles. The handles stay
 * owned here: callers must not delete them.
 */
#include "RisorseDpi.h"

#include "DllDiSistema.h"
#include "Errore.h"
#include "Figura.h"
#include "Unicode.h"

#include <cmath>
#include <utility>

namespace {

const DllDiSistema &User32() {
    static const DllDiSistema user32(L"user32.dll");
    return user32;
}

UINT DpiDelSistema() {
    HDC schermo = GetDC(nullptr);
    const int dpi = GetDeviceCaps(schermo, LOGPIXELSY);
    ReleaseDC(nullptr, schermo);
    return static_cast<UINT>(dpi);
}

} // namespace

UINT RisorseDpi::DellaFinestra(HWND hwnd) {
    // Looked up by name once per process; where the lookup gives null, the system's DPI serves for
    // every window.
    static auto *const funzione = User32().Funzione<UINT WINAPI(HWND)>("GetDpiForWindow");
    return funzione ? funzione(hwnd) : DpiDelSistema();
}

int RisorseDpi::Metrica(int indice) const {
    static auto *const funzione =
        User32().Funzione<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    if (funzione)
        return funzione(indice, dpi_);
    // The system metric is in pixels at the system's DPI, so it is rescaled: 32 at 96 becomes 48
    // for a window at 144.
    return MulDiv(GetSystemMetrics(indice), static_cast<int>(dpi_),
                  static_cast<int>(DpiDelSistema()));
}

void RisorseDpi::AdattaRettangolo(RECT &rettangolo, DWORD stile, bool menu) const {
    static auto *const funzione = User32().Funzione<BOOL WINAPI(RECT *, DWORD, BOOL, DWORD, UINT)>(
        "AdjustWindowRectExForDpi");
    if (funzione)
        funzione(&rettangolo, stile, menu, 0, dpi_);
    else // the frame at the system's DPI, the only one the system has
        AdjustWindowRectEx(&rettangolo, stile, menu, 0);
}

RisorseDpi::~RisorseDpi() {
    Libera(attuali_);
    Libera(vecchie_);
}

void RisorseDpi::Libera(Insieme &insieme) {
    for (auto &[chiave, font] : insieme.font)
        DeleteObject(font);
    for (auto &[chiave, bitmap] : insieme.bitmap)
        DeleteObject(bitmap);
    if (insieme.grande)
        DestroyIcon(insieme.grande);
    if (insieme.piccola)
        DestroyIcon(insieme.piccola);
    if (insieme.puntatore)
        DestroyCursor(insieme.puntatore);
    // Emptying the set keeps a later Libera, such as the destructor's, from deleting the same
    // handles twice.
    insieme = {};
}

void RisorseDpi::Cambia(UINT dpi) {
    // Frees what an earlier change left if LiberaVecchie has not run since; the next line would
    // overwrite those handles.
    Libera(vecchie_);
    vecchie_ = std::exchange(attuali_, {});
    // Set before the calls below, since Metrica and Scala read it.
    dpi_ = dpi;
    const MappaPixel &figura = Figura::Di(disegno_.icona);
    const int grande = Metrica(SM_CXICON);
    const int piccola = Metrica(SM_CXSMICON);
    attuali_.grande = Figura::Icona(figura.Scalata(grande, grande), false);
    attuali_.piccola = Figura::Icona(figura.Scalata(piccola, piccola), false);
    const MappaPixel &freccia = Figura::Di(disegno_.puntatore);
    attuali_.puntatore =
        Figura::Icona(freccia.Scalata(Scala(freccia.larghezza), Scala(freccia.altezza)), true);
}

void RisorseDpi::LiberaVecchie() {
    Libera(vecchie_);
}

int RisorseDpi::Scala(int pixel96) const {
    // MulDiv rounds to the nearest pixel: 2 at 120 DPI is 2.5, giving 3.
    return MulDiv(pixel96, static_cast<int>(dpi_), 96);
}

HFONT RisorseDpi::Font(const Carattere &carattere) {
    // A control with no font of its own has the window's; one with no family, the forms' MS Sans
    // Serif. The desktop's dialog face is wider, and would push the second word of each column
    // header under its line.
    const Carattere &scelto = carattere.famiglia ? carattere : disegno_.carattere;
    const double punti = scelto.punti;
    const std::wstring famiglia =
        scelto.famiglia ? Unicode::Utf16(scelto.famiglia) : std::wstring(L"MS Sans Serif");
    // The DPI is not in the key because Cambia starts an empty set.
    const auto chiave = std::make_pair(famiglia, punti);
    if (const auto trovato = attuali_.font.find(chiave); trovato != attuali_.font.end())
        return trovato->second;
    LOGFONTW lf{};
    // Negative, so it measures the characters without internal leading: 8 points at 144 DPI give
    // -16.
    lf.lfHeight = -static_cast<LONG>(std::lround(punti * dpi_ / 72.0));
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    // Cut to leave room for the terminator, which the zeroed structure supplies.
    famiglia.copy(lf.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&lf);
    if (!font)
        ErroreFatale("cannot make a font");
    attuali_.font.emplace(chiave, font);
    return font;
}

HBITMAP RisorseDpi::Bitmap(Immagine immagine, int l, int a, bool spenta) {
    const auto chiave = std::make_tuple(immagine, l, a, spenta);
    if (const auto trovato = attuali_.bitmap.find(chiave); trovato != attuali_.bitmap.end())
        return trovato->second;
    const MappaPixel scalata = Figura::Di(immagine).Scalata(l, a);
    HBITMAP bitmap = Figura::Bitmap(spenta ? scalata.Spenta() : scalata);
    attuali_.bitmap.emplace(chiave, bitmap);
    return bitmap;
}
