// The Win32 backend under Wine with no display: pictures, keys reaching an answer box, the tab
// order, activation and focus, message boxes, closing and ending. Each case posts what the
// window system would queue, then runs the program's own event loop over it.
#include "AccessoDriver.h"
#include "Applicazione.h"
#include "ControlloWin32.h"
#include "Figura.h"
#include "Finestra.h"
#include "FinestraWin32.h"
#include "FormDentroFuori1.h"
#include "Gestore.h"
#include "GiroDaTastiera.h"
#include "Messaggio.h"
#include "ModuloColoriSuoni.h"
#include "RisorseDpi.h"
#include "ServizioSuonoFinto.h"
#include "Twips.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The toolkit, made once for the whole run as the program makes it.
Applicazione &Toolkit() {
    static Applicazione applicazione;
    return applicazione;
}

class Win32Test : public testing::Test {
  protected:
    void SetUp() override {
        Toolkit();
        Gestore::fermo = false; // a case that ended the program does not end the next one's
    }
};

std::uint32_t PixelDi(HBITMAP bitmap, int x, int y) {
    BITMAP b{};
    GetObjectW(bitmap, sizeof(b), &b);
    return static_cast<const std::uint32_t *>(b.bmBits)[y * b.bmWidth + x];
}

// A window's client area as it paints it into a bitmap of ours (WM_PRINTCLIENT).
struct Stampa {
    explicit Stampa(HWND h) {
        RECT area{};
        GetClientRect(h, &area);
        larghezza = area.right;
        altezza = area.bottom;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = larghezza;
        info.bmiHeader.biHeight = -altezza; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void *bit = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bit, nullptr, 0);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ prima = SelectObject(dc, bitmap);
        SendMessageW(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        GdiFlush();
        const auto *inizio = static_cast<const std::uint32_t *>(bit);
        pixel.assign(inizio, inizio + larghezza * altezza);
        SelectObject(dc, prima);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

    // Of the ring of pixels `rientro` in from the edge, the tenths that differ from `prima`.
    int DecimiCambiati(const Stampa &prima, int rientro) const {
        int cambiati = 0, tutti = 0;
        for (int y = rientro; y < altezza - rientro; ++y)
            for (int x = rientro; x < larghezza - rientro; ++x)
                if (x == rientro || y == rientro || x == larghezza - rientro - 1 ||
                    y == altezza - rientro - 1) {
                    const auto i = static_cast<std::size_t>(y * larghezza + x);
                    cambiati += pixel[i] != prima.pixel[i];
                    ++tutti;
                }
        return cambiati * 10 / tutti;
    }

    int larghezza, altezza;
    std::vector<std::uint32_t> pixel;
};

// A small window in the forms' way: a label, three boxes, a picture button, a picture box with
// a lamb, and a menu whose one command runs `comando`; the boxes, the button, the picture box
// and the lamb have accessible names, the label is read by its caption.
struct Prova : Finestra {
    explicit Prova(bool *eliminata = nullptr)
        : Finestra({4500, 3000, Immagine::IconaSorriso, "prova"}), eliminata_(eliminata) {
        // clang-format off
        Costruisci({
            {Tipo::Etichetta, "Label1", -1, 0, 0, 900, 300, "Esatti", {"Arial", 12}, {}, nullptr, nullptr},
            {Tipo::Casella, "Text1", 0, 120, 600, 615, 500, "Text1", {"Arial", 14.25}, {}, nullptr, "dentro, riga %1"},
            {Tipo::Casella, "Text1", 1, 120, 1200, 615, 500, "Text1", {"Arial", 14.25}, {}, nullptr, "dentro, riga %1"},
            {Tipo::Casella, "Text1", 2, 120, 1800, 615, 500, "Text1", {"Arial", 14.25}, {}, nullptr, "dentro, riga %1"},
            {Tipo::Pulsante, "BtFuori", -1, 1200, 600, 1095, 975, "", {"Arial", 24}, Immagine::SimboloFuori, nullptr, "fai uscire una pecora"},
            {Tipo::Riquadro, "Picture1", -1, 2400, 600, 1500, 1500, "", {nullptr, 0}, Immagine::PratoRecinto, nullptr, "recinto"},
            {Tipo::Immagine, "Image1", 0, 0, 0, 735, 735, "", {nullptr, 0}, Immagine::PecoraDentro, "Picture1", "pecora dentro"},
        }, {"Label1", "Text1(0)", "Text1(1)", "BtFuori", "Picture1", "Text1(2)"});
        // clang-format on
        AggiungiComando("mnuProva", "Prova", [this] { comando(); });
    }
    // A window of another design, with the same menu command.
    Prova(const std::vector<VoceDisegno> &disegno, const std::vector<std::string> &ordineTab)
        : Finestra({4500, 3000, Immagine::IconaSorriso, "prova"}), eliminata_(nullptr) {
        Costruisci(disegno, ordineTab);
        AggiungiComando("mnuProva", "Prova", [this] { comando(); });
    }
    ~Prova() override {
        if (eliminata_)
            *eliminata_ = true;
    }
    FinestraWin32 &Win32() const { return static_cast<FinestraWin32 &>(AccessoDriver::Di(*this)); }
    HWND Hwnd() const { return Win32().hwnd; }
    HWND Di(const char *nome, int indice = -1) const {
        return static_cast<ControlloWin32 &>(AccessoDriver::Di(Trova(nome, indice))).hwnd;
    }
    // Queues a choice of the menu's command.
    void Comando() const { PostMessageW(Hwnd(), WM_COMMAND, 1, 0); }

