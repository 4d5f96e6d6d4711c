// Prints the two windows' designs as the forms hand them to the toolkit, as JSON, for the web
// player to hold the page against: each window's client area, name and menu, each control's
// kind, name, place, container, caption, font and accessible name. The start window is shown and
// its button clicked over the recording backend; the game window then answers one wrong digit, so
// the cue file of a wrong answer comes out too.
#include "AccessoDriver.h"
#include "Applicazione.h"
#include "EstrazioniFinte.h"
#include "FinestraRegistro.h"
#include "FormAvvio.h"
#include "ModuloColoriSuoni.h"
#include "PiattaformaRegistro.h"
#include "ServizioSuonoFinto.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string Json(std::string_view testo) {
    std::string fuori = "\"";
    for (const char c : testo) {
        if (c == '"' || c == '\\')
            fuori += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20)
            fuori += "\\u00" + std::string{"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
        else
            fuori += c;
    }
    return fuori + "\"";
}

const char *NomeTipo(Tipo tipo) {
    switch (tipo) {
    case Tipo::Etichetta:
        return "etichetta";
    case Tipo::Casella:
        return "casella";
    case Tipo::Pulsante:
        return "pulsante";
    case Tipo::Immagine:
        return "immagine";
    case Tipo::Riquadro:
        return "riquadro";
    case Tipo::Linea:
        return "linea";
    }
    return "";
}

FinestraRegistro &Registro(const Finestra &finestra) {
    return static_cast<FinestraRegistro &>(AccessoDriver::Di(finestra));
}

std::string Finestra_(const FinestraRegistro &f, std::string_view forma) {
    std::string s = "{\"forma\":" + Json(forma) + ",\"nome\":" + Json(f.disegno.nomeAccessibile) +
                    ",\"larghezza\":" + std::to_string(f.disegno.larghezza) +
                    ",\"altezza\":" + std::to_string(f.disegno.altezza) + ",\"comandi\":[";
    for (std::size_t i = 0; i < f.Comandi().size(); ++i)
        s += std::string(i ? "," : "") + "{\"nome\":" + Json(f.Comandi()[i].nome) +
             ",\"caption\":" + Json(f.Comandi()[i].caption) + "}";
    s += "],";
    s += "\"controlli\":[";
    for (std::size_t i = 0; i < f.Controlli().size(); ++i) {
        const ControlloRegistro &c = *f.Controlli()[i];
        const VoceDisegno &v = c.voce;
        s += std::string(i ? ",\n" : "\n") + "{\"tipo\":\"" + NomeTipo(v.tipo) +
             "\",\"nome\":" + Json(NomeControllo(v.nome, v.indice)) +
             ",\"left\":" + std::to_string(v.left) + ",\"top\":" + std::to_string(v.top) +
             ",\"width\":" + std::to_string(v.width) + ",\"height\":" + std::to_string(v.height) +
             ",\"contenitore\":" + (v.contenitore ? Json(v.contenitore) : "null") +
             ",\"caption\":" + Json(v.caption) + ",\"accessibile\":" + Json(NomeAccessibile(v)) +
             ",\"famiglia\":" + (v.carattere.famiglia ? Json(v.carattere.famiglia) : "null") +
             ",\"punti\":" + std::to_string(v.carattere.punti) +
             // A label widened to its text keeps its place and height only.
             ",\"adattata\":" + (c.Adattata() ? "true" : "false") + "}";
    }
    return s + "]}";
}

} // namespace

int main() {
    Applicazione applicazione;
    EstrazioniFinte estrazioni;
    ServizioSuonoFinto suono;
    ModuloColoriSuoni moduli{estrazioni.Sorgente(), suono, Applicazione::Cartella()};
    auto *avvio = new FormAvvio(estrazioni.Sorgente(), moduli);
    avvio->Mostra();
    std::string finestre = Finestra_(Registro(*avvio), "FormAvvio");
    Registro(*avvio).Controllo("BottoneAvvio").Clicca();
    PiattaformaRegistro::Consegna();
    if (AccessoDriver::Aperte().size() != 1) {
        std::cerr << "the start window's button left " << AccessoDriver::Aperte().size()
                  << " windows open, not the game alone\n";
        return 1;
    }
    FinestraRegistro &gioco = Registro(*AccessoDriver::Aperte().front());
    finestre += ",\n" + Finestra_(gioco, "FormDentroFuori1");

    int dentro = 0;
    for (const auto &c : gioco.Controlli())
        dentro += std::string_view(c->voce.nome) == "Image1" && c->Visibile() ? 1 : 0;
    const int sbagliata = (dentro + 1) % 10;
    gioco.Controllo("Text1(0)").Digita(Tasto::Cifra(sbagliata), static_cast<char>('0' + sbagliata));
    if (suono.suonati.empty()) {
        std::cerr << "a wrong answer played no cue\n";
        return 1;
    }
    std::cout << "{\"finestre\":[" << finestre
              << "],\n\"suonoSbagliato\":" << Json(suono.suonati.back().filename().string())
              << "}\n";
    return 0;
}
