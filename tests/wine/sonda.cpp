// Reads, from outside, what a program's windows show, for the Windows end-to-end player: the
// player writes a line, the probe answers with one line of JSON describing every shown
// top-level window of the processes whose program file has the name given on the command line,
// and their child windows; to the line "msaa", with the name and role each window gives a
// screen reader through Windows' accessibility interface. To the line "annunci" it answers with
// the program's announcements since last asked: the live region changes its windows raised, as
// a screen reader's WinEvent hook hears them. It only
// looks; input comes from the X server, as a user's would.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring programma;
bool msaa = false;
// The announcements heard and not yet asked for, one JSON object each.
std::mutex guardia;
std::vector<std::string> annunci;

std::string Utf8(const std::wstring &testo) {
    if (testo.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string uscita(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), uscita.data(), n,
                        nullptr, nullptr);
    return uscita;
}

std::string Json(const std::wstring &testo) {
    std::string uscita = "\"";
    for (const char c : Utf8(testo)) {
        if (c == '"' || c == '\\') {
            uscita += '\\';
            uscita += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char codice[8];
            std::snprintf(codice, sizeof codice, "\\u%04x", c);
            uscita += codice;
        } else {
            uscita += c;
        }
    }
    return uscita + "\"";
}

std::string Json(const RECT &r) {
    return '[' + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + "]";
}

const char *Booleano(bool vero) {
    return vero ? "true" : "false";
}

// The text a window shows, asked of the window itself: an edit box's own text is not its caption.
// The program may lengthen the text between the two asks (" 9" becoming " 10"), so a text that
// fills the buffer may have been cut: it is read again into one twice as large.
std::wstring Testo(HWND finestra) {
    DWORD_PTR lunghezza = 0;
    if (!SendMessageTimeoutW(finestra, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &lunghezza))
        return L"";
    for (std::size_t posto = lunghezza + 2;; posto *= 2) {
        std::wstring testo(posto, L'\0');
        DWORD_PTR letti = 0;
        if (!SendMessageTimeoutW(finestra, WM_GETTEXT, posto,
                                 reinterpret_cast<LPARAM>(testo.data()), SMTO_ABORTIFHUNG, 2000,
                                 &letti))
            return L"";
        if (letti + 1 < posto) {
            testo.resize(letti);
            return testo;
        }
    }
}

std::wstring Classe(HWND finestra) {
    wchar_t nome[256] = L"";
    GetClassNameW(finestra, nome, 256);
    return nome;
}

// The name the program gave the window, a global atom in its "VelmoraNome" property.
std::wstring Nome(HWND finestra) {
    const auto atomo =
        static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(finestra, L"VelmoraNome")));
    wchar_t nome[256] = L"";
    if (atomo)
        GlobalGetAtomNameW(atomo, nome, 256);
    return nome;
}

std::wstring FileDelProcesso(DWORD processo) {
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processo);
    if (!h)
        return L"";
    wchar_t percorso[MAX_PATH] = L"";
    DWORD n = MAX_PATH;
    if (!QueryFullProcessImageNameW(h, 0, percorso, &n))
        n = 0;
    CloseHandle(h);
    std::wstring file(percorso, n);
    return file.substr(file.find_last_of(L"\\/") + 1);
}

// {"nome": ..., "ruolo": MSAA role} of `figlio` of an accessible object, which it releases.
std::string NomeERuolo(IAccessible *accessibile, VARIANT figlio) {
    BSTR nome = nullptr;
    std::wstring letto;
    if (SUCCEEDED(accessibile->get_accName(figlio, &nome)) && nome)
        letto = nome;
    SysFreeString(nome);
    VARIANT ruolo{};
    long numero = 0;
    if (SUCCEEDED(accessibile->get_accRole(figlio, &ruolo)) && ruolo.vt == VT_I4)
        numero = ruolo.lVal;
    VariantClear(&ruolo);
    accessibile->Release();
    return "{\"nome\":" + Json(letto) + ",\"ruolo\":" + std::to_string(numero) + "}";
}

// What a screen reader gets for the window's object `oggetto` (OBJID_WINDOW, OBJID_CLIENT):
// {"nome": ..., "ruolo": MSAA role}, or null when the probe was not asked or the window gives none.
std::string Msaa(HWND finestra, LONG oggetto) {
    IAccessible *accessibile = nullptr;
    if (!msaa || FAILED(AccessibleObjectFromWindow(finestra, static_cast<DWORD>(oggetto),
                                                   __uuidof(IAccessible),
                                                   reinterpret_cast<void **>(&accessibile))))
        return "null";
    VARIANT se{};
    se.vt = VT_I4;
    se.lVal = CHILDID_SELF;
    return NomeERuolo(accessibile, se);
}

std::string Figlio(HWND figlio, HWND fuoco) {
    RECT r{};
    GetWindowRect(figlio, &r);
    return "{\"hwnd\":" + std::to_string(reinterpret_cast<UINT_PTR>(figlio)) +
           ",\"classe\":" + Json(Classe(figlio)) + ",\"nome\":" + Json(Nome(figlio)) +
           ",\"id\":" + std::to_string(GetDlgCtrlID(figlio)) + ",\"testo\":" + Json(Testo(figlio)) +
           ",\"visibile\":" + Booleano(IsWindowVisible(figlio)) +
           ",\"abilitato\":" + Booleano(IsWindowEnabled(figlio)) +
           ",\"fuoco\":" + Booleano(figlio == fuoco) + ",\"rett\":" + Json(r) +
           ",\"msaa\":" + Msaa(figlio, OBJID_CLIENT) + "}";
}