    std::function<void()> comando = [] {};
    bool *eliminata_;
};

// Runs the event loop over everything queued so far; it deletes the windows still open.
void Esegui() {
    PostQuitMessage(0);
    Toolkit().Esegui();
}

} // namespace

TEST_F(Win32Test, PicturesDecodeWithTheirSizesMaskAndHotSpot) {
    struct Caso {
        Immagine immagine;
        int larghezza, altezza;
        bool trasparenteInAngolo;
    };
    for (const Caso &caso : std::vector<Caso>{
             {Immagine::FacciaSi, 32, 32, true},
             {Immagine::CursoreFreccia, 32, 32, true},
             {Immagine::SimboloDentro, 83, 80, false},
             {Immagine::PratoRecinto, 419, 306, false},
             {Immagine::PecoraDentro, 256, 231, false},
         }) {
        SCOPED_TRACE(static_cast<int>(caso.immagine));
        const MappaPixel &figura = Figura::Di(caso.immagine);
        EXPECT_EQ(figura.larghezza, caso.larghezza);
        EXPECT_EQ(figura.altezza, caso.altezza);
        HBITMAP bitmap = Figura::Bitmap(figura);
        EXPECT_EQ(PixelDi(bitmap, 0, 0) >> 24, caso.trasparenteInAngolo ? 0u : 255u);
        EXPECT_EQ(PixelDi(bitmap, caso.larghezza / 2, caso.altezza / 2) >> 24, 255u);
        DeleteObject(bitmap);
    }
    // The pointer clicks at the arrow's tip, (3, 1), also when drawn twice as large.
    for (int scala : {1, 2}) {
        HICON puntatore = Figura::Icona(
            Figura::Di(Immagine::CursoreFreccia).Scalata(32 * scala, 32 * scala), true);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(puntatore, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, static_cast<DWORD>(3 * scala));
        EXPECT_EQ(info.yHotspot, static_cast<DWORD>(1 * scala));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyCursor(puntatore);
    }
}

TEST_F(Win32Test, AStretchedLambKeepsItsGreenCornersAndADisabledPictureIsGrey) {
    HBITMAP agnello = Figura::Bitmap(Figura::Di(Immagine::PecoraDentro).Scalata(49, 49));
    const std::uint32_t angolo = PixelDi(agnello, 0, 0);
    EXPECT_LT((angolo >> 16) & 0xFF, 40u); // red
    EXPECT_GT((angolo >> 8) & 0xFF, 220u); // green
    DeleteObject(agnello);
    HBITMAP spenta = Figura::Bitmap(Figura::Di(Immagine::FacciaSi).Spenta());
    const std::uint32_t faccia = PixelDi(spenta, 16, 8);
    EXPECT_EQ(faccia & 0xFF, (faccia >> 8) & 0xFF);
    EXPECT_EQ(faccia & 0xFF, (faccia >> 16) & 0xFF);
    DeleteObject(spenta);
}

TEST_F(Win32Test, ClientAreaAndControlsComeFromTwipsBelowTheMenuBar) {
    auto *finestra = new Prova;
    const int dpi = static_cast<int>(RisorseDpi::DellaFinestra(finestra->Hwnd()));
    RECT area{};
    GetClientRect(finestra->Hwnd(), &area);
    EXPECT_EQ(area.right, Twips::Pixel(4500, dpi));
    EXPECT_EQ(area.bottom, Twips::Pixel(3000, dpi));
    RECT casella{};
    GetWindowRect(finestra->Di("Text1", 1), &casella);
    MapWindowPoints(nullptr, finestra->Hwnd(), reinterpret_cast<POINT *>(&casella), 2);
    EXPECT_EQ(casella.left, Twips::Pixel(120, dpi));
    EXPECT_EQ(casella.top, Twips::Pixel(1200, dpi));
    EXPECT_EQ(casella.right - casella.left, Twips::Pixel(615, dpi));
    // The lamb lies in the picture box, placed from its inner area.
    EXPECT_EQ(GetParent(finestra->Di("Image1", 0)), finestra->Di("Picture1"));
    delete finestra;
}

