// The conformance suite over the Win32 backend under Wine with no display: each gesture is
// posted as the window system queues it, then the backend's own event loop runs over it.
#include "Accesso.h"
#include "Applicazione.h"
#include "Conformita.h"
#include "ControlloWin32.h"
#include "FinestraWin32.h"
#include "Piattaforma.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

// The toolkit, made once for the whole run as the program makes it.
Applicazione &Toolkit() {
    static Applicazione applicazione;
    return applicazione;
}

// The gestures the message box a command opens takes, made once it is open.
std::vector<Gesto> perIlBox;

HWND Box() {
    return FindWindowW(L"#32770", L"Velmora");
}

// The box's button whose caption, without '&', is `nome`.
HWND Pulsante(HWND box, const char *nome) {
    const int lunghezza = MultiByteToWideChar(CP_UTF8, 0, nome, -1, nullptr, 0);
    std::wstring atteso(static_cast<std::size_t>(lunghezza), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, nome, -1, atteso.data(), lunghezza);
    atteso.pop_back();
    for (HWND figlio = GetWindow(box, GW_CHILD); figlio; figlio = GetWindow(figlio, GW_HWNDNEXT)) {
        wchar_t testo[32] = {};
        GetWindowTextW(figlio, testo, 32);
        std::wstring dicitura = testo;
        std::erase(dicitura, L'&');
        if (dicitura == atteso)
            return figlio;
    }
    return nullptr;
}

void CALLBACK Rispondi(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = Box();
    if (!box)
        return;
    KillTimer(nullptr, timer);
    for (const Gesto &gesto : perIlBox) {
        if (gesto.cosa == Gesto::Clic) {
            const HWND pulsante = Pulsante(box, gesto.nome);
            if (!pulsante) {
                ADD_FAILURE() << "the box has no button " << gesto.nome;
                PostMessageW(box, WM_CLOSE, 0, 0);
            } else {
                PostMessageW(pulsante, BM_CLICK, 0, 0);
            }
        } else {
            const WPARAM tasto = gesto.cosa == Gesto::Invio ? VK_RETURN : VK_ESCAPE;
            PostMessageW(GetFocus(), WM_KEYDOWN, tasto, 1);
            PostMessageW(GetFocus(), WM_KEYUP, tasto, static_cast<LPARAM>(1 | 3u << 30));
        }
    }
}

// Ends the backend's loop once no message box is open.
void CALLBACK Fine(HWND, UINT, UINT_PTR timer, DWORD) {
    if (Box())
        return;
    KillTimer(nullptr, timer);
    PostQuitMessage(0);
}

// The design name of the control `h`, "" for none.
std::string NomeDi(HWND h) {
    const auto atomo =
        static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(h, ControlloWin32::Proprieta)));
    char nome[32] = {};
    if (atomo)
        GlobalGetAtomNameA(atomo, nome, 32);
    return nome;
}

// What a screen reader reads as the window's status object's name, UTF-8.
std::string Annunciato(HWND stato) {
    IAccessible *accessibile = nullptr;
    if (!stato || FAILED(AccessibleObjectFromWindow(stato, static_cast<DWORD>(OBJID_CLIENT),
                                                    __uuidof(IAccessible),
                                                    reinterpret_cast<void **>(&accessibile))))
        return "";
    VARIANT se{};
    se.vt = VT_I4;
    se.lVal = CHILDID_SELF;
    BSTR nome = nullptr;
    accessibile->get_accName(se, &nome);
    accessibile->Release();
    std::string testo;
    if (nome) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, nome, -1, nullptr, 0, nullptr, nullptr);
        testo.resize(static_cast<std::size_t>(n));
        WideCharToMultiByte(CP_UTF8, 0, nome, -1, testo.data(), n, nullptr, nullptr);
        testo.pop_back();
    }
    SysFreeString(nome);
    return testo;
}

class ConformitaWin32 : public testing::TestWithParam<std::size_t> {
  protected:
    void SetUp() override {
        Toolkit();
        Gestore::fermo = false; // a case that ended the program does not end the next one's
    }

    FinestraWin32 &Win32() const {
        return static_cast<FinestraWin32 &>(AccessoDriver::Di(suite.Attuale()));
    }

    // Posts a key's messages to the control with the focus, as the keyboard queues them; the
    // loop's TranslateMessage adds the character the layout types.
    static void PostaTasto(const Gesto &gesto) {
        const HWND fuoco = GetFocus();
        const auto codice = static_cast<WPARAM>(gesto.tasto.codice);
        if (gesto.cosa == Gesto::Su) {
            PostMessageW(fuoco, WM_KEYUP, codice, static_cast<LPARAM>(1 | 3u << 30));
            return;
        }
        const LPARAM ripetuto = gesto.cosa == Gesto::Ripeti ? 1 << 30 : 0;
        PostMessageW(fuoco, WM_KEYDOWN, codice, 1 | ripetuto);
    }

    // Shift held or not, as the loop reads it for Shift+Tab.
    static void Maiuscole(bool giu) {
        BYTE tasti[256] = {};
        GetKeyboardState(tasti);
        tasti[VK_SHIFT] = giu ? 0x80 : 0;
        SetKeyboardState(tasti);
    }

    // The backend's own loop, until what is queued is done and no message box is open.
    static void Esegui() {
        SetTimer(nullptr, 0, 10, Fine);
        Piattaforma::Attiva().Esegui();
    }

    // Makes the gestures one at a time, each followed by the backend's loop; a command's box
    // takes the gestures after it from a timer once it is open.
    void Fai(const std::vector<Gesto> &gesti) {
        for (auto gesto = gesti.begin(); gesto != gesti.end(); ++gesto) {
            switch (gesto->cosa) {
            case Gesto::Tab:
            case Gesto::TabIndietro:
                Maiuscole(gesto->cosa == Gesto::TabIndietro);
                PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
                Esegui();
                Maiuscole(false);
                break;
            case Gesto::Sfuoca:
                SetFocus(Win32().hwnd);
                break;
            case Gesto::Giu:
            case Gesto::Ripeti:
            case Gesto::Su:
                PostaTasto(*gesto);
                Esegui();
                break;
            case Gesto::Comando:
                // The suite's windows have one command, the menu's first.
                PostMessageW(Win32().hwnd, WM_COMMAND, 1, 0);
                perIlBox.assign(gesto + 1, gesti.end());
                if (!perIlBox.empty())
                    SetTimer(nullptr, 0, 10, Rispondi);
                Esegui();
                return;
            case Gesto::Invio:
            case Gesto::Esc:
            case Gesto::Clic:
                ADD_FAILURE() << "a box's gesture with no command to open the box";
                return;
            }
        }
    }

    Conformita suite;
};

TEST_P(ConformitaWin32, Caso) {
    const std::vector<Gesto> gesti = suite.Prepara(GetParam());
    Fai(gesti);
    const Conformita::Osservato visto{NomeDi(GetFocus()), Annunciato(Win32().stato)};
    EXPECT_EQ(suite.Giudica(visto), "");
}

INSTANTIATE_TEST_SUITE_P(Suite, ConformitaWin32,
                         testing::Range(std::size_t{0}, Conformita::Nomi().size()),
                         [](const testing::TestParamInfo<std::size_t> &caso) {
                             return Conformita::Nomi()[caso.param];
                         });

} // namespace
