'use strict';
// Plays the web build of Velmora in headless Chromium as tests/e2e/partita.py plays the Linux
// one: real key presses and clicks through the DevTools protocol's input events, the same round,
// wrong answers, Backspace, a held key, every menu command, the information box, the exit
// question answered No then Sì, and the page left by Enter when the game has ended. It holds the
// page's layout against the windows' designs, the accessible names in Chromium's accessibility
// tree against those the Linux run expects, and the cues started against the cue files; then
// plays the first wrong answer again with the wrong answer's cue missing from the server, reads
// the page saying the game did not load on a desktop and on a phone, and presses the start
// window's button before the program has arrived (a click, a tap, Enter, or a mouse or a finger
// held down as the program takes over). Last, a round by taps alone on touch screens from a
// phone to a 4K board, both ways up, answered on the page's own digit keys. In each load the
// program's start window must come in the colour the page drew its own in from the first frame.
// Every wait polls its condition up to a deadline; a failure saves a screenshot and the page's
// DOM.
//
//   node giocatore.js --sito DIR --disegno FILE --nomi FILE --schermate DIR
const fs = require('fs');
const path = require('path');
const {avviaChromium} = require('./chromium');
const {avviaServitore} = require('./servitore');

// How long a step may take before the page counts as hung; every wait ends as soon as its
// condition holds.
const ATTESA = 30000;
// A held key is let go after this many repeats.
const RIPETIZIONI = 3;
// The column where the game window's answer grid begins, in design units.
const COLONNA_GRIGLIA = 6240;
// Design units per CSS pixel, and how far a control may lie from its designed place.
const TWIPS = 15;
const SCARTO = 0.51;
// A line is drawn this thick, in CSS px at most, around its designed segment.
const SPESSORE_LINEA = 4;
// How close a cue's decoded length must be to its file's, in seconds.
const SCARTO_DURATA = 0.005;
// The screens a round is played on by touch alone, in CSS px: phones and tablets both ways up, a
// Chromebook, a 4K classroom board, the smallest phone, and a laptop's screen at the browser's
// 400 % zoom. `parti`: whether the game window shows in its two parts one above the other (true),
// whole as designed (false), or either (null); `pieno`: the screens where the digit keys are
// TASTO_PIENO px and the child's targets the sizes of MINIMI_TELEFONO.
const SCHERMI_TOCCO = [
  {nome: 'phone upright', l: 390, a: 844, parti: true, pieno: true, telefono: true},
  {nome: 'tall phone upright', l: 412, a: 915, parti: true, pieno: true, telefono: true},
  {nome: 'phone sideways', l: 844, a: 390, parti: false, pieno: true},
  {nome: 'wide phone sideways', l: 915, a: 412, parti: false, pieno: true},
  {nome: 'tablet upright', l: 768, a: 1024, parti: false, pieno: true},
  {nome: 'tablet sideways', l: 1024, a: 768, parti: false, pieno: true},
  {nome: 'large tablet sideways', l: 1180, a: 820, parti: false, pieno: true},
  {nome: 'Chromebook', l: 1366, a: 768, parti: false, pieno: true},
  {nome: '4K screen', l: 3840, a: 2160, parti: false, pieno: true},
  {nome: 'small phone', l: 320, a: 480, parti: null, pieno: true},
  {nome: 'laptop at 400 %', l: 342, a: 192, parti: null, pieno: false},
];
// A digit key's side in CSS px: at least TASTO_PIENO where the screen allows, never below
// TASTO_MINIMO.
const TASTO_PIENO = 48;
const TASTO_MINIMO = 44;
// On a phone upright: the meadow's share of its designed width, and the side of the move buttons
// and 'avanti', in CSS px, at least.
const MINIMI_TELEFONO = {prato: 0.75, pulsante: 44};
// Held to in the parts of a window split in two: each control within this many CSS px of its
// designed place in its part.
const SCARTO_PARTI = 1;
// By touch: menu commands this high, message box buttons this large and this far apart, and
// their text this large, in CSS px.
const MINIMI_TOCCO = {menu: 24, pulsante: 44, spazio: 8, testo: 14};
// The digits of the page's own keys, and the name a screen reader gives their group.
const TASTIERINO = 'tastierino numerico';
// The share of a phone's screen its on-screen keyboard covers.
const TASTIERA = 0.45;
// The page's own text, as shown: the smallest letters a child reads on a phone, and the lowest
// button a finger surely hits, in CSS px.
const TESTO_MINIMO = 16;
const BERSAGLIO_MINIMO = 44;
// A common phone, and a tablet sideways.
const TELEFONO = {width: 390, height: 844, isMobile: true, hasTouch: true};
const TABLET = {width: 1024, height: 768, isMobile: true, hasTouch: true};
// The ways the start window's button is pressed before the program has arrived, and whether on a
// touch screen: each press ends before the program comes, or, held, ends after it has taken over.
const PRESSIONI_PRESTO = [
  ['a click', false], ['a tap', true], ['Enter', false], ['a mouse held down', false],
  ['a finger held down', true],
];

class Fallimento extends Error {}

// The game window's buttons the player presses, by accessible name; a screen that shows none of
// them under that role is misread, not a round that ended.
const PULSANTI = ['fai uscire una pecora', 'fai entrare una pecora', 'avanti'];

// A name as a screen reader speaks it: the page's layout collapses runs of spaces.
const parlato = (nome) => nome.replace(/\s+/g, ' ').trim();

function opzioni() {
  const valori = {};
  const argomenti = process.argv.slice(2);
  for (let i = 0; i < argomenti.length; i += 2) valori[argomenti[i].replace(/^--/, '')] = argomenti[i + 1];
  for (const nome of ['sito', 'disegno', 'nomi', 'schermate']) {
    if (!valori[nome]) throw new Error(`--${nome} is missing`);
  }
  return valori;
}

