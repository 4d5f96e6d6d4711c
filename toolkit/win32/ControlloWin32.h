#pragma once

#include "Colore.h"
#include "Disegno.h"
#include "DriverControllo.h"
#include "RisorseDpi.h"

#include <windows.h>

#include <optional>
#include <string>

// A control over Win32, always a child window so that its state can be read with the Windows
// API. Answer boxes are EDIT controls and buttons owner-drawn BUTTONs; a picture box is a
// window of class "VelmoraRiquadro" that holds controls of its own; the form's window paints it
// and its picture, taking a container's messages before the picture box's own procedure.
// Labels, image boxes and lines are windows of class "VelmoraLeggero" that paint nothing and
// let the mouse through: their container draws them in design order, over its background,
// which is how they come out transparent. Each window carries its name ("Text1(3)") as the
// global atom in its property "VelmoraNome".
struct ControlloWin32 final : DriverControllo {
    static constexpr const wchar_t *ClasseRiquadro = L"VelmoraRiquadro";
    static constexpr const wchar_t *ClasseLeggero = L"VelmoraLeggero";
    static constexpr const wchar_t *Proprieta = L"VelmoraNome";
    // Registers the two window classes; once, before the first window.
    static void Registra();

    // Creates the control of the design row `voce` in `contenitore`, or in the client area of
    // `finestra`, the form's window, when that is nullptr; `id` is its child window id. It is laid
    // out with the window's `risorse`; its events go to `eventi`.
    ControlloWin32(HWND finestra, RisorseDpi &risorse, const VoceDisegno &voce,
                   ControlloWin32 *contenitore, int id, EventiControllo &eventi);
    ~ControlloWin32() override;
    ControlloWin32(const ControlloWin32 &) = delete;
    ControlloWin32 &operator=(const ControlloWin32 &) = delete;

    void ImpostaTesto(std::string_view testo) override;
    std::string Testo() const override;
    void Abilita(bool abilitato) override;
    void Mostra(bool visibile) override;
    void DaiFuoco() override;
    void DaiFuocoDaTastiera() override;
    bool HaFuoco() const override { return GetFocus() == hwnd; }
    void AdattaAlTesto() override;
    void ImpostaColore(Colore colore) override;

    // Drawn by its container rather than by a window of its own.
    bool Leggero() const;
    // The window the control lies in.
    HWND Contenitore() const;
    // Places the control at the window's DPI and gives it its font.
    void Disponi();
    // Draws a label, image box or line into its container's device context.
    void Disegna(HDC dc);
    // Draws a button's face, picture and caption in the state Windows gives.
    void DisegnaPulsante(const DRAWITEMSTRUCT &voce);
    // Has what shows the control painted again.
    void Ridisegna();
    // The control's caption or, for a box, its text.
    std::wstring TestoFinestra() const;
    // Drops the name from the window before it goes.
    void TogliNome();

    const HWND finestra;
    RisorseDpi &risorse;
    EventiControllo &eventi;
    ControlloWin32 *const contenitore;
    const Tipo tipo;
    const std::string nome;
    const int left, top, width, height;
    const Carattere carattere;
    const std::optional<Immagine> immagine;
    HWND hwnd = nullptr;
    RECT rettangolo{};                // in the container's client area, in pixels
    POINT inizioLinea{}, fineLinea{}; // a line's ends, in the container's client area
    bool adatta = false;
    std::optional<Colore> faccia;

  private:
    static LRESULT CALLBACK ProceduraCasella(HWND hwnd, UINT messaggio, WPARAM w, LPARAM l);
    static LRESULT CALLBACK ProceduraPulsante(HWND hwnd, UINT messaggio, WPARAM w, LPARAM l);
    static LRESULT CALLBACK ProceduraRiquadro(HWND hwnd, UINT messaggio, WPARAM w, LPARAM l);
    static LRESULT CALLBACK ProceduraLeggero(HWND hwnd, UINT messaggio, WPARAM w, LPARAM l);
    // The box's own context menu, in Italian whatever the system's language.
    void MenuContestuale(LPARAM punto);

    WNDPROC originale_ = nullptr;
    ATOM atomo_ = 0;
};
