#include "Accessibile.h"

#include "DllDiSistema.h"
#include "Errore.h"
#include "OggettoAccessibile.h"
#include "Unicode.h"

#include <uiautomationcore.h>

#include <string>
#include <utility>

namespace Accessibile {

namespace {

constexpr const wchar_t *Proprieta = L"VelmoraAccessibile";
constexpr const wchar_t *ClasseStato = L"VelmoraStato";

// EVENT_OBJECT_LIVEREGIONCHANGED, named from Windows 8 on; Windows 7 passes it to hooks as any.
constexpr DWORD RegioneVivaCambiata = 0x8019;
// Windows 10 1709's notification values, which MinGW's headers lack.
constexpr int NotificationKind_ActionCompleted = 2;
// Polite: said once the reader has finished what it is saying, and none dropped for a later one.
constexpr int NotificationProcessing_All = 2;

// oleacc.dll is no known DLL: it comes from the system folder, when first asked for.
const DllDiSistema &Oleacc() {
    static const DllDiSistema oleacc(L"oleacc.dll");
    return oleacc;
}

// uiautomationcore.dll is no known DLL either: loaded with the first announcement.
const DllDiSistema &UiAutomation() {
    static const DllDiSistema uia(L"uiautomationcore.dll");
    return uia;
}

// What a named window keeps: the object it names, its name and role, and the procedure it had.
struct Nominata {
    LONG oggetto;
    std::wstring nome;
    LONG ruolo;
    WNDPROC originale;
};

// Answers WM_GETOBJECT for the named object, or 0 to leave it to the window's own procedure.
LRESULT Rispondi(HWND hwnd, const Nominata &n, WPARAM w, LPARAM l) {
    static auto *const crea =
        Oleacc().Funzione<HRESULT WINAPI(HWND, LONG, REFIID, void **)>("CreateStdAccessibleObject");
    static auto *const risultato =
        Oleacc().Funzione<LRESULT WINAPI(REFIID, WPARAM, LPUNKNOWN)>("LresultFromObject");
    if (static_cast<LONG>(l) != n.oggetto || !crea || !risultato)
        return 0;
    // The answer is marshalled to the asking process through COM, in this thread's apartment;
    // a second call only counts.
    [[maybe_unused]] static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible *standard = nullptr;
    if (FAILED(crea(hwnd, n.oggetto, __uuidof(IAccessible), reinterpret_cast<void **>(&standard))))
        return 0;
    auto *oggetto = new OggettoAccessibile(standard, n.nome, n.ruolo);
    const LRESULT esito = risultato(__uuidof(IAccessible), w, oggetto);
    oggetto->Release(); // the reference the answer carries is the caller's now
    return esito;
}

LRESULT CALLBACK Procedura(HWND hwnd, UINT messaggio, WPARAM w, LPARAM l) {
    auto *n = static_cast<Nominata *>(GetPropW(hwnd, Proprieta));
    const WNDPROC originale = n->originale;
    if (messaggio == WM_GETOBJECT) {
        if (const LRESULT esito = Rispondi(hwnd, *n, w, l))
            return esito;
    } else if (messaggio == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(originale));
        RemovePropW(hwnd, Proprieta);
        delete n;
    }
    return CallWindowProcW(originale, hwnd, messaggio, w, l);
}

LONG Ruolo(Tipo tipo) {
    switch (tipo) {
    case Tipo::Etichetta:
        return ROLE_SYSTEM_STATICTEXT;
    case Tipo::Casella:
        return ROLE_SYSTEM_TEXT;
    case Tipo::Pulsante:
        return ROLE_SYSTEM_PUSHBUTTON;
    case Tipo::Immagine:
    case Tipo::Riquadro: // named after its own picture
        return ROLE_SYSTEM_GRAPHIC;
    case Tipo::Linea:
        break;
    }
    return 0;
}

// Names the object `oggetto` (OBJID_CLIENT, OBJID_WINDOW) of the window for its life.
void Nomina(HWND hwnd, LONG oggetto, std::wstring nome, LONG ruolo) {
    auto *n = new Nominata{oggetto, std::move(nome), ruolo, nullptr};
    SetPropW(hwnd, Proprieta, n);
    n->originale = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedura)));
}

// Raises UI Automation's notification `testo` for the window, where it exists and a client listens.
void Notifica(HWND finestra, const std::wstring &testo) {
    static auto *const notifica =
        UiAutomation().Funzione<HRESULT WINAPI(IRawElementProviderSimple *, int, int, BSTR, BSTR)>(
            "UiaRaiseNotificationEvent");
    static auto *const ascoltano = UiAutomation().Funzione<BOOL WINAPI()>("UiaClientsAreListening");
    static auto *const ospite =
        UiAutomation().Funzione<HRESULT WINAPI(HWND, IRawElementProviderSimple **)>(
            "UiaHostProviderFromHwnd");
    if (!notifica || !ascoltano || !ospite || !ascoltano())
        return;
    IRawElementProviderSimple *elemento = nullptr;
    if (FAILED(ospite(finestra, &elemento)))
        return;
    BSTR detto = SysAllocStringLen(testo.data(), static_cast<UINT>(testo.size()));
    BSTR attivita = SysAllocString(L"VelmoraAnnuncio");
    if (detto && attivita)
        notifica(elemento, NotificationKind_ActionCompleted, NotificationProcessing_All, detto,
                 attivita);
    SysFreeString(attivita);
    SysFreeString(detto);
    elemento->Release();
}

} // namespace

void NominaFinestra(HWND hwnd, const char *nome) {
    Nomina(hwnd, OBJID_WINDOW, Unicode::Utf16(nome), ROLE_SYSTEM_WINDOW);
}

void NominaControllo(HWND hwnd, const VoceDisegno &voce) {
    if (voce.tipo == Tipo::Linea)
        return;
    Nomina(hwnd, OBJID_CLIENT, Unicode::Utf16(NomeAccessibile(voce)), Ruolo(voce.tipo));
}

HWND CreaStato(HWND finestra) {
    static const ATOM classe = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof(c);
        c.lpfnWndProc = DefWindowProcW;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = ClasseStato;
        return RegisterClassExW(&c);
    }();
    HWND stato = classe ? CreateWindowExW(0, ClasseStato, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                          finestra, nullptr, GetModuleHandleW(nullptr), nullptr)
                        : nullptr;
    if (!stato)
        ErroreFatale("cannot create the status window");
    Nomina(stato, OBJID_CLIENT, L"", ROLE_SYSTEM_STATUSBAR);
    return stato;
}

void Annuncia(HWND finestra, HWND stato, std::string_view testo) {
    std::wstring detto = Unicode::Utf16(testo);
    Notifica(finestra, detto);
    static_cast<Nominata *>(GetPropW(stato, Proprieta))->nome = std::move(detto);
    NotifyWinEvent(RegioneVivaCambiata, stato, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace Accessibile