// Each "DENTRO  FUORI" header of the game window is split by its column line, which runs
// through the blanks between the words: drawn alone, the header leaves the line's pixels and
// one more on either side blank, and has text on both sides.
TEST_F(Win32Test, TheColumnHeadersTextStaysClearOfItsLine) {
    ServizioSuonoFinto suono;
    ModuloColoriSuoni moduli([] { return 0.5f; }, suono, "C:\\velmora");
    auto *gioco = new FormDentroFuori1([] { return 0.5f; }, moduli);
    const auto win32 = [&](const char *nome, int indice) -> ControlloWin32 & {
        return static_cast<ControlloWin32 &>(AccessoDriver::Di(gioco->Trova(nome, indice)));
    };
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        ControlloWin32 &intestazione = win32("Label3", i);
        const RECT linea = win32("Line1", i).rettangolo;
        const RECT r = intestazione.rettangolo;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(info.bmiHeader), r.right, -r.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void *bit = nullptr;
        HBITMAP tela = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bit, nullptr, 0);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ prima = SelectObject(dc, tela);
        PatBlt(dc, 0, 0, r.right, r.bottom, WHITENESS);
        intestazione.Disegna(dc);
        GdiFlush();
        int sinistra = 0, sotto = 0, destra = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                if ((PixelDi(tela, x, y) & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                if (x < linea.left - 1)
                    ++sinistra;
                else if (x > linea.right)
                    ++destra;
                else
                    ++sotto;
            }
        EXPECT_GT(sinistra, 0);
        EXPECT_GT(destra, 0);
        EXPECT_EQ(sotto, 0) << "text pixels within a pixel of the line at x " << linea.left
                            << " to " << linea.right - 1;
        SelectObject(dc, prima);
        DeleteDC(dc);
        DeleteObject(tela);
    }
    delete gioco;
}

TEST_F(Win32Test, EveryControlCarriesItsNameForOtherProcesses) {
    auto *finestra = new Prova;
    for (const auto &[nome, indice] : std::vector<std::pair<const char *, int>>{
             {"Label1", -1}, {"Text1", 2}, {"BtFuori", -1}, {"Image1", 0}}) {
        const auto atomo = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(
            GetPropW(finestra->Di(nome, indice), ControlloWin32::Proprieta)));
        wchar_t letto[32] = {};
        GlobalGetAtomNameW(atomo, letto, 32);
        const std::string atteso = NomeControllo(nome, indice);
        EXPECT_EQ(std::wstring(letto), std::wstring(atteso.begin(), atteso.end()));
    }
    delete finestra;
}

// The name and role of `figlio` of an accessible object, which it releases.
std::pair<std::wstring, LONG> NomeERuolo(IAccessible *accessibile, VARIANT figlio) {
    BSTR nome = nullptr;
    VARIANT ruolo{};
    accessibile->get_accName(figlio, &nome);
    accessibile->get_accRole(figlio, &ruolo);
    std::pair<std::wstring, LONG> letto{nome ? nome : L"", ruolo.vt == VT_I4 ? ruolo.lVal : 0};
    SysFreeString(nome);
    accessibile->Release();
    return letto;
}

// What a screen reader gets through MSAA for the object `oggetto` of a window: name and role.
std::pair<std::wstring, LONG> Msaa(HWND hwnd, LONG oggetto) {
    IAccessible *accessibile = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(oggetto), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&accessibile))))
        return {L"(none)", -1};
    VARIANT se{};
    se.vt = VT_I4;
    se.lVal = CHILDID_SELF;
    return NomeERuolo(accessibile, se);
}

TEST_F(Win32Test, ScreenReadersGetEachControlsNameAndRoleAndTheWindowsName) {
    auto *finestra = new Prova;
    struct Caso {
        const char *nome;
        int indice;
        const wchar_t *atteso;
        LONG ruolo;
    };
    for (const Caso &caso : std::vector<Caso>{
             {"Label1", -1, L"Esatti", ROLE_SYSTEM_STATICTEXT}, // by its caption
             {"Text1", 2, L"dentro, riga 3", ROLE_SYSTEM_TEXT}, // its row, counted from 1
             {"BtFuori", -1, L"fai uscire una pecora", ROLE_SYSTEM_PUSHBUTTON},
             {"Picture1", -1, L"recinto", ROLE_SYSTEM_GRAPHIC},
             {"Image1", 0, L"pecora dentro", ROLE_SYSTEM_GRAPHIC},
         }) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Msaa(finestra->Di(caso.nome, caso.indice), OBJID_CLIENT),
                  std::make_pair(std::wstring(caso.atteso), caso.ruolo));
    }
    EXPECT_EQ(Msaa(finestra->Hwnd(), OBJID_WINDOW),
              std::make_pair(std::wstring(L"prova"), LONG{ROLE_SYSTEM_WINDOW}));
    // The rest is the standard object's: the box's place is its window's.
    IAccessible *casella = nullptr;
    ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(finestra->Di("Text1", 2), OBJID_CLIENT,
                                                        __uuidof(IAccessible),
                                                        reinterpret_cast<void **>(&casella)));
    VARIANT se{};
    se.vt = VT_I4;
    se.lVal = CHILDID_SELF;
    LONG x = 0, y = 0, l = 0, a = 0;
    EXPECT_HRESULT_SUCCEEDED(casella->accLocation(&x, &y, &l, &a, se));
    RECT r{};
    GetClientRect(finestra->Di("Text1", 2), &r);
    EXPECT_EQ(l, r.right);
    casella->Release();
    delete finestra;
}

