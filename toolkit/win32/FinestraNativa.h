#pragma once

#include "Controllo.h"
#include "Finestra.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// A form's window over Win32: a top-level window of class "VelmoraFinestra" whose client area,
// below the menu bar, holds the controls. Everything is laid out from twips at the window's own
// DPI, again whenever that changes. The window paints its background and the controls that
// have no window surface of their own (labels, image boxes, lines); it belongs to its Finestra
// and, once destroyed, deletes it.
struct Finestra::Nativa {
    static constexpr const wchar_t *Classe = L"VelmoraFinestra";
    // Registers the window class; once, before the first window.
    static void Registra();
    // The form's window that `hwnd` is or lies in, or nullptr.
    static Nativa *Di(HWND hwnd);
    // The windows not yet destroyed, oldest first.
    static std::vector<Nativa *> &Aperte();

    Nativa(Finestra &proprietaria, int larghezzaTwips, int altezzaTwips, Immagine icona);
    ~Nativa();
    Nativa(const Nativa &) = delete;
    Nativa &operator=(const Nativa &) = delete;

    // The control of that name ("Text1(3)"), or nullptr when there is none.
    Controllo::Nativo *Cerca(std::string_view nome) const;
    // The control whose window is `hwnd`, or nullptr.
    Controllo::Nativo *DiFinestra(HWND hwnd) const;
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

    Finestra &finestra;
    HWND hwnd = nullptr;
    const int larghezza;
    const int altezza;
    const Immagine icona;
    UINT dpi = 96;
    std::uint32_t colore;
    std::vector<std::unique_ptr<Controllo::Nativo>> controlli; // in design order, bottom first
    std::vector<Controllo::Nativo *> ordineTab;
    HMENU menu = nullptr;
    std::vector<std::function<void()>> comandi; // the menu command of id i + 1
    std::function<void()> alCaricamento;
    std::function<void()> allAttivazione;
    bool caricata = false;
    bool attivata = false;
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
