#pragma once

#include "DriverFinestra.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// A form's window over Win32: a top-level window of class "VelmoraFinestra" whose client area,
// below the menu bar, holds the controls. Everything is laid out from twips at the window's own
// DPI, again whenever that changes. The window paints its background and the controls that
// have no window surface of their own (labels, image boxes, lines). Once destroyed, it reports
// so, and the toolkit deletes it.
struct ControlloWin32;
struct FinestraWin32 final : DriverFinestra {
    static constexpr const wchar_t *Classe = L"VelmoraFinestra";
    // Registers the window class; once, before the first window.
    static void Registra();
    // The form's window that `hwnd` is or lies in, or nullptr.
    static FinestraWin32 *Di(HWND hwnd);
    // The windows not yet destroyed, oldest first.
    static std::vector<FinestraWin32 *> &Aperte();

    FinestraWin32(const DisegnoFinestra &disegno, EventiFinestra &eventi);
    ~FinestraWin32() override;
    FinestraWin32(const FinestraWin32 &) = delete;
    FinestraWin32 &operator=(const FinestraWin32 &) = delete;

    DriverControllo &CreaControllo(const VoceDisegno &voce, DriverControllo *contenitore,
                                   EventiControllo &eventi) override;
    void OrdineTab(const std::vector<DriverControllo *> &ordine) override;
    void ImpostaColore(Colore colore) override;
    void AggiungiComando(const char *nome, const char *caption, std::size_t numero) override;
    void Caricata() override {}
    void Mostra() override;
    void PrimaAttivazione() override;
    void Chiudi() override;

    // The control whose window is `hwnd`, or nullptr.
    ControlloWin32 *DiFinestra(HWND hwnd) const;
    // Lays the window out at its DPI: frame around the client area, fonts, pictures, controls.
    void Disponi();
    // Sizes the frame so that the client area below the menu bar is as designed.
    void Dimensiona();
    // A font of the design at the window's DPI; no family means the window's own font.
    HFONT Font(const Carattere &carattere);
    // A picture at `larghezza` x `altezza` pixels, greyed for a disabled button if `spenta`.
    HBITMAP Bitmap(Immagine immagine, int larghezza, int altezza, bool spenta);
    // Pixels at the window's DPI for a length in pixels at 96 dots per inch.
    int Scala(int pixel96) const;
    // Tab and Shift+Tab from the control `da`: the focus goes to the next control in the tab
    // order that can take it.
    void Tab(HWND da, bool indietro);
    // Messages every container (the window, a picture box) handles alike; false if not one.
    bool MessaggioContenitore(HWND contenitore, UINT messaggio, WPARAM w, LPARAM l, LRESULT &esito);

    EventiFinestra &eventi;
    const DisegnoFinestra disegno;
    HWND hwnd = nullptr;
    UINT dpi = 96;
    COLORREF colore;
    std::vector<std::unique_ptr<ControlloWin32>> controlli; // in design order, bottom first
    std::vector<ControlloWin32 *> ordineTab;
    HMENU menu = nullptr;
    std::size_t comandi = 0; // the menu command numbered i has the id i + 1
    // The control that had the focus when the window was last deactivated.
    HWND fuocoSalvato = nullptr;
    // Asked to close while a message box was open over it.
    bool chiusuraRinviata = false;
    HCURSOR puntatore = nullptr;

  private:
    static LRESULT CALLBACK Procedura(HWND hwnd, UINT messaggio, WPARAM w, LPARAM l);
    LRESULT Messaggio(UINT messaggio, WPARAM w, LPARAM l);
    // Paints a container into a bitmap, then onto the screen around its child windows.
    void Dipingi(HWND contenitore);
    void Rilascia();

    HICON iconaGrande_ = nullptr;
    HICON iconaPiccola_ = nullptr;
    std::map<std::pair<std::wstring, double>, HFONT> font_;
    std::map<std::tuple<Immagine, int, int, bool>, HBITMAP> bitmap_;
};
