#pragma once

#include "DriverFinestra.h"
#include "RisorseDpi.h"

#include <windows.h>

#include <memory>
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
    void ImpostaColore(Colore colore) override;
    void AggiungiComando(const char *nome, const char *caption, std::size_t numero) override;
    void Caricata() override {}
    void Mostra() override;
    void Chiudi() override;
    void Annuncia(std::string_view testo) override;

    // The control whose window is `hwnd`, or nullptr.
    ControlloWin32 *DiFinestra(HWND hwnd) const;
    // Lays the window out at `dpi`: frame around the client area, fonts, pictures, controls.
    void Disponi(UINT dpi);
    // Sizes the frame so that the client area below the menu bar is as designed.
    void Dimensiona();

    EventiFinestra &eventi;
    const DisegnoFinestra disegno;
    HWND hwnd = nullptr;
    RisorseDpi risorse;
    COLORREF colore;
    std::vector<std::unique_ptr<ControlloWin32>> controlli; // in design order, bottom first
    HMENU menu = nullptr;
    std::size_t comandi = 0; // the menu command numbered i has the id i + 1
    // The control that had the focus when the window was last deactivated.
    HWND fuocoSalvato = nullptr;
    // The status object its announcements go through, made with the first.
    HWND stato = nullptr;
    // Asked to close while a message box was open over it.
    bool chiusuraRinviata = false;

  private:
    static LRESULT CALLBACK Procedura(HWND hwnd, UINT messaggio, WPARAM w, LPARAM l);
    // A picture box's window procedure: its messages as a container's, then its class's own.
    static LRESULT CALLBACK ProceduraRiquadro(HWND hwnd, UINT messaggio, WPARAM w, LPARAM l);
    LRESULT Messaggio(UINT messaggio, WPARAM w, LPARAM l);
    // Messages every container (the window, a picture box) handles alike; false if not one.
    bool MessaggioContenitore(HWND contenitore, UINT messaggio, WPARAM w, LPARAM l, LRESULT &esito);
    // Paints a container into a bitmap, then its part `daDipingere` into `schermo` around its
    // child windows.
    void Dipingi(HWND contenitore, HDC schermo, const RECT &daDipingere);
};