async function attendi(cosa, condizione, scadenza = ATTESA) {
  const fine = Date.now() + scadenza;
  for (;;) {
    const valore = await condizione();
    if (valore) return valore;
    if (Date.now() > fine) throw new Fallimento(`waited ${scadenza / 1000} s for ${cosa}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// A wav file's length in seconds, from its header's format and data chunks.
function durataWav(file) {
  const dati = fs.readFileSync(file);
  let byteAlSecondo = 0;
  for (let i = 12; i + 8 <= dati.length;) {
    const id = dati.toString('ascii', i, i + 4);
    const lunghezza = dati.readUInt32LE(i + 4);
    if (id === 'fmt ') byteAlSecondo = dati.readUInt32LE(i + 16);
    if (id === 'data') return lunghezza / byteAlSecondo;
    i += 8 + lunghezza + (lunghezza & 1);
  }
  throw new Error(`${file} has no data chunk`);
}

// Installed before the page's scripts: a browser with no sound device, whose AudioContext
// cannot be made.
function senzaSchedaAudio() {
  window.AudioContext = class {
    constructor() {
      throw new DOMException('no audio output device', 'NotSupportedError');
    }
  };
}

// Installed before the page's scripts: the page as a tab opened in the background has it, hidden
// and drawing no frame.
function inSecondoPiano() {
  Object.defineProperty(document, 'visibilityState', {get: () => 'hidden'});
  window.requestAnimationFrame = () => 0;
}

// Installed before the page's scripts: where the start window's button is in the first frame
// drawn with it, whether it had the focus, and whether the page was still arriving then.
function primoFotogramma() {
  const osservatore = new MutationObserver(() => {
    const pulsante = document.querySelector('[data-anteprima] button');
    if (!pulsante) return;
    osservatore.disconnect();
    // The first callback comes before the frame is drawn, the second after it.
    requestAnimationFrame(() => requestAnimationFrame(() => {
      window.__velmoraPrimo = {posto: pulsante.getBoundingClientRect().toJSON(),
        caricamento: document.readyState, fuoco: document.activeElement === pulsante};
    }));
  });
  osservatore.observe(document, {childList: true, subtree: true});
}

// Installed before the page's scripts: the colour of the page's start window in the first frame
// that shows it, and of the program's own as it first shows.
function strumentoColoreAvvio() {
  const colori = {};
  Object.defineProperty(window, '__velmoraColoriAvvio', {value: colori});
  const osservatore = new MutationObserver(() => {
    const copia = document.querySelector('[data-anteprima] > .area');
    if (copia && !('pagina' in colori)) {
      colori.pagina = null;
      // The callback comes before the frame is drawn, after what the page does as it reads the window.
      requestAnimationFrame(() => { colori.pagina = getComputedStyle(copia).backgroundColor; });
    }
    const propria = document.querySelector('section.finestra:not(.nascosta):not([data-anteprima]) > .area');
    if (!propria) return;
    osservatore.disconnect();
    colori.programma = getComputedStyle(propria).backgroundColor;
  });
  osservatore.observe(document, {childList: true, subtree: true, attributeFilter: ['class']});
}

// Installed before the page's own scripts: records every AudioContext made or resumed (and
// whether a user gesture was being handled then), and every cue source started or stopped, with
// its context's state as it started.
function strumentoAudio() {
  const registro = {contesti: [], suoni: []};
  Object.defineProperty(window, '__velmoraAudio', {value: registro});
  const Originale = window.AudioContext;
  window.AudioContext = class extends Originale {
    constructor(...argomenti) {
      registro.contesti.push({cosa: 'new', gesto: navigator.userActivation.isActive});
      super(...argomenti);
    }
  };
  const riprendi = Originale.prototype.resume;
  Originale.prototype.resume = function(...argomenti) {
    registro.contesti.push({cosa: 'resume', gesto: navigator.userActivation.isActive});
    return riprendi.apply(this, argomenti);
  };
  for (const [tipo, Classe] of [['buffer', AudioBufferSourceNode], ['oscillatore', OscillatorNode]]) {
    const avvia = Classe.prototype.start;
    const ferma = Classe.prototype.stop;
    Classe.prototype.start = function(...argomenti) {
      const suono = {tipo, durata: this.buffer ? this.buffer.duration : null,
                     inizio: performance.now(), fermi: [], contesto: this.context.state};
      this.__velmoraSuono = suono;
      registro.suoni.push(suono);
      return avvia.apply(this, argomenti);
    };
    Classe.prototype.stop = function(...argomenti) {
      if (this.__velmoraSuono) this.__velmoraSuono.fermi.push(performance.now());
      return ferma.apply(this, argomenti);
    };
  }
}

// What has the focus on the page: the element's tag, with its toolkit name if it has one.
function conFuoco() {
  const e = document.activeElement;
  return e ? `${e.tagName.toLowerCase()}${e.dataset.nome ? ` ${e.dataset.nome}` : ''}` : 'nothing';
}

// What the page's controls show now, by their toolkit names, inside the window `sezione`.
function statoControlli(sezione) {
  const stato = {};
  const finestra = document.querySelector(`section.finestra[data-velmora-forma="${sezione}"]`);
  if (!finestra) return null;
  for (const el of finestra.querySelectorAll('[data-nome]')) {
    stato[el.dataset.nome] = {
      visibile: el.checkVisibility(), abilitato: !el.disabled,
      fuoco: document.activeElement === el,
      testo: el.tagName === 'INPUT' ? el.value : el.textContent,
    };
  }
  return stato;
}

class Giocatore {
  constructor(opz, disegno, nomi) {
    this.opz = opz;
    this.disegno = disegno;
    this.nomi = nomi.nomi;
    this.colonne = nomi.colonne;
    this.menuAtteso = nomi.menu;
    this.tavolozza = nomi.tavolozza.map(([r, g, b]) => `rgb(${r}, ${g}, ${b})`);
    this.passo = 0;
    // Presses are touch taps, not mouse clicks, and answers taps on the page's digit keys.
    this.tocco = false;
    // The page's scale at each answer typed by touch.
    this.scaleRisposte = [];
    this.errori = [];
    this.permessi = [];
    // The screen the page opens on, if not the browser's default.
    this.vista = null;
    // Scripts installed before the page's own, ahead of the audio instrument.
    this.prima = [];
    this.finestre = Object.fromEntries(disegno.finestre.map((f) => [f.forma, f]));
    const sbagliato = disegno.suonoSbagliato;
    const cartella = path.join(opz.sito, 'suoni');
    this.cueSbagliato = sbagliato;
    // A right answer plays one of the other cues.
    this.durate = Object.fromEntries(fs.readdirSync(cartella).filter((f) => f.endsWith('.wav'))
      .map((f) => [f, durataWav(path.join(cartella, f))]));
    if (!(sbagliato in this.durate)) throw new Fallimento(`the release has no suoni/${sbagliato}`);
  }

  // `attesa`: the navigation's end goto waits for (a held file keeps the page from its load).
  async apri(browser, indirizzo, attesa = 'load') {
    this.pagina = await browser.newPage();
    this.pagina.on('console', (m) => {
      if (m.type() !== 'error') return;
      const url = (m.location() || {}).url || '';
      if (!this.permessi.some((p) => url.endsWith(p))) this.errori.push(`console: ${m.text()} ${url}`);
    });
    this.pagina.on('pageerror', (e) => this.errori.push(`page error: ${e.message}`));
    // Before the page: a change of touch or mobile emulation loads it again.
    if (this.vista) await this.pagina.setViewport(this.vista);
    for (const strumento of this.prima) await this.pagina.evaluateOnNewDocument(strumento);
    await this.pagina.evaluateOnNewDocument(strumentoAudio);
    await this.pagina.evaluateOnNewDocument(strumentoColoreAvvio);
    this.cdp = await this.pagina.createCDPSession();
    await this.cdp.send('Accessibility.enable');
    await this.pagina.goto(indirizzo, {waitUntil: attesa});
  }

  // --- looking ----------------------------------------------------------------------------

  async schermata(nome) {
    this.passo += 1;
    await this.pagina.screenshot({path: path.join(this.opz.schermate,
      `${String(this.passo).padStart(2, '0')}-${nome}.png`)});
  }

  // The form whose window holds every control of its design, once shown: the page marks the
  // section with it for the reads that follow. The program's own, unless `dove` says which.
  async attendiFinestra(forma, dove = ':not([data-anteprima])') {
    const nomiControlli = this.finestre[forma].controlli.map((c) => c.nome);
    await attendi(`the window ${forma}`, () => this.pagina.evaluate((forma, nomi, dove) => {
      for (const s of document.querySelectorAll(`section.finestra${dove}`)) {
        const qui = new Set([...s.querySelectorAll('[data-nome]')].map((e) => e.dataset.nome));
        if (nomi.every((n) => qui.has(n))) {
          s.dataset.velmoraForma = forma;
          return true;
        }
      }
      return false;
    }, forma, nomiControlli, dove));
  }

  async finestreAperte() {
    return this.pagina.evaluate(() => [...document.querySelectorAll('section.finestra')]
      .map((s) => s.dataset.velmoraForma || s.getAttribute('aria-label')));
  }

  // Fails unless the window's client area, its colour (one of `sfondi`) and every shown control
  // lie as the design says, in CSS px: each control at its place in its container's client area.
  // `parti` true: the game window shows its two parts (the answer grid, from COLONNA_GRIGLIA,
  // and the rest) one above the other, each control at its place in its part within
  // SCARTO_PARTI; null: whole or so.
  async controllaDisposizione(forma, sfondi = this.tavolozza, parti = false) {
    const f = this.finestre[forma];
    const scala = await this.scala();
    const misure = await this.pagina.evaluate((forma, scala) => {
      const s = document.querySelector(`section.finestra[data-velmora-forma="${forma}"]`);
      const area = s.querySelector(':scope > .area');
      if (!area) return null;
      // The client box on the screen: the page lays it out unscaled.
      const interno = (el) => {
        const r = el.getBoundingClientRect();
        return {x: r.x + el.clientLeft * scala, y: r.y + el.clientTop * scala,
          w: el.clientWidth * scala, h: el.clientHeight * scala};
      };
      const controlli = {};
      for (const el of area.querySelectorAll('[data-nome]')) {
        const r = el.getBoundingClientRect();
        controlli[el.dataset.nome] = {x: r.x, y: r.y, w: r.width, h: r.height,
          visibile: el.checkVisibility(), interno: interno(el)};
      }
      return {area: interno(area), sfondo: getComputedStyle(area).backgroundColor, controlli};
    }, forma, scala);
    if (!misure) throw new Fallimento(`${forma}'s window has no client area div`);
    const sbagli = [];
    // The design in the page's whole pixels, as the page lays it out, then scaled.
    const px = (v) => Math.round(v / TWIPS) * scala;
    const attesa = [px(f.larghezza), px(f.altezza)];
    const intera = Math.abs(misure.area.w - attesa[0]) <= SCARTO && Math.abs(misure.area.h - attesa[1]) <= SCARTO;
    const divisa = parti !== false && !intera && forma === 'FormDentroFuori1';
    if (parti === true && !divisa) sbagli.push('the window shows whole, not in its two parts');
    if (!intera && !divisa) {
      sbagli.push(`client area ${misure.area.w} x ${misure.area.h}, not ${attesa[0]} x ${attesa[1]}`);
    }
    // Where each part of the window lies from its designed place: the first control measured
    // in it says, and every other must agree.
    const scarto = divisa ? SCARTO_PARTI : SCARTO;
    const spostamenti = {};
    const parteDi = (c) => (c.contenitore ? 'dentro' : divisa && c.left >= COLONNA_GRIGLIA ? 'griglia' : 'resto');
    const estremi = {};
    for (const c of f.controlli) {
      const m = misure.controlli[c.nome];
      const parte = parteDi(c);
      if (!divisa || parte === 'dentro' || !m || !m.visibile || c.tipo === 'linea' || spostamenti[parte]) continue;
      spostamenti[parte] = [m.x - misure.area.x - px(c.left), m.y - misure.area.y - px(c.top)];
    }
    if (!sfondi.includes(misure.sfondo)) sbagli.push(`background ${misure.sfondo}, not one of ${sfondi.join(', ')}`);
    let misurati = 0;
    for (const c of f.controlli) {
      const m = misure.controlli[c.nome];
      if (!m) {
        sbagli.push(`${c.nome} missing`);
        continue;
      }
      if (!m.visibile) continue;
      misurati += 1;
      const base = c.contenitore ? misure.controlli[c.contenitore].interno : misure.area;
      const parte = parteDi(c);
      const [l, t, dw, dh] = [c.left, c.top, c.width, c.height].map(px);
      const [dx, dy] = spostamenti[parte] || [0, 0];
      const [x, y, w, h] = [m.x - base.x - dx, m.y - base.y - dy, m.w, m.h];
      if (parte !== 'dentro') {
        const e = estremi[parte] || (estremi[parte] = {alto: Infinity, basso: -Infinity});
        e.alto = Math.min(e.alto, m.y);
        e.basso = Math.max(e.basso, m.y + m.h);
      }
      let giusto;
      if (c.tipo === 'linea') {
        // The box around the segment, no thicker than a line, against the unrounded design.
        const [ll, lt, lw, lh] = [c.left, c.top, c.width, c.height].map((v) => v / TWIPS * scala);
        const vicino = (a, b) => Math.abs(a - b) <= (SPESSORE_LINEA / 2 + SCARTO) * scala;
        giusto = vicino(x, Math.min(ll, ll + lw) - (lw ? 0 : w / 2)) &&
          vicino(y, Math.min(lt, lt + lh) - (lh ? 0 : h / 2)) &&
          vicino(w, Math.abs(lw) || w) && vicino(h, Math.abs(lh) || h) &&
          Math.min(w, h) <= SPESSORE_LINEA * scala;
      } else {
        const vicino = (a, b) => Math.abs(a - b) <= scarto;
        giusto = vicino(x, l) && vicino(y, t) && vicino(h, dh) &&
          (c.adattata ? w >= dw - SCARTO : vicino(w, dw));
      }
      if (!giusto) {
        sbagli.push(`${c.nome} at (${x}, ${y}) ${w} x ${h}, not (${l}, ${t}) ${dw} x ${dh}` +
          (c.adattata ? ' or wider' : ''));
      }
    }
    if (divisa && !(estremi.griglia && estremi.resto && estremi.griglia.alto >= estremi.resto.basso)) {
      sbagli.push(`the answer grid is not below the rest of the window: ${JSON.stringify(estremi)}`);
    }
    if (sbagli.length) throw new Fallimento(`${forma}'s layout: ${sbagli.join('; ')}`);
    console.log(`${forma}: client area ${misure.area.w} x ${misure.area.h} px at scale ` +
      `${scala.toFixed(3)}, background ${misure.sfondo}, ${misurati} shown controls in their places` +
      (divisa ? ', in two parts one above the other' : ''));
  }

  // Chromium's accessibility tree, as a map from a DOM node's backend id to its accessibility
  // node (name, role, and its children's ids).
  async alberoAccessibile() {
    const {nodes: nodi} = await this.cdp.send('Accessibility.getFullAXTree');
    const perId = new Map(nodi.map((n) => [n.nodeId, n]));
    const perDom = new Map();
    for (const n of nodi) if (n.backendDOMNodeId !== undefined) perDom.set(n.backendDOMNodeId, n);
    return {perId, perDom};
  }

  // The name and role an element gives a screen reader; an ignored or unnamed one that holds
  // text reads as its text.
  static letto(albero, nodo) {
    if (!nodo) return {nome: null, ruolo: null};
    const nome = (nodo.name && nodo.name.value) || '';
    const ruolo = nodo.role && nodo.role.value;
    if (nome) return {nome, ruolo};
    const testi = [];
    const visita = (n) => {
      if (!n) return;
      if (n.role && n.role.value === 'StaticText' && n.name) testi.push(n.name.value);
      else for (const id of n.childIds || []) visita(albero.perId.get(id));
    };
    visita(nodo);
    return {nome: testi.join(''), ruolo};
  }

  // The backend ids of the elements `selettore` finds, with their attributes.
  async elementiDom(selettore) {
    const {root} = await this.cdp.send('DOM.getDocument', {depth: 0});
    const {nodeIds} = await this.cdp.send('DOM.querySelectorAll', {nodeId: root.nodeId, selector: selettore});
    const elementi = [];
    for (const nodeId of nodeIds) {
      const {node} = await this.cdp.send('DOM.describeNode', {nodeId});
      const attributi = {};
      for (let i = 0; i < (node.attributes || []).length; i += 2) attributi[node.attributes[i]] = node.attributes[i + 1];
      elementi.push({id: node.backendNodeId, attributi});
    }
    return elementi;
  }

  // Fails unless the window and each of its shown controls carry, in Chromium's accessibility
  // tree, the name (and for buttons, boxes and pictures the role) the Linux build gives them.
  async controllaNomi(forma) {
    const f = this.finestre[forma];
    const albero = await this.alberoAccessibile();
    const sbagli = [];
    const [sezione] = await this.elementiDom(`section.finestra[data-velmora-forma="${forma}"]`);
    const finestra = Giocatore.letto(albero, albero.perDom.get(sezione.id));
    if (finestra.nome !== f.nome) sbagli.push(`the window is named ${JSON.stringify(finestra.nome)}`);
    const ruoli = {pulsante: ['button'], casella: ['textbox'], figura: ['image', 'img']};
    // A picture box is a picture holding others: a figure, since an image's children would be
    // hidden from a screen reader, and the lambs inside it are what a child counts.
    const tipi = Object.fromEntries(f.controlli.map((c) => [c.nome, c.tipo]));
    const stato = await this.pagina.evaluate(statoControlli, forma);
    let nominati = 0;
    for (const el of await this.elementiDom(`section.finestra[data-velmora-forma="${forma}"] [data-nome]`)) {
      const nome = el.attributi['data-nome'];
      const atteso = this.nomi[nome];
      if (!atteso || !stato[nome].visibile) continue;
      nominati += 1;
      const letto = Giocatore.letto(albero, albero.perDom.get(el.id));
      const [nomeAtteso, ruoloAtteso] = atteso;
      const accettati = tipi[nome] === 'riquadro' ? ['figure'] : ruoli[ruoloAtteso];
      if (parlato(letto.nome) !== parlato(nomeAtteso) || (accettati && !accettati.includes(letto.ruolo))) {
        sbagli.push(`${nome} reads ${JSON.stringify(letto.nome)} (${letto.ruolo}), not ` +
          `${JSON.stringify(nomeAtteso)} (${ruoloAtteso})`);
      }
    }
    for (const el of await this.elementiDom(`section.finestra[data-velmora-forma="${forma}"] [role="menuitem"]`)) {
      nominati += 1;
      const letto = Giocatore.letto(albero, albero.perDom.get(el.id));
      if (!this.menuAtteso.includes(parlato(letto.nome)) || letto.ruolo !== 'menuitem') {
        sbagli.push(`a menu command reads ${JSON.stringify(letto.nome)} (${letto.ruolo})`);
      }
    }
    if (sbagli.length) throw new Fallimento(`${forma}'s accessible names: ${sbagli.join('; ')}`);
    console.log(`${forma}: the window and its ${nominati} named controls as on Linux`);
  }

  // What the game window shows now, as partita.py reads it: the boxes by accessible name
  // (shown, enabled, focused, text), how many pictures of each name show, the buttons enabled,
  // and the counters (the labels named as a count whose text is the number).
  async leggi() {
    const stato = await this.pagina.evaluate(statoControlli, 'FormDentroFuori1');
    if (!stato) throw new Fallimento('the game window is gone');
    const schermo = {caselle: {}, figure: {}, pulsanti: {}, contatori: {}};
    for (const [nome, s] of Object.entries(stato)) {
      const [nomeA, ruolo] = this.nomi[nome] || [];
      if (ruolo === 'casella') schermo.caselle[nomeA] = [s.visibile, s.abilitato, s.fuoco, s.testo];
      else if (ruolo === 'figura') schermo.figure[nomeA] = (schermo.figure[nomeA] || 0) + (s.visibile ? 1 : 0);
      else if (ruolo === 'pulsante') schermo.pulsanti[nomeA] = s.abilitato;
      else if (ruolo === 'etichetta' && ['Esatti', 'Errati'].includes(nomeA) && s.testo !== nomeA) {
        schermo.contatori[nomeA] = s.testo;
      }
    }
    const mancanti = PULSANTI.filter((p) => !(p in schermo.pulsanti));
    if (mancanti.length) {
      throw new Fallimento(`the game window has no button named ${mancanti.map((p) => `'${p}'`).join(', ')} ` +
        `(read as buttons: ${JSON.stringify(Object.keys(schermo.pulsanti))})`);
    }
    if (Object.keys(schermo.contatori).length !== 2) throw new Fallimento('the counters show no count');
    return schermo;
  }

  // The picture whose count the box `box` asks for: lambs inside or outside.
  figuraDi(box) {
    return Object.fromEntries(this.colonne)[box.replace(/ \d+$/, '')];
  }

  static aperta(schermo) {
    const aperte = Object.entries(schermo.caselle).filter(([, [v, a, f]]) => v && a && f);
    return aperte.length === 1 ? aperte[0][0] : null;
  }

  async suoni() {
    return this.pagina.evaluate(() => JSON.parse(JSON.stringify(window.__velmoraAudio)));
  }

  // The scale the page shows the windows at.
  async scala() {
    const scala = await this.pagina.evaluate(() =>
      getComputedStyle(document.documentElement).getPropertyValue('--scala'));
    if (!(Number(scala) > 0)) throw new Fallimento(`the page has no scale (--scala: '${scala}')`);
    return Number(scala);
  }

  // What of the shown windows, the open message box and the elements `altri` finds lies outside
  // the visible page, as a list of their names and boxes.
  async fuoriSchermo(altri = []) {
    return this.pagina.evaluate((altri) => {
      const vista = window.visualViewport;
      const [l, t] = [vista.offsetLeft, vista.offsetTop];
      const [r, b] = [l + vista.width, t + vista.height];
      const elementi = [...document.querySelectorAll('section.finestra:not(.nascosta), dialog[open]'),
        ...altri.map((a) => document.querySelector(a))];
      return elementi.filter((e) => e).map((e) => [e.dataset.velmoraForma || e.getAttribute('aria-label') ||
        e.dataset.nome, e.getBoundingClientRect()]).filter(([, q]) =>
        q.left < l - 0.5 || q.top < t - 0.5 || q.right > r + 0.5 || q.bottom > b + 0.5)
        .map(([n, q]) => `${n} at (${q.left}, ${q.top})-(${q.right}, ${q.bottom}) on ${r - l} x ${b - t}`)
        // A page laid out wider or taller than the screen is shown shrunk on a phone, or scrolls.
        .concat(innerWidth > document.documentElement.clientWidth + 0.5 ||
          document.documentElement.scrollWidth > document.documentElement.clientWidth ||
          document.documentElement.scrollHeight > document.documentElement.clientHeight ?
          [`the page, laid out ${document.documentElement.scrollWidth} x ${document.documentElement.scrollHeight} ` +
            `in a layout viewport of ${innerWidth} x ${innerHeight} on a screen ${document.documentElement.clientWidth} wide`] : []);
    }, altri);
  }

  async dentroLoSchermo(cosa, altri = []) {
    try {
      await attendi(`${cosa} to fit the screen`, async () => (await this.fuoriSchermo(altri)).length === 0);
    } catch (e) {
      if (!(e instanceof Fallimento)) throw e;
      throw new Fallimento(`${cosa} lies outside the screen: ${(await this.fuoriSchermo(altri)).join('; ')}`);
    }
  }

  // Waits for the cue started after the `prima`-th and fails unless it is the buffer of one of
  // `files`, or the default sound where `files` is empty.
  async controllaSuono(prima, files, cosa) {
    const suoni = await attendi(`a cue after ${cosa}`,
      async () => { const s = (await this.suoni()).suoni; return s.length > prima ? s : null; });
    const suono = suoni[suoni.length - 1];
    const attesi = files.map((f) => this.durate[f]);
    const giusto = files.length ?
      suono.tipo === 'buffer' && attesi.some((d) => Math.abs(d - suono.durata) <= SCARTO_DURATA) :
      suono.tipo === 'oscillatore';
    if (!giusto || suoni.length !== prima + 1) {
      throw new Fallimento(`after ${cosa} ${suoni.length - prima} cues started, the last ` +
        `${suono.tipo} ${suono.durata} s, not one of ${files.join(', ') || 'the default sound'}`);
    }
  }

  // Fails unless Chromium would install the page as an app, reads its manifest with no error,
  // and keeps its 192 and 512 px icons, a maskable one and its theme colour. Chromium's parse
  // has no purposes: they are the file's, for the icons Chromium kept.
  async controllaInstallabile() {
    const {installabilityErrors: ostacoli} = await this.cdp.send('Page.getInstallabilityErrors');
    const {url, errors: errori, data: testo, manifest = {}} = await this.cdp.send('Page.getAppManifest');
    const sbagli = [
      ...ostacoli.map((o) => `not installable: ${[o.errorId, ...o.errorArguments.map((a) => a.value)].join(' ')}`),
      ...errori.map((e) => `${url}${e.line ? ` line ${e.line}` : ''}: ${e.message}`)];
    if (sbagli.length) throw new Fallimento(`the installed app: ${sbagli.join('; ')}`);
    const tenute = new Map((manifest.icons || []).map((i) => [i.url, i.sizes]));
    const icone = (JSON.parse(testo).icons || []).map((i) => ({lato: tenute.get(new URL(i.src, url).href),
      scopi: (i.purpose || 'any').split(' ')})).filter((i) => i.lato);
    for (const [lato, scopo] of [['192x192', 'any'], ['512x512', 'any'], ['', 'maskable']]) {
      if (!icone.some((i) => (!lato || i.lato === lato) && i.scopi.includes(scopo))) {
        sbagli.push(`no ${lato}${lato && ' '}icon with purpose ${scopo}`);
      }
    }
    if (!manifest.themeColor) sbagli.push('no theme colour');
    const elenco = icone.map((i) => `${i.lato} ${i.scopi.join(' ')}`).join(', ');
    if (sbagli.length) throw new Fallimento(`the installed app: ${sbagli.join('; ')} (icons kept: ${elenco})`);
    console.log(`installable; the icons Chromium keeps: ${elenco}; theme colour ${manifest.themeColor}`);
  }

  // --- acting -----------------------------------------------------------------------------

  // Clicks the middle of what `selettore` finds: the first match, or the first whose text is
  // `testo`.
  async clic(selettore, testo) {
    const el = testo === undefined ? await this.pagina.$(selettore) :
      (await this.pagina.$$(selettore))[await this.pagina.$$eval(selettore,
        (tutti, testo) => tutti.findIndex((e) => e.textContent.trim() === testo), testo)];
    if (!el) throw new Fallimento(`nothing on the page is ${selettore}`);
    const r = await el.boundingBox();
    if (!r || r.width <= 0 || r.height <= 0) throw new Fallimento(`${selettore} is not on the screen`);
    await this.premi(r.x + r.width / 2, r.y + r.height / 2);
  }

  // A click, or a tap on a touch screen, at (x, y) in CSS px.
  async premi(x, y) {
    if (this.tocco) await this.pagina.touchscreen.tap(x, y);
    else await this.pagina.mouse.click(x, y);
  }

  selettore(nomeAccessibile, forma = 'FormDentroFuori1') {
    const nome = Object.keys(this.nomi).find((n) => this.nomi[n][0] === nomeAccessibile &&
      this.finestre[forma].controlli.some((c) => c.nome === n));
    return `section.finestra[data-velmora-forma="${forma}"] [data-nome="${nome}"]`;
  }

  async menu(nome) {
    const comando = this.finestre.FormDentroFuori1.comandi.find((c) => c.caption.trim() === nome);
    await this.clic(`section.finestra[data-velmora-forma="FormDentroFuori1"] [role="menuitem"][data-nome="${comando.nome}"]`);
  }

  // Types `valore` into the open box, holding its key down for RIPETIZIONI repeats first if
  // `tenuto`; returns the screen once it has judged it.
  async rispondi(schermo, valore, tenuto = false) {
    const box = Giocatore.aperta(schermo);
    const prima = JSON.stringify(schermo.contatori);
    const tasto = String(valore);
    if (this.tocco) {
      await this.cifraATocco(box, tasto, tenuto, schermo.contatori);
    } else if (tenuto) {
      // Each repeat reaches the page as a keydown with autoRepeat; nothing is judged meanwhile.
      for (let i = 0; i <= RIPETIZIONI; i += 1) {
        await this.pagina.keyboard.down(tasto);
        const ora = await this.leggi();
        if (JSON.stringify(ora.contatori) !== prima || ora.caselle[box][3] !== tasto) {
          await this.pagina.keyboard.up(tasto);
          throw new Fallimento(`the held key's ${i}-th keydown left ${box} reading ` +
            `${JSON.stringify(ora.caselle[box][3])}, counters ${JSON.stringify(ora.contatori)}`);
        }
      }
      await this.pagina.keyboard.up(tasto);
    } else {
      await this.pagina.keyboard.press(tasto);
    }
    return this.giudicato(`'${valore}' in ${box}`, schermo.contatori);
  }

  // Taps the page's digit key `cifra` for the open box `box`; `tenuto`, holds it down for
  // RIPETIZIONI frames first, failing if anything is judged before it is let go or the box does
  // not show the digit. Notes the page's scale, which no answer may change.
  async cifraATocco(box, cifra, tenuto, contatori) {
    const dito = await this.tastoGiu(box, cifra);
    for (let i = 0; tenuto && i < RIPETIZIONI; i += 1) {
      await this.pagina.evaluate(() => new Promise((fatto) => requestAnimationFrame(() => fatto())));
      const ora = await this.leggi();
      if (JSON.stringify(ora.contatori) !== JSON.stringify(contatori) || ora.caselle[box][3] !== cifra) {
        await dito.end();
        throw new Fallimento(`the digit key '${cifra}' held for ${i + 1} frames left ${box} reading ` +
          `${JSON.stringify(ora.caselle[box][3])}, counters ${JSON.stringify(ora.contatori)}`);
      }
    }
    await dito.end();
    this.scaleRisposte.push(await this.scala());
  }

  // Puts a finger down on the page's digit key `cifra` and waits for the open box `box` to show
  // it; returns the finger, still down.
  async tastoGiu(box, cifra) {
    const indice = await this.pagina.$$eval('#tastierino button', (t, c) => t.findIndex((e) => e.textContent === c), cifra);
    const tasto = indice >= 0 && await (await this.pagina.$$('#tastierino button'))[indice].boundingBox();
    if (!tasto) throw new Fallimento(`the page shows no digit key '${cifra}'`);
    const dito = await this.pagina.touchscreen.touchStart(tasto.x + tasto.width / 2, tasto.y + tasto.height / 2);
    await attendi(`the digit key '${cifra}', pressed, to type into ${box}`,
      async () => (await this.leggi()).caselle[box][3] === cifra);
    return dito;
  }

  // The screen once the counters no longer read `contatori`, after `cosa`.
  async giudicato(cosa, contatori) {
    const prima = JSON.stringify(contatori);
    return attendi(`${cosa} to be judged`, async () => {
      const s = await this.leggi();
      return JSON.stringify(s.contatori) !== prima ? s : null;
    });
  }

  static controlla(schermo, box, errati, esatti, faccia, aperta) {
    const attesi = {Esatti: esatti ? ` ${esatti}` : '0', Errati: errati ? ` ${errati}` : '0'};
    if (JSON.stringify(schermo.contatori) !== JSON.stringify(attesi)) {
      throw new Fallimento(`after ${box} the counters read ${JSON.stringify(schermo.contatori)}, ` +
        `not ${JSON.stringify(attesi)}`);
    }
    const facce = ['giusto', 'sbagliato'].filter((n) => schermo.figure[n]);
    if (facce.join() !== faccia) throw new Fallimento(`after ${box} the faces shown are ${facce}, not ${faccia}`);
    const [vista, attiva] = schermo.caselle[box];
    if (!vista || attiva !== aperta) throw new Fallimento(`${box} is ${attiva ? 'open' : 'closed'} after its answer`);
  }

  // --- the play ---------------------------------------------------------------------------

  async avvio() {
    await this.attendiFinestra('FormAvvio');
    if ((await this.suoni()).contesti.length) throw new Fallimento('an AudioContext before any gesture');
    await this.schermata('avvio');
    await this.controllaDisposizione('FormAvvio');
    await this.controllaNomi('FormAvvio');
    await this.clic(this.selettore('Avvio', 'FormAvvio'));
  }

  async gioco(parti = false) {
    await this.attendiFinestra('FormDentroFuori1');
    await attendi('the start window to close',
      async () => (await this.finestreAperte()).join() === 'FormDentroFuori1');
    await this.controllaDisposizione('FormDentroFuori1', this.tavolozza, parti);
    await this.controllaNomi('FormDentroFuori1');
  }

  // What the page told screen readers since the last ask: each text that appeared in
  // `#annunci`, which holds its live regions. The live regions in Chromium's accessibility tree
  // are read then too, for the next announcement to be told from.
  async sentiti() {
    const detti = await this.detti();
    this.vivePrima = await this.regioniVive();
    return detti;
  }

  // The texts that appeared in `#annunci` since the last ask, each in a node added.
  async detti() {
    return this.pagina.evaluate(() => {
      if (!window.__velmoraAnnunci) {
        window.__velmoraAnnunci = [];
        new MutationObserver((cambi) => {
          for (const c of cambi) {
            for (const n of c.addedNodes) if (n.textContent) window.__velmoraAnnunci.push(n.textContent.trim());
          }
        }).observe(document.getElementById('annunci'), {childList: true, subtree: true});
      }
      return window.__velmoraAnnunci.splice(0);
    });
  }

  // The page's live regions as Chromium's accessibility tree has them, in its order: each one's
  // DOM node, role, politeness and text.
  async regioniVive() {
    const albero = await this.alberoAccessibile();
    const vivo = (n) => ((n.properties || []).find((p) => p.name === 'live') || {value: {}}).value.value;
    return [...albero.perId.values()].filter((n) => ['polite', 'assertive'].includes(vivo(n))).map((n) =>
      ({dom: n.backendDOMNodeId, ruolo: n.role.value, vivo: vivo(n), testo: Giocatore.letto(albero, n).nome.trim()}));
  }

  // The elements that took the focus since the last ask, by accessible name (else tag).
  async fuochi() {
    return this.pagina.evaluate(() => {
      if (!window.__velmoraFuochi) {
        window.__velmoraFuochi = [];
        document.addEventListener('focusin', (e) => window.__velmoraFuochi.push(
          e.target.getAttribute('aria-label') || e.target.textContent || e.target.tagName));
      }
      return window.__velmoraFuochi.splice(0);
    });
  }

  // After the right answer in `box`: fails unless the focus went to the box it opened or, at a
  // row's end, where it opens none, to the one button it enabled (never the meadow), with no
  // other element focused on the way.
  async fuocoDiretto(box) {
    const schermo = await this.leggi();
    const accesi = Object.keys(schermo.pulsanti).filter((p) => schermo.pulsanti[p]);
    const atteso = Giocatore.aperta(schermo) || (accesi.length === 1 ? accesi[0] : null);
    const visti = [];
    await attendi(`the focus to reach ${atteso} after the answer in ${box}`, async () => {
      visti.push(...await this.fuochi());
      return visti.includes(atteso);
    }).catch((e) => {
      throw e instanceof Fallimento ? new Fallimento(`${e.message}; it went to ${JSON.stringify(visti)}`) : e;
    });
    if (JSON.stringify(visti) !== JSON.stringify([atteso])) {
      throw new Fallimento(`after the answer in ${box} the focus went to ${JSON.stringify(visti)}, ` +
        `not straight to ${atteso}`);
    }
  }

  // Fails unless `atteso` is all a screen reader was told since the last ask, and told as a reader
  // hears it: in Chromium's accessibility tree every live region is a plain polite one, and `atteso`
  // is new text in one of them, which it holds alone, the others holding none; and the open box
  // `box`, if given, still has the focus.
  async annunciato(atteso, box) {
    const detti = await attendi(`the announcement '${atteso}'`, async () => {
      const d = await this.detti();
      return d.length ? d : null;
    });
    if (JSON.stringify(detti) !== JSON.stringify([atteso])) {
      throw new Fallimento(`a screen reader was told ${JSON.stringify(detti)}, not '${atteso}'`);
    }
    const prima = this.vivePrima || [];
    const vive = await attendi(`'${atteso}' in Chromium's accessibility tree`, async () => {
      const v = await this.regioniVive();
      return v.some((r) => r.testo === atteso) ? v : null;
    });
    this.vivePrima = vive;
    const nuove = vive.filter((r) => r.testo && !prima.some((p) => p.dom === r.dom && p.testo === r.testo));
    const lette = (regioni) => regioni.map((r) => `${r.ruolo} ${r.vivo} '${r.testo}'`).join(', ') || 'none';
    const mancati = [
      [nuove.length === 1 && nuove[0].testo === atteso,
        `a reader is told ${nuove.length ? nuove.map((r) => `'${r.testo}'`).join(', ') : 'nothing new'}`],
      [vive.every((r) => r.ruolo === 'generic' && r.vivo === 'polite'),
        'a live region is no plain polite region'],
      [vive.filter((r) => r.testo).length === 1, 'another live region still holds text'],
    ].filter(([vero]) => !vero).map(([, cosa]) => cosa);
    if (mancati.length) {
      throw new Fallimento(`after '${atteso}' ${mancati.join('; ')}: the live regions in Chromium's ` +
        `accessibility tree read ${lette(prima)} before, ${lette(vive)} after`);
    }
    if (box && !(await this.leggi()).caselle[box][2]) {
      throw new Fallimento(`the announcement '${atteso}' took the focus from ${box}`);
    }
  }

  async controllaInizioGiro(contatori) {
    const schermo = await attendi('the first box to take the typing',
      async () => { const s = await this.leggi(); return Giocatore.aperta(s) ? s : null; });
    const righe = {};
    for (const [prefisso] of this.colonne) {
      righe[prefisso] = Object.entries(schermo.caselle)
        .filter(([nome, [vista]]) => nome.replace(/ \d+$/, '') === prefisso && vista).length;
    }
    if (new Set(Object.values(righe)).size !== 1) throw new Fallimento(`the columns show different numbers of rows: ${JSON.stringify(righe)}`);
    const [primaColonna, figuraDentro] = this.colonne[0];
    const figuraFuori = this.colonne[1][1];
    const totale = righe[primaColonna] - 1;
    const controlli = {
      'rows 3 to 10 shown': totale >= 2 && totale <= 9,
      'every box shown is empty': Object.values(schermo.caselle).every(([v, , , t]) => !v || t === ''),
      'the first box takes the typing': Giocatore.aperta(schermo) === `${primaColonna} 1`,
      'lambs inside = rows - 1': schermo.figure[figuraDentro] === totale,
      'no lamb outside': schermo.figure[figuraFuori] === 0,
      'counters as before': JSON.stringify(schermo.contatori) === JSON.stringify(contatori),
      'no button enabled': !Object.values(schermo.pulsanti).some((a) => a),
    };
    const mancati = Object.keys(controlli).filter((c) => !controlli[c]);
    if (mancati.length) throw new Fallimento(`new round: ${mancati.join(', ')}; screen ${JSON.stringify(schermo)}`);
    await this.schermata(`giro-di-${totale}`);
    console.log(`round of ${totale} lambs`);
    return totale;
  }

  async giocaGiro() {
    await this.sentiti();
    const contatori = (await this.leggi()).contatori;
    const totale = await this.controllaInizioGiro(contatori);
    let esatti = Number(contatori.Esatti);
    let errati = Number(contatori.Errati);
    const giusti = Object.keys(this.durate).filter((f) => f !== this.cueSbagliato);
    let sbaglia = true;
    for (;;) {
      let schermo = await this.leggi();
      const box = Giocatore.aperta(schermo);
      if (box === null) break;
      const figura = this.figuraDi(box);
      const atteso = schermo.figure[figura];
      if (sbaglia) {
        sbaglia = false;
        // However long the key is held, the answer is judged once, at its release.
        for (const tenuto of [false, true]) {
          const prima = (await this.suoni()).suoni.length;
          schermo = await this.rispondi(schermo, (atteso + 1) % 10, tenuto);
          errati += 1;
          await this.controllaSuono(prima, [this.cueSbagliato], 'a wrong answer');
          await this.schermata(`risposta-sbagliata${tenuto ? '-tenuta' : ''}`);
          Giocatore.controlla(schermo, box, errati, esatti, 'sbagliato', true);
          await this.annunciato(`Sbagliato. Esatti ${esatti}, errati ${errati}.`, box);
          // The digit keys have no Backspace: the next digit replaces the wrong one.
          if (this.tocco) continue;
          await this.pagina.keyboard.press('Backspace');
          await attendi('Backspace to empty the box', async () => (await this.leggi()).caselle[box][3] === '');
          Giocatore.controlla(await this.leggi(), box, errati, esatti, 'sbagliato', true);
        }
      }
      const prima = (await this.suoni()).suoni.length;
      await this.fuochi();
      schermo = await this.rispondi(schermo, atteso);
      esatti += 1;
      await this.controllaSuono(prima, giusti, 'a right answer');
      Giocatore.controlla(schermo, box, errati, esatti, 'giusto', false);
      await this.fuocoDiretto(box);
      await this.annunciato(`Giusto. Esatti ${esatti}, errati ${errati}.`);
      await this.muovi();
    }
    if (!(await this.leggi()).pulsanti.avanti) throw new Fallimento("the round ended with 'avanti' disabled");
    if (esatti - Number(contatori.Esatti) !== 4 * (totale + 1)) {
      throw new Fallimento(`a round of ${totale} took ${esatti - Number(contatori.Esatti)} right answers`);
    }
    await this.schermata('giro-finito');
    return [esatti, errati];
  }

  // Clicks the one enabled move button, if any, and waits for the lamb to move.
  async muovi() {
    const schermo = await this.leggi();
    if (Giocatore.aperta(schermo)) return;
    const [dentro, fuori] = [this.colonne[0][1], this.colonne[1][1]];
    for (const [nome, figura] of [['fai uscire una pecora', fuori], ['fai entrare una pecora', dentro]]) {
      if (!schermo.pulsanti[nome]) continue;
      const prima = schermo.figure[figura];
      if (this.tocco) await this.tastiSpenti(true, `with '${nome}' to press and no box open`);
      await this.clic(this.selettore(nome));
      await attendi(`a click on '${nome}' to move a lamb and open a box`, async () => {
        const s = await this.leggi();
        return s.figure[figura] === prima + 1 && Giocatore.aperta(s);
      });
      return;
    }
  }

  // Every cue started while the one before it was still playing stopped that one first; and
  // it happened at least once (a right answer follows a wrong one within its length).
  async controllaTagli() {
    const {suoni, contesti} = await this.suoni();
    let tagli = 0;
    for (let i = 1; i < suoni.length; i += 1) {
      const p = suoni[i - 1];
      if (p.tipo !== 'buffer' || p.inizio + p.durata * 1000 <= suoni[i].inizio) continue;
      if (!p.fermi.some((t) => t <= suoni[i].inizio)) {
        throw new Fallimento(`cue ${i} started while cue ${i - 1} played on, never stopped`);
      }
      tagli += 1;
    }
    if (!tagli) throw new Fallimento('no cue ever started while another played');
    if (contesti.some((c) => !c.gesto)) throw new Fallimento(`an AudioContext made or resumed outside a gesture: ${JSON.stringify(contesti)}`);
    console.log(`${suoni.length} cues, ${tagli} of them cutting the one before; ` +
      `${contesti.length} AudioContext calls, all in a gesture`);
  }

  async messaggio(testo) {
    const nome = this.finestre.FormDentroFuori1.nome;
    return attendi(`the message box '${testo}'`, () => this.pagina.evaluate((testo, nome) => {
      const d = document.querySelector('dialog.messaggio[open]');
      if (!d || !d.querySelector('.testo').textContent.includes(testo)) return null;
      if (d.getAttribute('aria-label') !== nome || !d.matches(':modal')) return `wrong: ${d.outerHTML}`;
      return [...d.querySelectorAll('button')].map((b) => b.textContent).join('|');
    }, testo, nome)).then(async (pulsanti) => {
      if (pulsanti.startsWith('wrong: ')) throw new Fallimento(`the message box is not a modal named ${nome}: ${pulsanti}`);
      // A reader reads the box's text as its description, after its name.
      const albero = await this.alberoAccessibile();
      const [box] = await this.elementiDom('dialog.messaggio[open]');
      const nodo = albero.perDom.get(box.id);
      const descrizione = (nodo && nodo.description && nodo.description.value) || '';
      const scritto = await this.pagina.$eval('dialog.messaggio[open] .testo', (p) => p.textContent);
      if (parlato(descrizione) !== parlato(scritto)) {
        throw new Fallimento(`the message box '${testo}' is described as ${JSON.stringify(descrizione)}`);
      }
      return pulsanti;
    });
  }

  // The caption of the menu command that has the focus, or null.
  async comandoConFuoco() {
    return this.pagina.evaluate(() => {
      const e = document.activeElement;
      return e && e.getAttribute('role') === 'menuitem' ? e.textContent.trim() : null;
    });
  }

  // The menu bar by keyboard alone: F10 in the open box is judged as any key is (the box emptied
  // by its key-down, so a wrong answer) and then opens the menu, Right and Enter run
  // "Informazioni", Enter closes its box and the focus is back in the box; Alt opens the menu
  // and Esc leaves it for the box. A click on the page behind a message box leaves the focus on
  // its button, so Enter still answers it.
  async menuDaTastiera() {
    const prima = await this.leggi();
    const box = Giocatore.aperta(prima);
    const aperto = async (cosa, comando) => {
      const c = await attendi(`${cosa} to open the menu`, () => this.comandoConFuoco());
      if (c !== comando) throw new Fallimento(`${cosa} put the focus on the command '${c}', not '${comando}'`);
    };
    const diNuovoNelBox = async (cosa) => {
      await attendi(`the focus back in ${box} after ${cosa}`, async () => Giocatore.aperta(await this.leggi()) === box)
        .catch(async (e) => {
          if (!(e instanceof Fallimento)) throw e;
          const dove = await this.pagina.evaluate(() => document.activeElement.outerHTML.slice(0, 120));
          throw new Fallimento(`after ${cosa} the focus is on ${dove}, not in ${box}`);
        });
    };
    await this.pagina.keyboard.press('F10');
    const giudicato = await this.giudicato('F10', prima.contatori);
    Giocatore.controlla(giudicato, box, Number(prima.contatori.Errati) + 1, Number(prima.contatori.Esatti), 'sbagliato', true);
    await aperto('F10', this.menuAtteso[0]);
    await this.pagina.keyboard.press('ArrowRight');
    await aperto('Right', this.menuAtteso[1]);
    await this.pagina.keyboard.press('Enter');
    await this.messaggio('-----------------------');
    await this.pagina.keyboard.press('Enter');
    await this.nessunMessaggio();
    await diNuovoNelBox('the information box opened from the menu by keyboard');
    await this.pagina.keyboard.press('Alt');
    await aperto('Alt', this.menuAtteso[0]);
    await this.pagina.keyboard.press('Escape');
    await diNuovoNelBox('Esc in the menu');

    await this.menu(this.menuAtteso[1]);
    await this.messaggio('-----------------------');
    const testo = await (await this.pagina.$('dialog.messaggio[open] .testo')).boundingBox();
    for (const [cosa, x, y] of [['the page behind the message box', 2, 2],
      ["the message box's text", testo.x + testo.width / 2, testo.y + testo.height / 2]]) {
      await this.premi(x, y);
      const fuoco = await this.pagina.evaluate(() => document.activeElement.closest('dialog') &&
        document.activeElement.tagName === 'BUTTON' ? 'a button' : document.activeElement.outerHTML.slice(0, 80));
      if (fuoco !== 'a button') throw new Fallimento(`a click on ${cosa} put the focus on ${fuoco}`);
    }
    await this.pagina.keyboard.press('Enter');
    await this.nessunMessaggio();
    await diNuovoNelBox('the information box');
    console.log('F10 and Alt opened the menu, its commands ran by keyboard, and a click beside a message box left Enter to answer it');
  }

  // In forced colours the column lines still differ from the window's face under them.
  async lineeInContrasto() {
    await this.cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
    const linee = this.finestre.FormDentroFuori1.controlli.filter((c) => c.tipo === 'linea').map((c) => c.nome);
    const forma = 'section.finestra[data-velmora-forma="FormDentroFuori1"]';
    const punti = await this.pagina.evaluate((forma, linee) => {
      const area = document.querySelector(`${forma} > .area`).getBoundingClientRect();
      const centro = (r) => [r.x + r.width / 2, r.y + r.height / 2];
      return {sfondo: [area.right - 3, area.bottom - 3], linee: linee.map((n) =>
        [n, ...centro(document.querySelector(`${forma} [data-nome="${n}"]`).getBoundingClientRect())])};
    }, forma, linee);
    const png = await this.pagina.screenshot({encoding: 'base64'});
    const colori = await this.pagina.evaluate(async (png, punti) => {
      const immagine = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const tela = new OffscreenCanvas(immagine.width, immagine.height);
      const c = tela.getContext('2d');
      c.drawImage(immagine, 0, 0);
      const colore = ([x, y]) => Array.from(c.getImageData(Math.round(x * devicePixelRatio), Math.round(y * devicePixelRatio), 1, 1).data.slice(0, 3));
      return {sfondo: colore(punti.sfondo), linee: punti.linee.map(([n, x, y]) => [n, colore([x, y])])};
    }, png, punti);
    await this.cdp.send('Emulation.setEmulatedMedia', {features: []});
    const uguali = colori.linee.filter(([, c]) => c.join() === colori.sfondo.join()).map(([n]) => n);
    if (uguali.length) throw new Fallimento(`in forced colours ${uguali.join(', ')} vanish into the face (${colori.sfondo})`);
    console.log(`in forced colours the lines read ${colori.linee.map(([n, c]) => `${n} ${c}`).join(', ')} on ${colori.sfondo}`);
  }

  // Clicks where a click on the desktop moves no focus: the window's background, a label, the
  // face, a closed box, a disabled button; fails unless the open box keeps the focus each time.
  async clicSenzaFuoco() {
    const schermo = await this.leggi();
    const box = Giocatore.aperta(schermo);
    const chiusa = Object.keys(schermo.caselle).find((n) => n !== box && schermo.caselle[n][0]);
    // 'avanti' stays disabled until the round is played.
    if (schermo.pulsanti.avanti !== false) throw new Fallimento("'avanti' is enabled as a round starts");
    const forma = 'section.finestra[data-velmora-forma="FormDentroFuori1"]';
    const etichetta = this.finestre.FormDentroFuori1.controlli.find((c) => c.tipo === 'etichetta');
    for (const [cosa, selettore] of [
      ['the background', `${forma} > .area`], ['a label', `${forma} [data-nome="${etichetta.nome}"]`],
      ['a picture', `${forma} > .area > img.immagine:not([hidden])`], ['a closed box', this.selettore(chiusa)],
      ['a disabled button', this.selettore('avanti')]]) {
      const el = await this.pagina.$(selettore);
      const r = el && await el.boundingBox();
      if (!r) throw new Fallimento(`nothing on the page is ${selettore}`);
      // The background's corner, away from every control; the others' middle.
      const [x, y] = cosa === 'the background' ? [r.x + r.width - 4, r.y + r.height - 4] :
        [r.x + r.width / 2, r.y + r.height / 2];
      await this.premi(x, y);
      const dopo = await this.leggi();
      if (Giocatore.aperta(dopo) !== box) {
        const fuoco = await this.pagina.evaluate(() => document.activeElement.outerHTML.slice(0, 120));
        throw new Fallimento(`a click on ${cosa} took the focus from ${box} to ${fuoco}`);
      }
    }
    console.log(`clicks on the background, a label, a picture, a closed box and a disabled button left the focus in ${box}`);
  }

  async nessunMessaggio() {
    await attendi('the message box to go', () => this.pagina.evaluate(() => !document.querySelector('dialog')));
  }

  async giocoUguale(prima, cosa) {
    const senzaFuoco = (s) => JSON.stringify({...s, caselle: Object.fromEntries(
      Object.entries(s.caselle).map(([n, [v, a, , t]]) => [n, [v, a, t]]))});
    const dopo = senzaFuoco(await this.leggi());
    if (dopo !== senzaFuoco(prima)) throw new Fallimento(`${cosa} changed the game: ${dopo}`);
  }

  async gioca() {
    await this.avvio();
    await this.gioco();
    const zero = {Esatti: '0', Errati: '0'};
    if (JSON.stringify((await this.leggi()).contatori) !== JSON.stringify(zero)) throw new Fallimento('the counters do not start at 0');
    const [esatti, errati] = await this.giocaGiro();
    console.log(`first round played: ${esatti} right, ${errati} wrong`);
    await this.controllaTagli();

    await this.clic(this.selettore('avanti'));
    await this.controllaInizioGiro({Esatti: ` ${esatti}`, Errati: ` ${errati}`});
    if ((await this.sentiti()).length) throw new Fallimento('a new round was announced');
    await this.clicSenzaFuoco();
    await this.menuDaTastiera();
    await this.lineeInContrasto();

    await this.sentiti();
    await this.menu(this.menuAtteso[0]);
    await attendi('both counters to read 0', async () => JSON.stringify((await this.leggi()).contatori) === JSON.stringify(zero));
    await this.annunciato('Conteggio azzerato.');
    await this.schermata('azzera-conteggio');
    // The same text again, which a reader hears again.
    await this.menu(this.menuAtteso[0]);
    await this.annunciato('Conteggio azzerato.');

    const prima = await this.leggi();
    await this.menu(this.menuAtteso[1]);
    if (await this.messaggio('-----------------------') !== 'OK') throw new Fallimento('the information box has buttons other than OK');
    await this.schermata('informazioni');
    await this.pagina.keyboard.press('Enter');
    await this.nessunMessaggio();
    await this.giocoUguale(prima, 'the information box');

    await this.menu(this.menuAtteso[2]);
    if (await this.messaggio('Vuoi uscire dal programma?') !== 'Sì|No') throw new Fallimento('the exit question is not Sì or No');
    await this.schermata('esci');
    await this.clic('dialog.messaggio button', 'No');
    await this.nessunMessaggio();
    await this.giocoUguale(prima, 'answering No');
    // The open box still takes the child's answer.
    await this.rispondi(prima, prima.figure[this.colonne[0][1]]);
    Giocatore.controlla(await this.leggi(), `${this.colonne[0][0]} 1`, 0, 1, 'giusto', false);

    await this.menu(this.menuAtteso[2]);
    await this.messaggio('Vuoi uscire dal programma?');
    await this.clic('dialog.messaggio button', 'Sì');
    const finito = await attendi('the page to say the game ended', () => this.pagina.evaluate(() =>
      !document.querySelector('section.finestra, dialog') && document.querySelector('main.finito') &&
      document.querySelector('main.finito').textContent.trim()));
    console.log(`the game ended: "${finito}"`);
    await this.schermata('finito');
    await this.finePulita();
    // Its link, which has the focus, starts the game again, as a reload does.
    await Promise.all([this.pagina.waitForNavigation(), this.pagina.keyboard.press('Enter')]);
    await this.attendiFinestra('FormAvvio');
    console.log("Enter on 'Gioca ancora' brought the start window back");
  }

  // The page after the game: its link 'Gioca ancora' has the focus, and the live regions no
  // longer hold what the game last told a screen reader.
  async finePulita() {
    const {link, annunci} = await this.pagina.evaluate(() => ({
      link: document.activeElement.matches('main.finito a') && document.activeElement.textContent,
      annunci: document.getElementById('annunci').textContent,
    }));
    if (link !== 'Gioca ancora') {
      throw new Fallimento(`after the game ended the focus is on ${await this.pagina.evaluate(conFuoco)}, ` +
        "not on 'Gioca ancora'");
    }
    if (annunci) throw new Fallimento(`after the game ended a live region still reads '${annunci}'`);
  }

  // A whole round by touch alone on a screen of `schermo.l` x `schermo.a` CSS px, answered on the
  // page's own digit keys: both windows and both message boxes inside the screen and the design's
  // layout at the page's scale, whole or in its two parts as `schermo.parti` says, the same scale
  // at every answer; then a new round's first answer typed half (its key held down) while the
  // screen turns, and a real keyboard's key, still judged.
  async giocaATocco(schermo) {
    const {nome, l: larghezza, a: altezza} = schermo;
    this.tocco = true;
    await this.schermoTouch(larghezza, altezza);
    await this.attendiFinestra('FormAvvio');
    await this.dentroLoSchermo(`${nome}: the start window`);
    await this.controllaDisposizione('FormAvvio');
    await this.clic(this.selettore('Avvio', 'FormAvvio'));
    await this.gioco(schermo.parti);
    await this.dentroLoSchermo(`${nome}: the game window`, ['#tastierino']);
    await this.schermata(`tocco-${nome.replace(/ /g, '-')}`);
    const scala = await this.scala();
    const misure = await this.controllaTastierino(nome, schermo.pieno ? TASTO_PIENO : TASTO_MINIMO);
    if (schermo.telefono) await this.controllaMinimiTelefono(nome);
    await this.toccaPrato();
    this.scaleRisposte = [];
    await this.giocaGiro();
    if (new Set(this.scaleRisposte).size !== 1) {
      throw new Fallimento(`${nome}: the page's scale changed during the round: ${[...new Set(this.scaleRisposte)].join(', ')}`);
    }
    await this.controllaMenuATocco(nome);
    for (const [comando, testo, risposta] of [[1, '-----------------------', 'OK'], [2, 'Vuoi uscire dal programma?', 'No']]) {
      await this.menu(this.menuAtteso[comando]);
      await this.messaggio(testo);
      await this.dentroLoSchermo(`${nome}: the box '${testo}'`);
      await this.controllaMessaggioATocco(`${nome}: the box '${testo}'`);
      await this.clic('dialog.messaggio button', risposta);
      await this.nessunMessaggio();
    }
    await this.clic(this.selettore('avanti'));
    await attendi('a new round', async () => Giocatore.aperta(await this.leggi()) === `${this.colonne[0][0]} 1`);
    if (nome === 'phone upright') {
      await this.tastieraSenzaCodici();
      await this.tastieraCheCompone();
      await this.muovi();
      await this.tastieraSulloSchermo(larghezza, altezza);
    }
    await this.ruota(nome, larghezza, altezza);
    await this.tastoVeroSulTocco(nome);
    console.log(`${nome} (${larghezza} x ${altezza}): a round by touch at scale ${scala.toFixed(3)}, ` +
      `digit keys ${misure.lato.toFixed(1)} px, the smallest enabled box or button ${misure.bersaglio.toFixed(1)} px across, ` +
      `the smallest text ${misure.testo.toFixed(1)} px`);
  }

  // The page's digit keys while a box is open: ten buttons named by their digits, in one group a
  // screen reader names TASTIERINO, inside the screen, clear of the game window, at least `lato`
  // px square, usable; the open box asks for no on-screen keyboard. Returns the keys' side, the
  // window's smallest enabled box or button and its smallest text, in CSS px.
  async controllaTastierino(nome, lato) {
    const m = await this.pagina.evaluate(() => {
      const gruppo = document.getElementById('tastierino');
      const finestra = document.querySelector('section.finestra:not(.nascosta)').getBoundingClientRect();
      const tasti = [...gruppo.querySelectorAll('button')];
      const sopra = (r) => r.left < finestra.right && r.right > finestra.left && r.top < finestra.bottom && r.bottom > finestra.top;
      const scala = Number(getComputedStyle(document.documentElement).getPropertyValue('--scala'));
      const testi = [...document.querySelectorAll('section.finestra:not(.nascosta) *')].filter((e) =>
        e.checkVisibility() && [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()));
      return {
        visibile: gruppo.checkVisibility(), cifre: tasti.map((t) => t.textContent).join(''),
        lati: tasti.map((t) => { const r = t.getBoundingClientRect(); return Math.min(r.width, r.height); }),
        sopra: tasti.filter((t) => sopra(t.getBoundingClientRect())).map((t) => t.textContent),
        spenti: tasti.filter((t) => t.getAttribute('aria-disabled') === 'true').length,
        tastiera: document.activeElement.getAttribute('inputmode'),
        bersaglio: Math.min(...[...document.querySelectorAll('section.finestra button:enabled, section.finestra input:enabled')]
          .map((e) => { const r = e.getBoundingClientRect(); return Math.min(r.width, r.height); })),
        testo: Math.min(...testi.map((e) => parseFloat(getComputedStyle(e).fontSize) * scala)),
      };
    });
    const sbagli = [];
    if (!m.visibile) sbagli.push('they are not shown');
    if (m.cifre !== '0123456789') sbagli.push(`they read '${m.cifre}'`);
    if (Math.min(...m.lati) < lato - SCARTO) sbagli.push(`the smallest is ${Math.min(...m.lati).toFixed(1)} px, not ${lato}`);
    if (m.sopra.length) sbagli.push(`${m.sopra.join(', ')} lie over the game window`);
    if (m.spenti) sbagli.push(`${m.spenti} are disabled with a box open`);
    if (m.tastiera !== 'none') sbagli.push(`the open box asks for the on-screen keyboard (inputmode ${m.tastiera})`);
    const albero = await this.alberoAccessibile();
    const [gruppo] = await this.elementiDom('#tastierino');
    const letto = Giocatore.letto(albero, albero.perDom.get(gruppo.id));
    const tasti = await this.elementiDom('#tastierino button');
    const letti = tasti.map((t) => Giocatore.letto(albero, albero.perDom.get(t.id)));
    if (letto.ruolo !== 'group' || letto.nome !== TASTIERINO) sbagli.push(`their group reads '${letto.nome}' (${letto.ruolo})`);
    if (letti.some((t, i) => t.ruolo !== 'button' || t.nome !== String(i))) {
      sbagli.push(`a screen reader reads them ${JSON.stringify(letti)}`);
    }
    if (sbagli.length) throw new Fallimento(`${nome}: the digit keys: ${sbagli.join('; ')}`);
    return {lato: Math.min(...m.lati), bersaglio: m.bersaglio, testo: m.testo};
  }

  // Fails unless the page's digit keys are all disabled (`spenti`) or all usable, `cosa`.
  async tastiSpenti(spenti, cosa) {
    const stati = await this.pagina.$$eval('#tastierino button', (t) => t.map((e) => e.getAttribute('aria-disabled')));
    if (stati.some((s) => s !== String(spenti))) {
      throw new Fallimento(`${cosa} the digit keys read aria-disabled ${JSON.stringify(stati)}, not ${spenti}`);
    }
  }

  // On a phone upright: the meadow at MINIMI_TELEFONO.prato of its design width at least, the
  // move buttons and 'avanti' MINIMI_TELEFONO.pulsante px square at least.
  async controllaMinimiTelefono(nome) {
    const prato = this.finestre.FormDentroFuori1.controlli.find((c) => c.tipo === 'riquadro');
    const misure = await this.pagina.evaluate((selettori) => selettori.map((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return [r.width, r.height];
    }), [this.selettore('recinto'), ...PULSANTI.map((p) => this.selettore(p))]);
    const [larghezzaPrato] = misure[0];
    const sbagli = [];
    if (larghezzaPrato < MINIMI_TELEFONO.prato * prato.width / TWIPS) {
      sbagli.push(`the meadow is ${larghezzaPrato.toFixed(1)} px wide, ${(larghezzaPrato * TWIPS / prato.width).toFixed(3)} of its design`);
    }
    PULSANTI.forEach((p, i) => {
      const [w, h] = misure[i + 1];
      if (Math.min(w, h) < MINIMI_TELEFONO.pulsante) sbagli.push(`'${p}' is ${w.toFixed(1)} x ${h.toFixed(1)} px`);
    });
    if (sbagli.length) throw new Fallimento(`${nome}: ${sbagli.join('; ')}`);
    console.log(`${nome}: the meadow ${(larghezzaPrato * TWIPS / prato.width).toFixed(3)} of its design, the buttons ` +
      misure.slice(1).map(([w, h]) => `${w.toFixed(1)} x ${h.toFixed(1)}`).join(', ') + ' px');
  }

  // A child counts by touching: taps on the meadow's grass and on a lamb leave the focus in the
  // open box, and the digit keys usable.
  async toccaPrato() {
    const box = Giocatore.aperta(await this.leggi());
    for (const [cosa, selettore] of [['the meadow', this.selettore('recinto')],
      ['a lamb', `${this.selettore('recinto')} img:not([hidden])`]]) {
      const r = await (await this.pagina.$(selettore)).boundingBox();
      // The grass in the meadow's top-left corner, clear of every lamb; the lamb's middle.
      const [x, y] = cosa === 'the meadow' ? [r.x + 6, r.y + 6] : [r.x + r.width / 2, r.y + r.height / 2];
      await this.premi(x, y);
      if (Giocatore.aperta(await this.leggi()) !== box) {
        const fuoco = await this.pagina.evaluate(() => document.activeElement.outerHTML.slice(0, 120));
        throw new Fallimento(`a tap on ${cosa} took the focus from ${box} to ${fuoco}`);
      }
      await this.tastiSpenti(false, `after a tap on ${cosa}`);
    }
  }

  // By touch the menu commands are MINIMI_TOCCO.menu px high at least.
  async controllaMenuATocco(nome) {
    const alte = await this.pagina.$$eval('section.finestra [role="menuitem"]',
      (v) => v.map((e) => [e.textContent.trim(), e.getBoundingClientRect().height]));
    const basse = alte.filter(([, h]) => h < MINIMI_TOCCO.menu - SCARTO);
    if (basse.length) throw new Fallimento(`${nome}: menu commands ${JSON.stringify(basse)} are lower than ${MINIMI_TOCCO.menu} px`);
  }

  // By touch the open message box's buttons are MINIMI_TOCCO.pulsante px square and
  // MINIMI_TOCCO.spazio px apart at least, its text MINIMI_TOCCO.testo px.
  async controllaMessaggioATocco(cosa) {
    const m = await this.pagina.evaluate(() => {
      const d = document.querySelector('dialog.messaggio[open]');
      const scala = d.getBoundingClientRect().width / d.offsetWidth;
      const pulsanti = [...d.querySelectorAll('button')].map((b) => b.getBoundingClientRect());
      return {testo: parseFloat(getComputedStyle(d.querySelector('.testo')).fontSize) * scala,
        pulsanti: pulsanti.map((r) => [r.width, r.height]),
        spazi: pulsanti.slice(1).map((r, i) => r.left - pulsanti[i].right)};
    });
    const sbagli = [];
    if (m.testo < MINIMI_TOCCO.testo - 0.05) sbagli.push(`its text is ${m.testo.toFixed(1)} px`);
    if (m.pulsanti.some(([w, h]) => Math.min(w, h) < MINIMI_TOCCO.pulsante - SCARTO)) sbagli.push(`its buttons are ${JSON.stringify(m.pulsanti)}`);
    if (m.spazi.some((d) => d < MINIMI_TOCCO.spazio - SCARTO)) sbagli.push(`its buttons are ${m.spazi} px apart`);
    if (sbagli.length) throw new Fallimento(`${cosa}: ${sbagli.join('; ')}`);
  }

  // Makes the screen a touch screen of `larghezza` x `altezza` CSS px, and waits until the page has
  // fitted itself to it.
  async schermoTouch(larghezza, altezza) {
    await this.pagina.setViewport({width: larghezza, height: altezza, isMobile: true, hasTouch: true});
    await attendi(`the page to take the screen of ${larghezza} x ${altezza}`, () => this.pagina.evaluate((l, a) =>
      innerWidth === l && innerHeight === a, larghezza, altezza));
    await this.dopoUnFotogramma();
  }

  // Returns once the page has drawn a frame, and with it fitted itself to what it shows.
  async dopoUnFotogramma() {
    await this.pagina.evaluate(() => new Promise((fatto) => requestAnimationFrame(() => setTimeout(fatto))));
  }

  // Holds a wrong digit down in the open box, turns the screen, and fails unless the box still
  // has the focus and the digit, the window fits, and the key's release is judged once. By touch
  // the digit is the page's own key, held by a finger.
  async ruota(nome, larghezza, altezza) {
    const schermo = await this.leggi();
    const box = Giocatore.aperta(schermo);
    const figura = this.figuraDi(box);
    const cifra = String((schermo.figure[figura] + 1) % 10);
    let dito = null;
    if (this.tocco) {
      dito = await this.tastoGiu(box, cifra);
    } else {
      await this.pagina.keyboard.down(cifra);
    }
    await this.schermoTouch(altezza, larghezza);
    await this.dentroLoSchermo(`${nome} turned: the game window`, this.tocco ? ['#tastierino'] : []);
    const girato = await this.leggi();
    if (Giocatore.aperta(girato) !== box || girato.caselle[box][3] !== cifra ||
        JSON.stringify(girato.contatori) !== JSON.stringify(schermo.contatori)) {
      throw new Fallimento(`turning the screen left ${JSON.stringify(girato.caselle[box])} in ${box} ` +
        `(focused ${Giocatore.aperta(girato)}), counters ${JSON.stringify(girato.contatori)}`);
    }
    await this.controllaDisposizione('FormDentroFuori1', this.tavolozza, null);
    if (dito) await dito.end();
    else await this.pagina.keyboard.up(cifra);
    const errati = Number(schermo.contatori.Errati) + 1;
    const dopo = await this.giudicato(`'${cifra}' in ${box}`, schermo.contatori);
    Giocatore.controlla(dopo, box, errati, Number(schermo.contatori.Esatti), 'sbagliato', true);
  }

  // A real keyboard on a touch screen (a tablet's cover): its key is judged as any key, the digit
  // keys go and the box takes the typing from the keyboard; the next tap brings them back.
  async tastoVeroSulTocco(nome) {
    const schermo = await this.leggi();
    const box = Giocatore.aperta(schermo);
    const giusto = schermo.figure[this.figuraDi(box)];
    await this.pagina.keyboard.press(String(giusto));
    const dopo = await this.giudicato(`a real key '${giusto}' in ${box} on a touch screen`, schermo.contatori);
    Giocatore.controlla(dopo, box, Number(schermo.contatori.Errati), Number(schermo.contatori.Esatti) + 1, 'giusto', false);
    const via = await this.pagina.evaluate(() => !document.getElementById('tastierino').checkVisibility() &&
      [...document.querySelectorAll('#velmora .casella')].every((b) => b.getAttribute('inputmode') === 'numeric'));
    if (!via) throw new Fallimento(`${nome}: after a real key the digit keys are still there, or the boxes ask for no keyboard`);
    await this.premi(2, 2);
    await attendi(`${nome}: a tap to bring the digit keys back`,
      () => this.pagina.evaluate(() => document.getElementById('tastierino').checkVisibility()));
  }

  // An on-screen keyboard covers the lower part of the screen while a box is open: the window
  // fits what is left, the open box and the meadow with it.
  async tastieraSulloSchermo(larghezza, altezza) {
    const box = Giocatore.aperta(await this.leggi());
    const tastiera = Math.round(altezza * TASTIERA);
    await this.schermoTouch(larghezza, altezza - tastiera);
    await this.dentroLoSchermo('with the on-screen keyboard open, the game window',
      [this.selettore(box), this.selettore('recinto')]);
    if (Giocatore.aperta(await this.leggi()) !== box) throw new Fallimento(`the on-screen keyboard took the focus from ${box}`);
    await this.schermoTouch(larghezza, altezza);
    console.log(`with a keyboard over ${tastiera} px of the screen, ${box} and the meadow stayed in view`);
  }

  // The keys of on-screen keyboards that name no key: a wrong digit as key code 229 around its
  // text, then a right one as text alone; each judged once, as a key's release is.
  async tastieraSenzaCodici() {
    const schermo = await this.leggi();
    const box = Giocatore.aperta(schermo);
    const figura = this.figuraDi(box);
    const giusto = schermo.figure[figura];
    const [esatti, errati] = [Number(schermo.contatori.Esatti), Number(schermo.contatori.Errati)];
    const tasto = {windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229, key: 'Unidentified'};
    await this.cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...tasto});
    await this.cdp.send('Input.insertText', {text: String((giusto + 1) % 10)});
    await this.cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...tasto});
    const sbagliato = await this.giudicato('the key with code 229', schermo.contatori);
    Giocatore.controlla(sbagliato, box, errati + 1, esatti, 'sbagliato', true);
    await this.pagina.keyboard.sendCharacter(String(giusto));
    Giocatore.controlla(await this.giudicato('the text alone', sbagliato.contatori), box,
      errati + 1, esatti + 1, 'giusto', false);
    console.log(`${box}: a digit with key code 229 and a digit as text alone, each judged once`);
  }

  // A keyboard that composes words (predictions on): each key comes as key code 229 with the
  // word so far ("3", then "32") as the composition, and the word is committed at the end. Each
  // digit is judged once, as it is typed, and the commit judges nothing; a new word's first
  // digit is judged again.
  async tastieraCheCompone() {
    const schermo = await this.leggi();
    const box = Giocatore.aperta(schermo);
    const giusto = schermo.figure[this.figuraDi(box)];
    let [esatti, errati] = [Number(schermo.contatori.Esatti), Number(schermo.contatori.Errati)];
    let contatori = schermo.contatori;
    const tasto = {windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229, key: 'Unidentified'};
    const componi = async (parola) => {
      await this.cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...tasto});
      await this.cdp.send('Input.imeSetComposition', {text: parola, selectionStart: parola.length, selectionEnd: parola.length});
      await this.cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...tasto});
    };
    let parola = '';
    for (const cifra of [(giusto + 1) % 10, (giusto + 2) % 10]) {
      parola += cifra;
      await componi(parola);
      const dopo = await this.giudicato(`the composed word '${parola}'`, contatori);
      errati += 1;
      Giocatore.controlla(dopo, box, errati, esatti, 'sbagliato', true);
      if (dopo.caselle[box][3] !== String(cifra)) throw new Fallimento(`the composed word '${parola}' left ${box} reading '${dopo.caselle[box][3]}'`);
      contatori = dopo.contatori;
    }
    await this.cdp.send('Input.insertText', {text: parola});
    // The commit's events have all been handled once a frame has been drawn after it.
    await this.dopoUnFotogramma();
    const fermo = await this.leggi();
    if (JSON.stringify(fermo.contatori) !== JSON.stringify(contatori) || fermo.caselle[box][3] !== parola.slice(-1)) {
      throw new Fallimento(`committing the composed word '${parola}' judged it again: counters ` +
        `${JSON.stringify(fermo.contatori)}, ${box} reading '${fermo.caselle[box][3]}'`);
    }
    await componi(String(giusto));
    Giocatore.controlla(await this.giudicato(`a new word '${giusto}'`, contatori), box, errati, esatti + 1, 'giusto', false);
    console.log(`${box}: a composing keyboard's two digits judged once each, its commit not at all, a new word's digit again`);
  }

  // From the start window to the game's first open box; the screen then.
  async primoBox() {
    await this.attendiFinestra('FormAvvio');
    await this.clic(this.selettore('Avvio', 'FormAvvio'));
    await this.attendiFinestra('FormDentroFuori1');
    return attendi('the first box to take the typing',
      async () => { const s = await this.leggi(); return Giocatore.aperta(s) ? s : null; });
  }

  // From the start window to the game's first answer, a wrong one, and the cue it plays: one of
  // `files`, or the default sound for none.
  async primaSbagliata(files, cosa) {
    const schermo = await this.primoBox();
    const prima = (await this.suoni()).suoni.length;
    await this.rispondi(schermo, (schermo.figure[this.colonne[0][1]] + 1) % 10);
    await this.controllaSuono(prima, files, cosa);
  }

  // With no sound device: the game plays silent, a right and a wrong answer judged, no error.
  async giocaSenzaSuono() {
    let schermo = await this.primoBox();
    const dentro = schermo.figure[this.colonne[0][1]];
    schermo = await this.rispondi(schermo, (dentro + 1) % 10);
    await this.rispondi(schermo, dentro);
    const {contesti, suoni} = await this.suoni();
    if (!contesti.length) throw new Fallimento('the page never tried to make its AudioContext');
    if (suoni.length) throw new Fallimento(`with no sound device ${suoni.length} cues started`);
    console.log('with no sound device a wrong and a right answer were judged in silence');
  }

  // The first wrong answer again, the server answering 404 for its cue: the default sound.
  async giocaSenzaCue() {
    await this.primaSbagliata([], `a wrong answer with suoni/${this.cueSbagliato} missing`);
    console.log(`with suoni/${this.cueSbagliato} missing a wrong answer played the default sound`);
  }

  // A second visit with the network gone: the offline copy the first visit made plays the game,
  // its cues too.
  async giocaSenzaRete(servitore) {
    await this.attendiFinestra('FormAvvio');
    await attendi('the offline copy to be made', () => this.pagina.evaluate(async () => {
      const registrazione = await navigator.serviceWorker.getRegistration();
      return Boolean(registrazione && registrazione.active);
    }));
    await this.pagina.setOfflineMode(true);
    const prima = new Map(servitore.richieste);
    await this.pagina.reload();
    await this.primaSbagliata([this.cueSbagliato], 'a wrong answer offline');
    // Not counted: the browser's own check for a newer sw.js, which it makes after a navigation,
    // from outside the page (so the page's offline mode does not stop it) and which fails
    // harmlessly with no network; when it comes depends on how busy the machine is.
    const nuove = [...servitore.richieste].filter(([percorso, n]) =>
      percorso !== '/sw.js' && n !== (prima.get(percorso) || 0));
    if (nuove.length) {
      throw new Fallimento(`offline, the server still got ${nuove.map(([p, n]) => `${p} (${n - (prima.get(p) || 0)})`).join(', ')}`);
    }
    console.log('offline, the copy the first visit made played a wrong answer and its cue');
  }

  // Over a slow link the page arrives in pieces: the start window is fitted to the screen in the
  // first frame that shows it, where a child sees it and presses, not once the rest has come.
  async adattataDalPrimoFotogramma() {
    const primo = await attendi('the first frame with the start window',
      () => this.pagina.evaluate(() => window.__velmoraPrimo));
    await this.attendiFinestra('FormAvvio');
    const posto = await this.pagina.$eval(this.selettore('Avvio', 'FormAvvio'),
      (b) => b.getBoundingClientRect().toJSON());
    const spostato = ['x', 'y', 'width', 'height'].some((k) => Math.abs(primo.posto[k] - posto[k]) > 1);
    if (spostato) {
      throw new Fallimento(`over a slow link the start window's button was first drawn at ` +
        `${JSON.stringify(primo.posto)}, then moved to ${JSON.stringify(posto)}`);
    }
    // Enter and Space reach it from then on.
    if (!primo.fuoco) throw new Fallimento("over a slow link the start window's button was first drawn without the focus");
    console.log(`over a slow link the start window was fitted, its button focused, from its first ` +
      `frame (the page then ${primo.caricamento})`);
  }

  // The program held back by the server, its release in `rilascia`: the page shows the start
  // window as designed, names and all, in one of the palette's colours, its button focused. A press on its button by
  // `pressione` (one of PRESSIONI_PRESTO) is kept, shown busy, and opens the game window once the
  // program has arrived; or, held down as the program takes over, opens it as it is let go. Either
  // way the first box has the focus, and the press let sound start: the first answer's cue plays.
  async primaDelModulo(rilascia, pressione) {
    await this.attendiFinestra('FormAvvio', '[data-anteprima]');
    await this.schermata('avvio-prima-del-programma');
    await this.controllaDisposizione('FormAvvio');
    await this.controllaNomi('FormAvvio');
    const avvio = this.selettore('Avvio', 'FormAvvio');
    if (!(await this.pagina.$eval(avvio, (b) => document.activeElement === b))) {
      throw new Fallimento(`before the program ran the focus was on ${await this.pagina.evaluate(conFuoco)}, ` +
        "not the start window's button");
    }
    const tenuto = pressione.endsWith('held down');
    const r = await (await this.pagina.$(avvio)).boundingBox();
    const [x, y] = [r.x + r.width / 2, r.y + r.height / 2];
    if (pressione === 'a mouse held down') {
      await this.pagina.mouse.move(x, y);
      await this.pagina.mouse.down();
    } else if (pressione === 'a finger held down') {
      await this.pagina.touchscreen.touchStart(x, y);
    } else {
      if (pressione === 'Enter') await this.pagina.keyboard.press('Enter');
      else await this.premi(x, y);
      await attendi(`the start window's button, pressed early by ${pressione}, to show it is busy`,
        () => this.pagina.$eval(avvio, (b) => b.getAttribute('aria-busy') === 'true'));
      // A click beside the button afterwards takes nothing back.
      const etichetta = this.finestre.FormAvvio.controlli.find((c) => c.tipo === 'etichetta');
      await this.clic(`section.finestra[data-velmora-forma="FormAvvio"] [data-nome="${etichetta.nome}"]`);
    }
    const aperte = await this.finestreAperte();
    if (aperte.join() !== 'FormAvvio') throw new Fallimento(`before the program ran the page showed ${aperte.join(', ')}`);
    rilascia();
    if (tenuto) {
      await attendi("the program's start window to take the place of the page's",
        () => this.pagina.evaluate(() => !document.querySelector('[data-anteprima]')));
      if (pressione === 'a mouse held down') await this.pagina.mouse.up();
      else await this.pagina.touchscreen.touchEnd();
    }
    await this.attendiFinestra('FormDentroFuori1');
    await attendi('the start window to close',
      async () => (await this.finestreAperte()).join() === 'FormDentroFuori1');
    // A move of the mouse reaches the page after all the press's own events, a tap's mouse events
    // too, and is no gesture that could start sound.
    await this.pagina.mouse.move(1, 1);
    const primo = `${this.colonne[0][0]} 1`;
    await attendi(`the focus in ${primo} after ${pressione} before the program`,
      async () => Giocatore.aperta(await this.leggi()) === primo).catch(async (e) => {
      if (!(e instanceof Fallimento)) throw e;
      throw new Fallimento(`after ${pressione} before the program the game opened with the focus on ` +
        `${await this.pagina.evaluate(conFuoco)}, not in ${primo}`);
    });
    await this.suonoDopoPressione(pressione);
    // The press is over: later presses and keys reach the game alone.
    const prima = await this.leggi();
    await this.premi(1, 1);
    await this.pagina.keyboard.press('Shift');
    await this.giocoUguale(prima, 'a click on the page and Shift after the game opened');
    const dopo = await this.finestreAperte();
    if (dopo.join() !== 'FormDentroFuori1') throw new Fallimento(`after the game opened the page shows ${dopo.join(', ')}`);
    await this.controllaDisposizione('FormDentroFuori1');
    console.log(`the start window was on the page before the program, its button focused, and ` +
      `${pressione} on it ${tenuto ? 'as the program took over opened the game as it was let go' :
      'then opened the game once the program was there'}, the first box focused and the first cue heard`);
  }

  // The first answer, a wrong one, after the early `pressione` alone: its cue starts, on an audio
  // context already running, which the page made or resumed in that press. Backspace then
  // empties the box again.
  async suonoDopoPressione(pressione) {
    const schermo = await this.leggi();
    const box = Giocatore.aperta(schermo);
    const prima = await this.suoni();
    await this.rispondi(schermo, (schermo.figure[this.colonne[0][1]] + 1) % 10);
    const cosa = `the first answer after ${pressione} before the program`;
    await this.controllaSuono(prima.suoni.length, [this.cueSbagliato], cosa).catch(async (e) => {
      if (!(e instanceof Fallimento)) throw e;
      throw new Fallimento(`${e.message}; the page's AudioContext calls: ${JSON.stringify((await this.suoni()).contesti)}`);
    });
    const {suoni, contesti} = await this.suoni();
    const suono = suoni[suoni.length - 1];
    if (suono.contesto !== 'running') throw new Fallimento(`${cosa} started its cue on a ${suono.contesto} AudioContext`);
    if (contesti.length > prima.contesti.length) {
      throw new Fallimento(`${cosa} was the gesture that made or resumed the AudioContext: ` +
        JSON.stringify(contesti.slice(prima.contesti.length)));
    }
    await this.pagina.keyboard.press('Backspace');
    await attendi('Backspace to empty the box', async () => (await this.leggi()).caselle[box][3] === '');
  }

  // velmora.wasm not served: the page says in Italian that the game did not load and offers to
  // try again, laid out for the screen, here and on a phone; a tap on the phone tries again, which
  // starts the game once the file is there.
  async senzaModulo(servitore, modulo) {
    const detto = await this.nonCaricato('the desktop');
    if (!detto.startsWith('Non è stato possibile caricare il gioco.')) throw new Fallimento(`with ${modulo} missing the page says "${detto}"`);
    await this.schermata('non-caricato');
    // The page loads again for the phone's touch screen, and again says so.
    this.tocco = true;
    await this.pagina.setViewport(TELEFONO);
    await this.nonCaricato('a phone');
    await this.schermata('non-caricato-telefono');
    servitore.negati.delete(modulo);
    await Promise.all([this.pagina.waitForNavigation(), this.clic('main.finito button', 'Riprova')]);
    await this.primoBox();
    console.log(`with ${modulo} missing the page said "${detto}", and 'Riprova' started the game once it was there`);
  }

  // The start window keeps its colour as the program takes over: the page drew it from its first
  // frame in the colour the program's own start window shows, one of the palette's.
  async coloreAvvioTenuto() {
    const colori = await attendi("the program's own start window", () => this.pagina.evaluate(() => {
      const c = window.__velmoraColoriAvvio;
      return c.pagina && c.programma && c;
    }));
    if (colori.pagina !== colori.programma || !this.tavolozza.includes(colori.pagina)) {
      throw new Fallimento(`the page drew its start window ${colori.pagina} in its first frame, the ` +
        `program its own ${colori.programma}; the palette is ${this.tavolozza.join(', ')}`);
    }
    return colori.pagina;
  }

  // The page saying the game did not load, on `schermo`: its text and 'Riprova' at least
  // TESTO_MINIMO px as shown, 'Riprova' at least BERSAGLIO_MINIMO px high, all inside the screen.
  // Returns its text.
  async nonCaricato(schermo) {
    const detto = await attendi('the page to say the game did not load', () => this.pagina.evaluate(() => {
      const avviso = document.querySelector('main.finito[role="alert"]');
      return avviso && avviso.querySelector('p').textContent.trim();
    }));
    // The page fits what it shows to the screen as the frame after it is drawn.
    await this.dopoUnFotogramma();
    const misure = await this.pagina.evaluate(() => [...document.querySelectorAll('main.finito p, main.finito button')]
      .map((e) => {
        const r = e.getBoundingClientRect();
        // As shown: the page may scale what it holds.
        return {nome: e.tagName === 'P' ? 'its text' : `'${e.textContent}'`, alto: r.height,
          testo: parseFloat(getComputedStyle(e).fontSize) * r.width / e.offsetWidth};
      }));
    const sbagli = misure.filter((m) => m.testo < TESTO_MINIMO).map((m) => `${m.nome} in ${m.testo.toFixed(1)} px letters`)
      .concat(misure.filter((m) => m.nome !== 'its text' && m.alto < BERSAGLIO_MINIMO)
        .map((m) => `${m.nome} ${m.alto.toFixed(1)} px high`));
    if (misure.length !== 2 || sbagli.length) {
      throw new Fallimento(`on ${schermo} the page saying the game did not load is too small to read or press: ` +
        `${sbagli.join(', ') || `${misure.length} parts, not a text and a button`}`);
    }
    await this.dentroLoSchermo(`on ${schermo} the page saying the game did not load`,
      ['main.finito', 'main.finito p', 'main.finito button']);
    console.log(`on ${schermo} the page saying the game did not load shows its text at ` +
      `${misure[0].testo.toFixed(1)} px and ${misure[1].nome} ${misure[1].alto.toFixed(1)} px high`);
    return detto;
  }

  controllaErrori(cosa) {
    if (this.errori.length) throw new Fallimento(`${cosa}: ${this.errori.join('; ')}`);
  }

  async rapporto(errore) {
    console.log(`FAILED: ${errore instanceof Fallimento ? errore.message : errore.stack}`);
    if (this.errori.length) console.log(this.errori.join('\n'));
    if (!this.pagina) return;
    try {
      await this.schermata('fallimento');
      fs.writeFileSync(path.join(this.opz.schermate, 'fallimento.html'), await this.pagina.content());
      console.log(`screenshot and DOM in ${this.opz.schermate}`);
    } catch (e) {
      console.log(`no screenshot: ${e.message}`);
    }
  }
}