std::string Finestra(HWND finestra) {
    DWORD processo = 0;
    const DWORD thread = GetWindowThreadProcessId(finestra, &processo);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    RECT r{}, cliente{};
    GetWindowRect(finestra, &r);
    GetClientRect(finestra, &cliente);
    MapWindowPoints(finestra, nullptr, reinterpret_cast<POINT *>(&cliente), 2);
    std::vector<HWND> figli;
    EnumChildWindows(
        finestra,
        [](HWND figlio, LPARAM elenco) {
            reinterpret_cast<std::vector<HWND> *>(elenco)->push_back(figlio);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&figli));
    std::string uscita = "{\"hwnd\":" + std::to_string(reinterpret_cast<UINT_PTR>(finestra)) +
                         ",\"classe\":" + Json(Classe(finestra)) +
                         ",\"titolo\":" + Json(Testo(finestra)) +
                         ",\"nome\":" + Json(Nome(finestra)) +
                         ",\"abilitata\":" + Booleano(IsWindowEnabled(finestra)) +
                         ",\"attiva\":" + Booleano(info.hwndActive == finestra) +
                         ",\"primo_piano\":" + Booleano(GetForegroundWindow() == finestra) +
                         ",\"rett\":" + Json(r) + ",\"cliente\":" + Json(cliente) +
                         ",\"msaa\":" + Msaa(finestra, OBJID_WINDOW) + ",\"figli\":[";
    for (size_t i = 0; i < figli.size(); ++i)
        uscita.append(i ? "," : "").append(Figlio(figli[i], info.hwndFocus));
    return uscita + "]}";
}

// Whether `finestra` is of a process of the program named on the command line.
bool DelProgramma(HWND finestra) {
    DWORD processo = 0;
    GetWindowThreadProcessId(finestra, &processo);
    return _wcsicmp(FileDelProcesso(processo).c_str(), programma.c_str()) == 0;
}

BOOL CALLBACK Raccogli(HWND finestra, LPARAM elenco) {
    if (IsWindowVisible(finestra) && DelProgramma(finestra))
        reinterpret_cast<std::vector<HWND> *>(elenco)->push_back(finestra);
    return TRUE;
}

// Takes down a live region change of the program's, with what its object gives a reader now.
void CALLBACK Annunciato(HWINEVENTHOOK, DWORD, HWND finestra, LONG oggetto, LONG figlio, DWORD,
                         DWORD) {
    if (!DelProgramma(finestra))
        return;
    IAccessible *accessibile = nullptr;
    VARIANT chi{};
    const std::string letto =
        SUCCEEDED(AccessibleObjectFromEvent(finestra, static_cast<DWORD>(oggetto),
                                            static_cast<DWORD>(figlio), &accessibile, &chi))
            ? NomeERuolo(accessibile, chi)
            : "null";
    const std::lock_guard<std::mutex> chiuso(guardia);
    annunci.push_back("{\"classe\":" + Json(Classe(finestra)) + ",\"msaa\":" + letto + "}");
}

// Hooks live region changes out of context, as a reader does, sets `pronto`, then waits for them.
void Ascolta(HANDLE pronto) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (!SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                         Annunciato, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS)) {
        std::fputs("sonda.exe: cannot hook the live region changes\n", stderr);
        ExitProcess(1);
    }
    SetEvent(pronto);
    MSG messaggio;
    while (GetMessageW(&messaggio, nullptr, 0, 0) > 0)
        DispatchMessageW(&messaggio);
}

// The announcements heard since last asked, as a JSON list.
std::string Annunci() {
    const std::lock_guard<std::mutex> chiuso(guardia);
    std::string uscita = "[";
    for (size_t i = 0; i < annunci.size(); ++i)
        uscita += (i ? "," : "") + annunci[i];
    annunci.clear();
    return uscita + "]";
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) {
        std::fputs("usage: sonda.exe <program file name>\n", stderr);
        return 2;
    }
    programma = argv[1];
    // Places in the screen's own pixels, as the X server that takes the clicks counts them.
    SetProcessDPIAware();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HANDLE pronto = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread(Ascolta, pronto).detach();
    WaitForSingleObject(pronto, INFINITE);
    std::string riga;
    while (std::getline(std::cin, riga)) {
        if (riga == "annunci") {
            std::cout << Annunci() << std::endl;
            continue;
        }
        msaa = riga == "msaa";
        std::vector<HWND> finestre;
        EnumWindows(Raccogli, reinterpret_cast<LPARAM>(&finestre));
        std::string uscita = "[";
        for (size_t i = 0; i < finestre.size(); ++i)
            uscita.append(i ? "," : "").append(Finestra(finestre[i]));
        std::cout << uscita << "]" << std::endl;
    }
    return 0;
}
