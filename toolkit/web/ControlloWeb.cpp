#include "ControlloWeb.h"

#include "ImmaginiWeb.h"
#include "Tasto.h"
#include "Twips.h"

#include <algorithm>
#include <cstdlib>

using emscripten::val;

namespace {

// The picture as an <img> at its natural size, or stretched by the class `classe`.
val Figura(Immagine immagine, const char *classe = nullptr) {
    val figura = Pagina::Crea("img", classe);
    figura.set("alt", std::string());
    figura.set("src", ImmaginiWeb::Url(immagine));
    return figura;
}

val CreaElemento(const VoceDisegno &c, const std::string &puntatore) {
    switch (c.tipo) {
    case Tipo::Etichetta:
        return Pagina::Crea("div", "etichetta");
    case Tipo::Casella: {
        val casella = Pagina::Crea("input", "casella");
        casella.set("type", std::string("text"));
        casella.call<void>("setAttribute", std::string("inputmode"), std::string("numeric"));
        return casella;
    }
    case Tipo::Pulsante: {
        val pulsante = Pagina::Crea("button", "pulsante");
        pulsante.set("type", std::string("button"));
        pulsante["style"].set("cursor", puntatore);
        // The picture at its natural size, centred, above the caption if there is one.
        if (c.immagine)
            pulsante.call<void>("append", Figura(*c.immagine));
        return pulsante;
    }
    case Tipo::Immagine:
        // Stretched over the control.
        return Figura(*c.immagine, "immagine");
    case Tipo::Riquadro: {
        // Its picture at natural size from the top-left corner inside the border, clipped.
        val riquadro = Pagina::Crea("div", "riquadro");
        riquadro.set("tabIndex", 0);
        // A picture holding others: as an image it would hide the lambs inside it from a
        // screen reader.
        riquadro.call<void>("setAttribute", std::string("role"), std::string("figure"));
        riquadro["style"].set("backgroundImage", "url(\"" + ImmaginiWeb::Url(*c.immagine) + "\")");
        return riquadro;
    }
    case Tipo::Linea:
        break;
    }
    val linea = Pagina::Crea("div", "linea");
    linea.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    return linea;
}

// A line of the designs runs along an axis: the element covers it, SpessoreLinea pixels across,
// centred on it.
void PosizionaLinea(val &linea, const VoceDisegno &c) {
    constexpr int TwipsPerPixel = Twips::PerPollice / 96;
    const int mezzo = SpessoreLinea / 2 * TwipsPerPixel;
    const int spessore = SpessoreLinea * TwipsPerPixel;
    const int left = std::min(c.left, c.left + c.width);
    const int top = std::min(c.top, c.top + c.height);
    if (c.width == 0)
        Pagina::Posiziona(linea, left - mezzo, top, spessore, std::abs(c.height));
    else
        Pagina::Posiziona(linea, left, top - mezzo, std::abs(c.width), spessore);
}

} // namespace

ControlloWeb::ControlloWeb(const VoceDisegno &voce, val &contenitore, const std::string &puntatore,
                           EventiControllo &eventi)
    : elemento(CreaElemento(voce, puntatore)), tipo_(voce.tipo), eventi_(eventi), testo_(elemento) {
    elemento.call<void>("setAttribute", std::string("data-nome"),
                        NomeControllo(voce.nome, voce.indice));
    if (tipo_ == Tipo::Linea)
        PosizionaLinea(elemento, voce);
    else
        Pagina::Posiziona(elemento, voce.left, voce.top, voce.width, voce.height);
    if (voce.carattere.famiglia)
        elemento["style"].set("font", Pagina::Font(voce.carattere));
    // An unnamed control is named by its caption.
    if (voce.nomeAccessibile) {
        elemento.call<void>("setAttribute", std::string("aria-label"), NomeAccessibile(voce));
        // A named label shows a value, a status; the window announces its changes itself.
        if (tipo_ == Tipo::Etichetta) {
            elemento.call<void>("setAttribute", std::string("role"), std::string("status"));
            elemento.call<void>("setAttribute", std::string("aria-live"), std::string("off"));
        }
    }
    if (tipo_ == Tipo::Pulsante) {
        testo_ = Pagina::Crea("span");
        elemento.call<void>("append", testo_);
    }
    if (tipo_ == Tipo::Etichetta || tipo_ == Tipo::Casella || tipo_ == Tipo::Pulsante)
        ImpostaTesto(voce.caption);
    Pagina::Lega(elemento, *this);
    if (tipo_ == Tipo::Pulsante)
        Pagina::Ascolta(elemento, "click", Pagina::Evento::Clic);
    if (tipo_ == Tipo::Casella) {
        Pagina::Ascolta(elemento, "keydown", Pagina::Evento::TastoGiu);
        Pagina::Ascolta(elemento, "keyup", Pagina::Evento::TastoSu);
        Pagina::Ascolta(elemento, "input", Pagina::Evento::Testo);
        Pagina::Ascolta(elemento, "compositionstart", Pagina::Evento::Testo);
    }
    contenitore.call<void>("append", elemento);
}

void ControlloWeb::ImpostaTesto(std::string_view testo) {
    testo_.set(tipo_ == Tipo::Casella ? "value" : "textContent", std::string(testo));
}

std::string ControlloWeb::Testo() const {
    return testo_[tipo_ == Tipo::Casella ? "value" : "textContent"].as<std::string>();
}

void ControlloWeb::Abilita(bool abilitato) {
    elemento.call<void>("toggleAttribute", std::string("disabled"), !abilitato);
}

void ControlloWeb::Mostra(bool visibile) {
    elemento.call<void>("toggleAttribute", std::string("hidden"), !visibile);
}

void ControlloWeb::DaiFuoco() {
    elemento.call<void>("focus");
}

void ControlloWeb::AdattaAlTesto() {
    // As wide as the caption on one line, never narrower than designed: the page works it out
    // as it lays the window out, with no layout forced here before the first frame.
    val stile = elemento["style"];
    stile.set("minWidth", stile["width"]);
    stile.set("width", std::string("max-content"));
    stile.set("whiteSpace", std::string("pre"));
}

void ControlloWeb::ImpostaColore(Colore colore) {
    elemento["style"].set("backgroundColor", Pagina::Css(colore));
}

bool ControlloWeb::HaFuoco() const {
    return elemento.strictlyEquals(val::global("document")["activeElement"]);
}

void ControlloWeb::Ricevi(Pagina::Evento evento, int codice, int) {
    const Tasto tasto{static_cast<std::int16_t>(codice)};
    if (evento == Pagina::Evento::Clic)
        eventi_.Clic();
    else if (evento == Pagina::Evento::TastoGiu)
        eventi_.TastoGiu(tasto);
    else if (evento == Pagina::Evento::TastoSu)
        eventi_.TastoSu(tasto);
}