async function main() {
  const opz = opzioni();
  opz.sito = path.resolve(opz.sito);
  fs.mkdirSync(opz.schermate, {recursive: true});
  const disegno = JSON.parse(fs.readFileSync(opz.disegno, 'utf8'));
  const nomi = JSON.parse(fs.readFileSync(opz.nomi, 'utf8'));
  const servitore = await avviaServitore(opz.sito);
  const browser = await avviaChromium();
  let giocatore = new Giocatore(opz, disegno, nomi);
  let stato = 0;
  // The start window's colour in each load where the program took over.
  const colori = [];
  try {
    await giocatore.apri(browser, servitore.indirizzo);
    await giocatore.controllaInstallabile();
    colori.push(await giocatore.coloreAvvioTenuto());
    await giocatore.gioca();
    colori.push(await giocatore.coloreAvvioTenuto());
    giocatore.controllaErrori('the whole game');
    await giocatore.pagina.close();

    const cue = `/suoni/${disegno.suonoSbagliato}`;
    servitore.negati.add(cue);
    giocatore = new Giocatore(opz, disegno, nomi);
    // Chromium reports the missing file itself; nothing else may go wrong.
    giocatore.permessi.push(cue);
    await giocatore.apri(await browser.createBrowserContext(), servitore.indirizzo);
    await giocatore.giocaSenzaCue();
    if (!servitore.richieste.get(cue)) throw new Fallimento(`the page never asked for ${cue}`);
    giocatore.controllaErrori(`with ${cue} missing`);
    servitore.negati.delete(cue);

    giocatore = new Giocatore(opz, disegno, nomi);
    giocatore.prima.push(senzaSchedaAudio);
    await giocatore.apri(await browser.createBrowserContext(), servitore.indirizzo);
    await giocatore.giocaSenzaSuono();
    giocatore.controllaErrori('with no sound device');

    giocatore = new Giocatore(opz, disegno, nomi);
    // Offline, Chromium reports each failed fetch the offline copy does not answer: none may fail.
    await giocatore.apri(await browser.createBrowserContext(), servitore.indirizzo);
    await giocatore.giocaSenzaRete(servitore);
    giocatore.controllaErrori('offline');

    // The browser reports the failed fetch and the program's abort; the page must say so.
    giocatore = new Giocatore(opz, disegno, nomi);
    servitore.negati.add('/velmora.wasm');
    await giocatore.apri(await browser.createBrowserContext(), servitore.indirizzo);
    await giocatore.senzaModulo(servitore, '/velmora.wasm');

    for (const [pressione, tocco] of PRESSIONI_PRESTO) {
      giocatore = new Giocatore(opz, disegno, nomi);
      giocatore.tocco = tocco;
      if (tocco) giocatore.vista = TABLET;
      const rilascia = servitore.trattieni('/velmora.wasm');
      await giocatore.apri(await browser.createBrowserContext(), servitore.indirizzo, 'domcontentloaded');
      await giocatore.primaDelModulo(rilascia, pressione);
      colori.push(await giocatore.coloreAvvioTenuto());
      giocatore.controllaErrori(`with the program held back, ${pressione}`);
      // Its sound running on would slow the pages after it.
      await giocatore.pagina.close();
    }

    const lento = await avviaServitore(opz.sito, {lento: {latenza: 400, byteAlSecondo: 50000}});
    try {
      giocatore = new Giocatore(opz, disegno, nomi);
      giocatore.prima.push(primoFotogramma);
      await giocatore.apri(await browser.createBrowserContext(), lento.indirizzo, 'domcontentloaded');
      await giocatore.adattataDalPrimoFotogramma();
      colori.push(await giocatore.coloreAvvioTenuto());
      giocatore.controllaErrori('over a slow link');
    } finally {
      await lento.chiudi();
    }

    giocatore = new Giocatore(opz, disegno, nomi);
    giocatore.prima.push(inSecondoPiano);
    await giocatore.apri(await browser.createBrowserContext(), servitore.indirizzo);
    await giocatore.attendiFinestra('FormAvvio');
    giocatore.controllaErrori('in the background');
    console.log('a page opened in the background, drawing no frame, started the program');

    for (const schermo of SCHERMI_TOCCO) {
      giocatore = new Giocatore(opz, disegno, nomi);
      await giocatore.apri(await browser.createBrowserContext(), servitore.indirizzo);
      await giocatore.giocaATocco(schermo);
      colori.push(await giocatore.coloreAvvioTenuto());
      giocatore.controllaErrori(schermo.nome);
      await giocatore.pagina.close();
    }
    console.log(`the start window kept the colour the page drew it in as the program took over, ` +
      `in ${colori.length} loads: ${colori.join('; ')}`);
    console.log('passed');
  } catch (errore) {
    await giocatore.rapporto(errore);
    stato = 1;
  } finally {
    await browser.close();
    await servitore.chiudi();
  }
  return stato;
}

main().then((stato) => { process.exitCode = stato; });