// EVENT_OBJECT_LIVEREGIONCHANGED, which the headers name for Windows 8 on.
constexpr DWORD RegioneVivaCambiata = 0x8019;

// A live region change as a reader hears it: its window, and its object's name and role then.
struct Sentito {
    HWND finestra;
    std::pair<std::wstring, LONG> oggetto;
    bool operator==(const Sentito &) const = default;
};
void PrintTo(const Sentito &s, std::ostream *os) {
    *os << s.finestra << " " << testing::PrintToString(s.oggetto);
}
std::vector<Sentito> sentiti;

void CALLBACK Senti(HWINEVENTHOOK, DWORD, HWND hwnd, LONG oggetto, LONG figlio, DWORD, DWORD) {
    IAccessible *accessibile = nullptr;
    VARIANT chi{};
    if (FAILED(AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(oggetto),
                                         static_cast<DWORD>(figlio), &accessibile, &chi)))
        sentiti.push_back({hwnd, {L"(none)", -1}});
    else
        sentiti.push_back({hwnd, NomeERuolo(accessibile, chi)});
}

TEST_F(Win32Test, EachAnnouncementIsALiveRegionChangeOfAStatusObjectNamedAfterIt) {
    auto *finestra = new Prova;
    finestra->Mostra();
    finestra->Trova("Text1", 1).DaiFuoco();
    const HWND box = finestra->Di("Text1", 1);
    sentiti.clear();
    HWINEVENTHOOK gancio = SetWinEventHook(RegioneVivaCambiata, RegioneVivaCambiata, nullptr, Senti,
                                           GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(gancio);
    // A repeat is said again; UTF-8 comes out as UTF-16.
    const std::vector<std::pair<const char *, const wchar_t *>> testi{
        {"Sbagliato. Esatti 0, errati 1.", L"Sbagliato. Esatti 0, errati 1."},
        {"Giusto. Esatti 1, errati 1.", L"Giusto. Esatti 1, errati 1."},
        {"Giusto. Esatti 1, errati 1.", L"Giusto. Esatti 1, errati 1."},
        {"Perch\u00E9 s\u00EC.", L"Perch\u00E9 s\u00EC."},
    };
    // Each said once the last was heard: a reader asks for the name only as the event arrives.
    std::size_t detti = 0;
    HWND fuoco = nullptr, stato = nullptr, padre = nullptr;
    RECT r{};
    LONG stile = 0;
    finestra->comando = [&] {
        if (detti < testi.size()) {
            finestra->Annuncia(testi[detti++].first);
            finestra->Comando();
            return;
        }
        fuoco = GetFocus();
        stato = finestra->Win32().stato;
        padre = GetParent(stato);
        GetWindowRect(stato, &r);
        stile = GetWindowLongW(stato, GWL_STYLE);
    };
    finestra->Comando();
    const HWND hwnd = finestra->Hwnd();
    Esegui();
    UnhookWinEvent(gancio);
    std::vector<Sentito> attesi;
    for (const auto &[testo, detto] : testi)
        attesi.push_back({stato, {detto, ROLE_SYSTEM_STATUSBAR}});
    EXPECT_EQ(sentiti, attesi);
    EXPECT_EQ(fuoco, box);
    // A child that shows nothing and has no tab stop, yet is shown for readers to heed it.
    EXPECT_EQ(padre, hwnd);
    EXPECT_TRUE(IsRectEmpty(&r));
    EXPECT_EQ(stile & (WS_CHILD | WS_VISIBLE | WS_TABSTOP), WS_CHILD | WS_VISIBLE);
}

TEST_F(Win32Test, KeysReachTheBoxDownBeforeTheCharacterUpAfterAHeldKeyGivesOneUp) {
    auto *finestra = new Prova;
    Controllo box = finestra->Trova("Text1", 1);
    std::vector<std::string> eventi;
    box.AlTastoGiu([&](std::int16_t indice, Tasto tasto) {
        eventi.push_back("giu " + std::to_string(indice) + " " + std::to_string(tasto.codice) +
                         " [" + box.Testo() + "]");
        box.ImpostaTesto(""); // as the game empties the box on every key-down
    });
    box.AlTastoSu([&](std::int16_t indice, Tasto tasto) {
        eventi.push_back("su " + std::to_string(indice) + " " + std::to_string(tasto.codice) +
                         " [" + box.Testo() + "]");
    });
    // '7' pressed, repeated once while held, released: as the keyboard queues it.
    const HWND h = finestra->Di("Text1", 1);
    PostMessageW(h, WM_KEYDOWN, '7', 1);
    PostMessageW(h, WM_CHAR, '7', 1);
    PostMessageW(h, WM_KEYDOWN, '7', 1 | 1 << 30);
    PostMessageW(h, WM_CHAR, '7', 1 | 1 << 30);
    PostMessageW(h, WM_KEYUP, '7', static_cast<LPARAM>(1 | 3u << 30));
    Esegui();
    EXPECT_EQ(eventi,
              (std::vector<std::string>{"giu 1 55 [Text1]", "giu 1 55 [7]", "su 1 55 [7]"}));
}

TEST_F(Win32Test, F10InABoxIsReportedBeforeTheMenuBarTakesTheKeys) {
    auto *finestra = new Prova;
    finestra->Mostra();
    Controllo box = finestra->Trova("Text1", 0);
    box.DaiFuoco();
    std::vector<std::string> eventi;
    box.AlTastoGiu([&](std::int16_t, Tasto tasto) {
        eventi.push_back("giu " + std::to_string(tasto.codice));
    });
    box.AlTastoSu(
        [&](std::int16_t, Tasto tasto) { eventi.push_back("su " + std::to_string(tasto.codice)); });
    finestra->comando = [&eventi] { eventi.push_back("comando"); };
    // F10 pressed and released, then a command queued behind it and Esc: the key-up is reported
    // before anything queued after it; the menu mode F10 then puts the window in takes the Esc.
    const HWND h = finestra->Di("Text1", 0);
    PostMessageW(h, WM_SYSKEYDOWN, VK_F10, 1);
    PostMessageW(h, WM_SYSKEYUP, VK_F10, static_cast<LPARAM>(1 | 3u << 30));
    finestra->Comando();
    PostMessageW(h, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(h, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(1 | 3u << 30));
    Esegui();
    EXPECT_EQ(eventi, (std::vector<std::string>{"giu 121", "su 121", "comando", "su 27"}));
}

// The window procedure a case put under its own, and the UI state changes it saw asked for.
WNDPROC proceduraFinestra = nullptr;
std::vector<WPARAM> cambiStatoUI;

LRESULT CALLBACK Registra(HWND h, UINT messaggio, WPARAM w, LPARAM l) {
    if (messaggio == WM_CHANGEUISTATE)
        cambiStatoUI.push_back(w);
    return CallWindowProcW(proceduraFinestra, h, messaggio, w, l);
}

TEST_F(Win32Test, TabShowsTheFocusFrameOnAButtonAndOnThePictureBox) {
    struct Caso {
        const char *nome;
        const char *da; // the control before it in the tab order
        int indiceDa;
        int rientro; // where its focus frame lies, in from the edge
    };
    for (const Caso &caso : std::vector<Caso>{
             {"BtFuori", "Text1", 1, 4},
             {"Picture1", "BtFuori", -1, 2},
         }) {
        SCOPED_TRACE(caso.nome);
        auto *finestra = new Prova;
        finestra->Mostra();
        proceduraFinestra = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            finestra->Hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Registra)));
        cambiStatoUI.clear();
        const HWND controllo = finestra->Di(caso.nome);
        SetFocus(finestra->Di("Text1", 0));
        const Stampa senza(controllo);
        SetFocus(finestra->Di(caso.da, caso.indiceDa));
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        std::optional<Stampa> dopo;
        finestra->comando = [&] {
            EXPECT_EQ(GetFocus(), controllo);
            dopo.emplace(controllo);
        };
        finestra->Comando();
        Esegui();
        ASSERT_TRUE(dopo);
        // A dotted frame: every other pixel of its ring, nothing inside it.
        EXPECT_GE(dopo->DecimiCambiati(senza, caso.rientro), 4);
        EXPECT_EQ(dopo->DecimiCambiati(senza, caso.rientro + 1), 0);
        // Wine keeps no focus cues state and always shows them; Windows hides them in a window
        // opened by a click until the window is asked to show them, as Tab asks here.
        EXPECT_EQ(cambiStatoUI, (std::vector<WPARAM>{MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS)}));
    }
}

