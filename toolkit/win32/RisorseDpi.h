#pragma once

#include "Disegno.h"

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

// The fonts, pictures, icons and pointer of one window at its DPI: fonts and pictures made when
// first asked for, all of them made again when the DPI changes.
class RisorseDpi {
  public:
    explicit RisorseDpi(const DisegnoFinestra &disegno) : disegno_(disegno) {}
    ~RisorseDpi();
    RisorseDpi(const RisorseDpi &) = delete;
    RisorseDpi &operator=(const RisorseDpi &) = delete;

    // Moves to `dpi`, making the window's icons and pointer anew. What was made for the old DPI
    // stays until LiberaVecchie, for the controls that still hold it.
    void Cambia(UINT dpi);
    void LiberaVecchie();

    // The DPI of `hwnd` where Windows 10 and later keep one per window, the system's before
    // that: the per-window functions are looked up at run time, so the program still starts on
    // Windows 7 and 8.1, laid out at the system's DPI.
    static UINT DellaFinestra(HWND hwnd);

    UINT Dpi() const { return dpi_; }
    // GetSystemMetrics at the window's DPI.
    int Metrica(int indice) const;
    // AdjustWindowRectEx at the window's DPI: the frame around a client area `rettangolo`.
    void AdattaRettangolo(RECT &rettangolo, DWORD stile, bool menu) const;
    // Pixels at the window's DPI for a length in pixels at 96 dots per inch.
    int Scala(int pixel96) const;
    // A font of the design; no family means the window's own font.
    HFONT Font(const Carattere &carattere);
    // A picture at `larghezza` x `altezza` pixels, greyed for a disabled button if `spenta`.
    HBITMAP Bitmap(Immagine immagine, int larghezza, int altezza, bool spenta);
    HICON IconaGrande() const { return attuali_.grande; }
    HICON IconaPiccola() const { return attuali_.piccola; }
    // The design's pointer over buttons.
    HCURSOR Puntatore() const { return attuali_.puntatore; }

  private:
    struct Insieme {
        std::map<std::pair<std::wstring, double>, HFONT> font;
        std::map<std::tuple<Immagine, int, int, bool>, HBITMAP> bitmap;
        HICON grande = nullptr;
        HICON piccola = nullptr;
        HCURSOR puntatore = nullptr;
    };
    // Frees what the set holds, and empties it.
    static void Libera(Insieme &insieme);

    const DisegnoFinestra disegno_;
    UINT dpi_ = 96;
    Insieme attuali_;
    Insieme vecchie_;
};
