#include "Finestra.h"

#include "ControlloNativo.h"
#include "Errore.h"
#include "FinestraNativa.h"
#include "Gestore.h"
#include "Unicode.h"

Finestra::Finestra(int larghezzaTwips, int altezzaTwips, Immagine icona, const char *)
    : nativa_(std::make_unique<Nativa>(*this, larghezzaTwips, altezzaTwips, icona)) {}

Finestra::~Finestra() = default;

void Finestra::Costruisci(const std::vector<VoceDisegno> &disegno,
                          const std::vector<std::string> &ordineTab) {
    Nativa &n = *nativa_;
    // Child window ids from 1000: clear of the ids the system's dialogs use.
    int id = 1000 + static_cast<int>(n.controlli.size());
    for (const VoceDisegno &voce : disegno) {
        Controllo::Nativo *contenitore = voce.contenitore ? n.Cerca(voce.contenitore) : nullptr;
        if (voce.contenitore && !contenitore)
            ErroreFatale(std::string("no picture box ") + voce.contenitore + " in the design");
        n.controlli.push_back(std::make_unique<Controllo::Nativo>(n, voce, contenitore, id++));
    }
    for (const std::string &nome : ordineTab) {
        Controllo::Nativo *controllo = n.Cerca(nome);
        if (!controllo)
            ErroreFatale("no control " + nome + " for the tab order");
        n.ordineTab.push_back(controllo);
    }
}

Controllo Finestra::Trova(const char *nome, int indice) const {
    Controllo::Nativo *controllo = nativa_->Cerca(NomeControllo(nome, indice));
    if (!controllo)
        ErroreFatale("no control " + NomeControllo(nome, indice) + " in the window's design");
    return Controllo(controllo);
}

void Finestra::ImpostaColore(std::uint32_t bbggrr) {
    nativa_->colore = bbggrr;
    InvalidateRect(nativa_->hwnd, nullptr, FALSE);
}

void Finestra::AggiungiComando(const char *, const char *caption, std::function<void()> clic) {
    Nativa &n = *nativa_;
    if (!n.menu) {
        n.menu = CreateMenu();
        SetMenu(n.hwnd, n.menu);
    }
    n.comandi.push_back(std::move(clic));
    AppendMenuW(n.menu, MF_STRING, n.comandi.size(), Unicode::Utf16(caption).c_str());
    DrawMenuBar(n.hwnd);
    n.Dimensiona();
}

void Finestra::Mostra() {
    Nativa &n = *nativa_;
    if (!n.caricata) {
        n.caricata = true;
        Gestore::Chiama(n.alCaricamento);
    }
    ShowWindow(n.hwnd, SW_SHOW);
    SetForegroundWindow(n.hwnd);
    // Activation is raised here, once, rather than on WM_ACTIVATE: Windows sends that again
    // whenever a message box closes or the user comes back from another program.
    if (!n.attivata) {
        n.attivata = true;
        // As in a dialog, the first control that can take the focus has it.
        if (!IsChild(n.hwnd, GetFocus()))
            n.Tab(nullptr, false);
        Gestore::Chiama(n.allAttivazione);
    }
}

void Finestra::Chiudi() {
    // Destroyed, and this Finestra deleted, once the running handler has returned to the event
    // loop. It is not hidden first: under Wine with no window manager, hiding a window waits
    // two seconds for a manager to withdraw it.
    PostMessageW(nativa_->hwnd, WM_CLOSE, 0, 0);
}

void Finestra::AlCaricamento(std::function<void()> gestore) {
    nativa_->alCaricamento = std::move(gestore);
}

void Finestra::AllAttivazione(std::function<void()> gestore) {
    nativa_->allAttivazione = std::move(gestore);
}