// What the message box showed, and which of its buttons the timer below pressed.
std::wstring pulsantiLetti;
int pulsanteDaPremere = 0;

// Answers the program's message box as soon as it is open, reading its buttons' captions first.
void CALLBACK Rispondi(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindWindowW(L"#32770", L"Velmora");
    if (!box)
        return;
    KillTimer(nullptr, timer);
    pulsantiLetti.clear();
    for (int id : {IDOK, IDYES, IDNO}) {
        wchar_t testo[16] = {};
        if (GetDlgItemTextW(box, id, testo, 16))
            pulsantiLetti += std::wstring(pulsantiLetti.empty() ? L"" : L"/") + testo;
    }
    PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(pulsanteDaPremere), 0);
}

TEST_F(Win32Test, MessageBoxesHaveItalianButtonsAndAnswerWithTheirValues) {
    using namespace Messaggio;
    struct Caso {
        Icona icona;
        Pulsanti pulsanti;
        int premuto;
        const wchar_t *letti;
        Risposta risposta;
    };
    for (const Caso &caso : std::vector<Caso>{
             {Icona::Domanda, Pulsanti::SiNo, IDYES, L"&S\u00EC/&No", Risposta::Si},
             {Icona::Domanda, Pulsanti::SiNo, IDNO, L"&S\u00EC/&No", Risposta::No},
             {Icona::Informazione, Pulsanti::Ok, IDOK, L"OK", Risposta::Ok},
         }) {
        auto *finestra = new Prova;
        finestra->Mostra();
        pulsanteDaPremere = caso.premuto;
        SetTimer(nullptr, 0, 10, Rispondi);
        std::vector<Risposta> risposte;
        MsgBox(finestra, "Vuoi uscire dal programma?", caso.icona, caso.pulsanti, "Velmora",
               [&risposte](Risposta risposta) { risposte.push_back(risposta); });
        EXPECT_EQ(risposte, std::vector{caso.risposta});
        EXPECT_EQ(pulsantiLetti, caso.letti);
        delete finestra;
    }
}

TEST_F(Win32Test, ActivationIsRaisedOnceAndTheFocusComesBackToTheBoxThatHadIt) {
    auto *finestra = new Prova;
    int attivazioni = 0;
    finestra->AllAttivazione([&attivazioni] { ++attivazioni; });
    finestra->Mostra();
    finestra->Mostra();
    EXPECT_EQ(attivazioni, 1);
    finestra->Trova("Text1", 2).DaiFuoco();
    const HWND box = finestra->Di("Text1", 2);
    ASSERT_EQ(GetFocus(), box);

    // Back from a message box.
    pulsanteDaPremere = IDNO;
    SetTimer(nullptr, 0, 10, Rispondi);
    Messaggio::MsgBox(finestra, "?", Messaggio::Icona::Domanda, Messaggio::Pulsanti::SiNo,
                      "Velmora");
    EXPECT_EQ(GetFocus(), box);
    // Away to another window and back.
    HWND altra = CreateWindowExW(0, L"STATIC", L"altra", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 100, nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(altra);
    EXPECT_NE(GetFocus(), box);
    SetActiveWindow(finestra->Hwnd());
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(attivazioni, 1);
    DestroyWindow(altra);
    delete finestra;
}

namespace {

// The windows that took the focus while a test listens, from a hook on this thread's messages.
std::vector<HWND> *fuochiVisti = nullptr;
LRESULT CALLBACK Ricevuto(int codice, WPARAM w, LPARAM l) {
    const auto *messaggio = reinterpret_cast<const CWPSTRUCT *>(l);
    if (codice == HC_ACTION && messaggio->message == WM_SETFOCUS && fuochiVisti)
        fuochiVisti->push_back(messaggio->hwnd);
    return CallNextHookEx(nullptr, codice, w, l);
}

} // namespace

// A key-up handler that disables its box: the focus goes from it to the box the handler gives
// it, or, given none, on along the tab order once the handler has returned; to nothing between.
TEST_F(Win32Test, AHandlerThatDisablesTheFocusedBoxSendsTheFocusStraightOn) {
    for (const bool daiFuoco : {true, false}) {
        SCOPED_TRACE(daiFuoco ? "the handler gives the focus" : "the handler gives none");
        auto *finestra = new Prova;
        finestra->Mostra();
        Controllo box = finestra->Trova("Text1", 0);
        box.DaiFuoco();
        box.AlTastoSu([&](std::int16_t, Tasto) {
            box.Abilita(false);
            if (daiFuoco)
                finestra->Trova("Text1", 2).DaiFuoco();
        });
        const HWND atteso = finestra->Di("Text1", daiFuoco ? 2 : 1);
        const HWND h = finestra->Di("Text1", 0);
        std::vector<HWND> visti;
        fuochiVisti = &visti;
        HHOOK gancio = SetWindowsHookExW(WH_CALLWNDPROC, Ricevuto, nullptr, GetCurrentThreadId());
        PostMessageW(h, WM_KEYDOWN, '1', 1);
        PostMessageW(h, WM_CHAR, '1', 1);
        PostMessageW(h, WM_KEYUP, '1', static_cast<LPARAM>(1 | 3u << 30));
        Esegui();
        UnhookWindowsHookEx(gancio);
        fuochiVisti = nullptr;
        EXPECT_EQ(visti, std::vector<HWND>{atteso});
    }
}

// The forms' round by the keyboard alone (GiroDaTastiera.h), each key sent to the control with
// the focus as the keyboard sends it: at a row's end the focus is on the button the answer
// enabled, and Return there presses it.
TEST_F(Win32Test, AtARowsEndTheFocusIsOnTheButtonTheAnswerEnabledAndReturnPressesIt) {
    ServizioSuonoFinto suono;
    ModuloColoriSuoni moduli([] { return 0.0f; }, suono, "C:\\velmora");
    // Draws of 0: a round of two lambs.
    auto *gioco = new FormDentroFuori1([] { return 0.0f; }, moduli);
    gioco->Mostra();
    const auto tasto = [](WPARAM codice, std::optional<wchar_t> carattere) {
        const HWND fuoco = GetFocus();
        SendMessageW(fuoco, WM_KEYDOWN, codice, 1);
        if (carattere)
            SendMessageW(fuoco, WM_CHAR, *carattere, 1);
        SendMessageW(fuoco, WM_KEYUP, codice, static_cast<LPARAM>(1 | 3u << 30));
    };
    const TastieraGiro tastiera{
        [] {
            const auto atomo = static_cast<ATOM>(
                reinterpret_cast<UINT_PTR>(GetPropW(GetFocus(), ControlloWin32::Proprieta)));
            char nome[32] = {};
            if (atomo)
                GlobalGetAtomNameA(atomo, nome, 32);
            return std::string(nome);
        },
        [&tasto](int n) { tasto(static_cast<WPARAM>('0' + n), static_cast<wchar_t>('0' + n)); },
        [&tasto] { tasto(VK_RETURN, std::nullopt); },
        [gioco](const char *nome) {
            int n = 0;
            for (int i = 0; i < 9; ++i)
                n += IsWindowVisible(
                    static_cast<ControlloWin32 &>(AccessoDriver::Di(gioco->Trova(nome, i))).hwnd);
            return n;
        },
    };
    ASSERT_EQ(tastiera.fuoco(), "Text1(0)");
    const std::map<std::string, std::string> dopo = GiocaDaTastiera(tastiera);
    for (const CasoFineRiga &caso : CasiFineRiga()) {
        SCOPED_TRACE(caso.cosa);
        if (!dopo.contains(caso.box))
            ADD_FAILURE() << caso.box << " was never answered; the round stopped with the focus "
                          << "on '" << tastiera.fuoco() << "'";
        else
            EXPECT_EQ(dopo.at(caso.box), caso.fuoco) << "after the right answer in " << caso.box;
    }
    EXPECT_EQ(gioco->Modello().Esatti(), 12);
    tastiera.invio();
    EXPECT_EQ(tastiera.fuoco(), "Text1(0)") << "Return on avanti";
    delete gioco;
}

// Return presses a button as the space bar does: down at the press, a click at the release,
// once however long the key is held.
TEST_F(Win32Test, ReturnPressesTheFocusedButtonAsTheSpaceBarDoes) {
    for (const WPARAM tasto : {WPARAM{VK_RETURN}, WPARAM{VK_SPACE}}) {
        SCOPED_TRACE(tasto == VK_RETURN ? "Return" : "space");
        auto *finestra = new Prova;
        finestra->Mostra();
        int clic = 0;
        finestra->Trova("BtFuori").AlClic([&clic] { ++clic; });
        finestra->Trova("BtFuori").DaiFuoco();
        const HWND pulsante = finestra->Di("BtFuori");
        ASSERT_EQ(GetFocus(), pulsante);
        SendMessageW(pulsante, WM_KEYDOWN, tasto, 1);
        EXPECT_TRUE(SendMessageW(pulsante, BM_GETSTATE, 0, 0) & BST_PUSHED)
            << "the key's press leaves the button up";
        SendMessageW(pulsante, WM_KEYDOWN, tasto, 1 | 1 << 30);
        EXPECT_EQ(clic, 0) << "pressed before the key's release";
        SendMessageW(pulsante, WM_KEYUP, tasto, static_cast<LPARAM>(1 | 3u << 30));
        EXPECT_EQ(clic, 1);
        delete finestra;
    }
}

// A message box opened from the menu, by a click or by F10 and Enter, gives the focus back to
// the control that had it once answered: a box or a button.
TEST_F(Win32Test, AMessageBoxGivesTheFocusBackToTheControlThatHadIt) {
    struct Caso {
        const char *cosa;
        const char *controllo;
        int indice;
        bool daTastiera;
    };
    for (const Caso &caso : std::vector<Caso>{
             {"a click, from a box", "Text1", 1, false},
             {"F10 and Enter, from a box", "Text1", 1, true},
             {"F10 and Enter, from a button", "BtFuori", -1, true},
         }) {
        SCOPED_TRACE(caso.cosa);
        auto *finestra = new Prova;
        finestra->Mostra();
        finestra->Trova(caso.controllo, caso.indice).DaiFuoco();
        const HWND prima = finestra->Di(caso.controllo, caso.indice);
        HWND dopo = nullptr;
        finestra->comando = [&] {
            pulsanteDaPremere = IDOK;
            SetTimer(nullptr, 0, 10, Rispondi);
            Messaggio::MsgBox(finestra, "?", Messaggio::Icona::Informazione,
                              Messaggio::Pulsanti::Ok, "Velmora");
            dopo = GetFocus();
            finestra->Chiudi();
        };
        if (caso.daTastiera) {
            PostMessageW(prima, WM_SYSKEYDOWN, VK_F10, 1);
            PostMessageW(prima, WM_SYSKEYUP, VK_F10, static_cast<LPARAM>(1 | 3u << 30));
            PostMessageW(prima, WM_KEYDOWN, VK_RETURN, 1);
            PostMessageW(prima, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(1 | 3u << 30));
        } else {
            finestra->Comando();
        }
        Toolkit().Esegui(); // no quit queued, which would end the box's loop: the window's close
        EXPECT_EQ(dopo, prima);
    }
}

TEST_F(Win32Test, DisablingTheFocusedBoxMovesTheFocusAlongTheTabOrder) {
    auto *finestra = new Prova;
    finestra->Mostra();
    finestra->Trova("Text1", 0).DaiFuoco();
    finestra->Trova("Text1", 0).Abilita(false);
    EXPECT_EQ(GetFocus(), finestra->Di("Text1", 1));
    // A control disabled without the focus leaves it where it is.
    finestra->Trova("Text1", 2).Abilita(false);
    EXPECT_EQ(GetFocus(), finestra->Di("Text1", 1));
    delete finestra;
}

TEST_F(Win32Test, OverAButtonThePointerIsTheDesignsArrow) {
    auto *finestra = new Prova;
    for (const auto &[nome, freccia] :
         std::vector<std::pair<const char *, bool>>{{"BtFuori", true}, {"Picture1", false}}) {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        const LRESULT fatto = SendMessageW(finestra->Hwnd(), WM_SETCURSOR,
                                           reinterpret_cast<WPARAM>(finestra->Di(nome)),
                                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(fatto != 0, freccia) << nome;
        EXPECT_EQ(GetCursor() == finestra->Win32().risorse.Puntatore(), freccia) << nome;
    }
    delete finestra;
}

TEST_F(Win32Test, AWindowClosedByItsHandlerGoesAfterItAndTheLoopEndsWithTheLast) {
    bool eliminata = false;
    auto *finestra = new Prova(&eliminata);
    bool viva = false;
    finestra->comando = [&] {
        finestra->Chiudi();
        viva = !eliminata; // still there until the handler returns
    };
    finestra->Comando();
    Toolkit().Esegui(); // no quit queued: it ends because the last window went
    EXPECT_TRUE(viva);
    EXPECT_TRUE(eliminata);
}

TEST_F(Win32Test, AWindowAskedToCloseWhileItsMessageBoxIsOpenGoesOnceTheHandlerReturns) {
    bool eliminata = false;
    auto *finestra = new Prova(&eliminata);
    bool vivaDopoLaRisposta = false;
    finestra->comando = [&] {
        // The window system asks the window to close while the box is open over it.
        PostMessageW(finestra->Hwnd(), WM_CLOSE, 0, 0);
        pulsanteDaPremere = IDNO;
        SetTimer(nullptr, 0, 10, Rispondi);
        Messaggio::MsgBox(finestra, "?", Messaggio::Icona::Domanda, Messaggio::Pulsanti::SiNo,
                          "Velmora");
        vivaDopoLaRisposta = !eliminata;
    };
    finestra->Comando();
    Toolkit().Esegui(); // no quit queued: it ends because the last window went
    EXPECT_TRUE(vivaDopoLaRisposta);
    EXPECT_TRUE(eliminata);
}

TEST_F(Win32Test, AfterFineNoFurtherHandlerRuns) {
    bool eliminata = false;
    auto *finestra = new Prova(&eliminata);
    int comandi = 0;
    finestra->comando = [&comandi] {
        ++comandi;
        Applicazione::Fine();
    };
    finestra->Comando();
    finestra->Comando(); // queued before the end: never handled
    EXPECT_EQ(Toolkit().Esegui(), 0);
    EXPECT_EQ(comandi, 1);
    EXPECT_TRUE(eliminata);
}
