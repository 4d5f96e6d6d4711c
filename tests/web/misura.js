'use strict';
// Measures the web build in Debian's headless Chromium (tools/bench_web.sh prints the figures):
//  - navigation to the start window's first frame, alternated with a plain page showing the
//    start window's two texts in the same fonts and places, each in a fresh browser context:
//    the time from navigation start to the first animation frame after the start window's
//    button is in the DOM (and first-contentful-paint beside it);
//  - a first visit over a slow link (see servitore.js), `lente` times, alternated with the
//    release in `sito-prima` if given: navigation start to the first frame with the start window,
//    and to the first frame after the game's first box has the focus, Avvio clicked as soon as it
//    shows; and when the service worker's offline copy starts fetching;
//  - key release to the judged frame: a wrong digit typed into the open box and Backspace, again
//    and again; for each release the time from the key-up event to the end of the first frame
//    after the wrong answers' counter changed, and the program's part of it: its key-up handler,
//    from the event's delivery to the page to the judged answer in the page; and the same way on
//    a page of one box whose handler only counts, the browser's own floor;
//  - a first visit on a phone, alternated with the plain page, each in a fresh browser context:
//    Chromium's CPU slowed down four times and a slow 4G link, as Lighthouse's mobile run sets
//    them, on a phone's screen; the browser's first-contentful-paint, and the Speed Index from
//    the screenshots of a trace (speedline, as Lighthouse computes it: each frame's visual
//    completeness against the last one), from navigation start to the program's own start
//    window on the screen;
//  - tap to the judged frame on a phone's screen: the button that moves a lamb, tapped; the time
//    from the touch-end event to the end of the first frame after a box opened, and the program's
//    click handler; each box then answered on the page's digit keys, the rounds played on; and on
//    a page of one button whose click handler counts into a label, the browser's own floor;
//  - a digit key's tap to the judged frame on a phone's screen: a wrong digit tapped on the page's
//    own keys again and again, from the finger's pointer-up to the end of the first frame after
//    the wrong answers' counter changed, and the program's part; and on a page of one button whose
//    pointer-up handler counts, the browser's own floor.
//
//   node misura.js --sito DIR --disegno FILE --nomi FILE [--volte 25] [--tasti 300] [--tocchi 200]
//     [--lente 3] [--telefono 9] [--sito-prima DIR]
// A count of 0 leaves its part out.
const fs = require('fs');
const path = require('path');
const speedline = require('speedline-core');
const {avviaChromium} = require('./chromium');
const {avviaServitore} = require('./servitore');

// A first visit on a poor mobile connection.
const LENTO = {latenza: 400, byteAlSecondo: 50000};
// A phone held upright.
const TELEFONO = {width: 412, height: 915, isMobile: true, hasTouch: true};
// A phone as Lighthouse's mobile run emulates it: the CPU four times slower and a slow 4G link,
// its throughputs in bytes a second as the DevTools protocol takes them.
const CPU_TELEFONO = 4;
const RETE_TELEFONO = {offline: false, latency: 150, downloadThroughput: 1.6 * 1024 * 1024 / 8,
  uploadThroughput: 750 * 1024 / 8};
// How long a phone's visit goes on once the page shows what it will keep, for the frames still
// being drawn to reach the trace.
const QUIETE = 500;
// The game's open box: the one that takes the typing, in a shown window.
const CASELLA_APERTA = 'section.finestra:not(.nascosta) input.casella:enabled';

function opzioni() {
  const valori = {volte: '25', tasti: '300', tocchi: '200', lente: '3', telefono: '9'};
  const argomenti = process.argv.slice(2);
  for (let i = 0; i < argomenti.length; i += 2) valori[argomenti[i].replace(/^--/, '')] = argomenti[i + 1];
  return valori;
}

function quantile(valori, q) {
  const ordinati = [...valori].sort((a, b) => a - b);
  return ordinati[Math.min(ordinati.length - 1, Math.ceil(q * ordinati.length) - 1)];
}

const riassunto = (valori) => `median ${quantile(valori, 0.5).toFixed(2)} ms, ` +
  `p90 ${quantile(valori, 0.9).toFixed(2)} ms, p99 ${quantile(valori, 0.99).toFixed(2)} ms, ` +
  `n ${valori.length}`;

// The start window's two texts, as a page of nothing else: the same client area, fonts, places.
function paginaSemplice(finestra) {
  const px = (t) => `${t / 15}px`;
  const controlli = finestra.controlli.map((c) => {
    const etichetta = c.tipo === 'etichetta';
    const stile = `position:absolute;left:${px(c.left)};top:${px(c.top)};` +
      `${etichetta ? 'min-width' : 'width'}:${px(c.width)};height:${px(c.height)};` +
      `font:bold ${c.punti}pt ${c.famiglia || 'sans-serif'};margin:0;padding:0;` +
      (etichetta ? 'white-space:nowrap;' : '');
    return etichetta ? `<div data-nome="${c.nome}" style="${stile}">${c.caption}</div>` :
      `<button data-nome="${c.nome}" style="${stile}">${c.caption}</button>`;
  });
  return '<!doctype html><html lang="it"><head><meta charset="utf-8"><title>Velmora</title>' +
    '<link rel="icon" href="data:,"></head><body style="margin:0">' +
    `<div style="position:relative;width:${px(finestra.larghezza)};height:${px(finestra.altezza)};` +
    `background:#c0c0ff">${controlli.join('')}</div></body></html>`;
}

// Installed before the page's scripts: the time of the first frame after an element named
// `segno` is in the DOM (fotogramma), of the first after a shown element `casella` finds has the
// focus (pronto), and first-contentful-paint.
function strumentoNavigazione(segno, casella) {
  const tempi = {};
  Object.defineProperty(window, '__velmoraTempi', {value: tempi});
  new PerformanceObserver((lista) => {
    for (const e of lista.getEntries()) if (e.name === 'first-contentful-paint') tempi.fcp = e.startTime;
  }).observe({type: 'paint', buffered: true});
  const condizioni = {
    fotogramma: () => document.querySelector(`[data-nome="${segno}"]`),
    pronto: () => document.activeElement && document.activeElement.matches(casella) &&
      document.activeElement.checkVisibility(),
  };
  const guarda = () => {
    for (const [nome, vale] of Object.entries(condizioni)) {
      if (!vale()) continue;
      delete condizioni[nome];
      requestAnimationFrame(() => { tempi[nome] = performance.now(); });
    }
    if (!Object.keys(condizioni).length) osservatore.disconnect();
  };
  const osservatore = new MutationObserver(guarda);
  osservatore.observe(document, {childList: true, subtree: true});
  // No box takes the focus while it or its window is hidden or disabled.
  document.addEventListener('focusin', guarda, true);
}

async function navigazione(browser, indirizzi, segno, volte) {
  const tempi = Object.fromEntries(Object.keys(indirizzi).map((k) => [k, {fotogramma: [], fcp: []}]));
  for (let i = 0; i < volte; i += 1) {
    for (const [nome, indirizzo] of Object.entries(indirizzi)) {
      const contesto = await browser.createBrowserContext();
      const pagina = await contesto.newPage();
      await pagina.evaluateOnNewDocument(strumentoNavigazione, segno, CASELLA_APERTA);
      await pagina.goto(indirizzo);
      const t = await pagina.waitForFunction(() => {
        const t = window.__velmoraTempi;
        return t.fotogramma !== undefined && t.fcp !== undefined && t;
      }, {polling: 'raf', timeout: 30000}).then((h) => h.jsonValue());
      tempi[nome].fotogramma.push(t.fotogramma);
      tempi[nome].fcp.push(t.fcp);
      await contesto.close();
    }
  }
  return tempi;
}

// Presses the start window's button named `avvio` as soon as it shows (a tap on a touch screen,
// else a click), and waits for the game's first box to have the focus. The press goes to the
// button's place, as a child's does: the page's own start window may give way to the program's
// in between, with its button in the same place. The place is read once the button has been
// drawn: the page fits the window to the screen as it lays it out, before its first frame.
async function entra(pagina, avvio) {
  const selettore = `[data-nome="${avvio}"]`;
  await pagina.waitForSelector(selettore, {visible: true});
  const {x, y} = await pagina.evaluate((s) => new Promise((fatto) => {
    const dopo = () => {
      const r = document.querySelector(s).getBoundingClientRect();
      fatto({x: r.x + r.width / 2, y: r.y + r.height / 2});
    };
    // The first callback comes before the frame is drawn, the second after it.
    requestAnimationFrame(() => requestAnimationFrame(dopo));
  }), selettore);
  await ((pagina.viewport() || {}).hasTouch ? pagina.touchscreen.tap(x, y) : pagina.mouse.click(x, y));
  await pagina.waitForFunction((casella) => document.activeElement && document.activeElement.matches(casella),
    {}, CASELLA_APERTA);
}

// Waits for `condizione()` to hold, up to a minute, and returns its value.
async function attendi(cosa, condizione) {
  for (const fine = Date.now() + 60000; Date.now() < fine; await new Promise((r) => setTimeout(r, 20))) {
    const valore = condizione();
    if (valore) return valore;
  }
  throw new Error(`waited a minute for ${cosa}`);
}

// A first visit, in a fresh browser context, to the release `servitore` serves: from navigation
// start to the first frame with the start window and to the first frame with the game's first
// box focused, Avvio clicked as soon as it shows; and when the service worker made its first
// request, from navigation start and from velmora.wasm's arrival (the server's clock is the
// page's: both count from 1970).
async function visitaLenta(browser, servitore, avvio) {
  const prima = servitore.registro.length;
  const contesto = await browser.createBrowserContext();
  const pagina = await contesto.newPage();
  await pagina.evaluateOnNewDocument(strumentoNavigazione, avvio, CASELLA_APERTA);
  await Promise.all([pagina.goto(servitore.indirizzo), entra(pagina, avvio)]);
  const t = await pagina.waitForFunction(() => {
    const t = window.__velmoraTempi;
    return t.fotogramma !== undefined && t.pronto !== undefined && t;
  }, {polling: 'raf'}).then((h) => h.jsonValue());
  const origine = await pagina.evaluate(() => performance.timeOrigin);
  const richieste = () => servitore.registro.slice(prima);
  // The service worker's requests carry its script as their Referer.
  const lavoratore = await attendi('a request from the service worker',
    () => richieste().find((r) => r.da === '/sw.js'));
  const modulo = richieste().find((r) => r.percorso === '/velmora.wasm' && r.da !== '/sw.js');
  await contesto.close();
  return {avvio: t.fotogramma, pronto: t.pronto, lavoratore: lavoratore.inizio - origine,
    dopoModulo: lavoratore.inizio - modulo.fine};
}

// `volte` first visits over the slow link to each release in `siti`, alternated, each served by
// a server of its own; prints the median and each visit's figures.
async function visiteLente(browser, siti, avvio, volte) {
  const servitori = await Promise.all(siti.map((s) => avviaServitore(path.resolve(s), {lento: LENTO})));
  const visite = siti.map(() => []);
  try {
    for (let i = 0; i < volte; i += 1) {
      for (const [j, servitore] of servitori.entries()) visite[j].push(await visitaLenta(browser, servitore, avvio));
    }
  } finally {
    for (const servitore of servitori) await servitore.chiudi();
  }
  console.log(`first visit over a slow link (simulated: the loopback server starts each response ` +
    `${LENTO.latenza} ms late and sends ${LENTO.byteAlSecondo / 1000} kB/s over all connections together, ` +
    'the program\'s files gzipped), Avvio clicked as soon as it shows; median (each visit):');
  for (const [j, sito] of siti.entries()) {
    const cifre = (k) => {
      const valori = visite[j].map((v) => v[k]);
      return `${quantile(valori, 0.5).toFixed(0)} ms (${valori.map((v) => v.toFixed(0)).join(', ')})`;
    };
    console.log(`  ${sito}: first frame with the start window ${cifre('avvio')}; ` +
      `with the game's first box focused ${cifre('pronto')}`);
    console.log(`  ${sito}: the service worker's first request ${cifre('lavoratore')} after navigation ` +
      `start, ${cifre('dopoModulo')} after velmora.wasm arrived`);
  }
}

// A first visit to `indirizzo` on a phone (see RETE_TELEFONO), in a fresh browser context, traced
// with screenshots until `finita` holds in the page and QUIETE has passed: the browser's
// first-contentful-paint and the Speed Index, both from navigation start.
async function visitaTelefono(browser, indirizzo, finita) {
  const contesto = await browser.createBrowserContext();
  const pagina = await contesto.newPage();
  await pagina.setViewport(TELEFONO);
  const cdp = await pagina.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: CPU_TELEFONO});
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', RETE_TELEFONO);
  await pagina.tracing.start({screenshots: true});
  await pagina.goto(indirizzo);
  await pagina.waitForFunction(finita, {polling: 'raf', timeout: 60000});
  await new Promise((fatto) => setTimeout(fatto, QUIETE));
  const {traceEvents} = JSON.parse(Buffer.from(await pagina.tracing.stop()).toString());
  const fcp = await pagina.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  await contesto.close();
  const inizio = traceEvents.find((e) => e.name === 'navigationStart' &&
    ((e.args || {}).data || {}).documentLoaderURL === indirizzo);
  const {speedIndex} = await speedline(traceEvents, {timeOrigin: inizio.ts, include: 'speedIndex'});
  return {fcp, speedIndex};
}

// `volte` first visits on a phone to the game's page, until the program's own start window
// shows, and to the plain page, until it has loaded, alternated; prints the medians, each visit's
// figures and the ratios.
async function visiteTelefono(browser, gioco, semplice, volte) {
  const pagine = {
    gioco: [gioco, () => document.querySelector('section.finestra:not(.nascosta):not([data-anteprima])')],
    semplice: [semplice, () => document.readyState === 'complete'],
  };
  const visite = {gioco: [], semplice: []};
  for (let i = 0; i < volte; i += 1) {
    for (const [nome, [indirizzo, finita]] of Object.entries(pagine)) {
      visite[nome].push(await visitaTelefono(browser, indirizzo, finita));
    }
  }
  const mediana = (nome, k) => quantile(visite[nome].map((v) => v[k]), 0.5);
  console.log(`a first visit on a phone (${TELEFONO.width} x ${TELEFONO.height} px, the CPU ` +
    `${CPU_TELEFONO}x slower, ${RETE_TELEFONO.latency} ms latency, 1.6 Mbit/s down, 750 kbit/s up), ` +
    `the program's files gzipped; median (each visit):`);
  for (const nome of Object.keys(pagine)) {
    const cifre = (k) => `${mediana(nome, k).toFixed(0)} ms (${visite[nome].map((v) => v[k].toFixed(0)).join(', ')})`;
    console.log(`  ${nome} page: first-contentful-paint ${cifre('fcp')}; Speed Index ${cifre('speedIndex')}`);
  }
  const rapporto = (k) => (mediana('gioco', k) / mediana('semplice', k)).toFixed(2);
  console.log(`  ratio, game / plain: first-contentful-paint ${rapporto('fcp')}x, Speed Index ` +
    `${rapporto('speedIndex')}x (goal <= 1.25x each)`);
}

// Installed before the page's scripts: for each `evento` on a digit key, or on `bersaglio` if
// given, the time from the event to the end of the first frame after what `segno` finds changed
// (how many elements, their texts); and the program's part of it: the handlers of the `consegna`
// event that follows, from its delivery to the page to the answer on the page.
function strumentoRitardi(evento, consegna, segno, bersaglio) {
  const ritardi = [];
  const gestori = [];
  Object.defineProperty(window, '__velmoraRitardi', {value: ritardi});
  Object.defineProperty(window, '__velmoraGestori', {value: gestori});
  const stato = () => JSON.stringify([...document.querySelectorAll(segno)].map((e) => e.textContent));
  const canale = new MessageChannel();
  let attesa = null;
  canale.port1.onmessage = () => {
    ritardi.push(performance.now() - attesa.inizio);
    attesa = null;
  };
  window.addEventListener(evento, (e) => {
    if (bersaglio ? !e.target.closest(bersaglio) : !/^[0-9]$/.test(e.key)) return;
    const prima = stato();
    attesa = {inizio: e.timeStamp};
    const osservatore = new MutationObserver(() => {
      if (stato() === prima) return;
      osservatore.disconnect();
      // A message posted from the frame callback arrives once that frame is drawn.
      requestAnimationFrame(() => canale.port2.postMessage(0));
    });
    osservatore.observe(document, {childList: true, characterData: true, attributes: true, subtree: true});
  }, {capture: true, passive: true});
  window.addEventListener(consegna, () => {
    if (attesa) attesa.consegna = performance.now();
  }, true);
  // Heard after the target's own handlers.
  window.addEventListener(consegna, () => {
    if (attesa) gestori.push(performance.now() - attesa.consegna);
  });
}

// `volte` presses, each made by `premi(i)` and waited for until strumentoRitardi has its figure;
// returns its figures and closes the page.
async function ripeti(pagina, volte, premi) {
  for (let i = 0; i < volte; i += 1) {
    await premi(i);
    await pagina.waitForFunction((n) => window.__velmoraRitardi.length === n, {polling: 'raf'}, i + 1);
  }
  const ritardi = await pagina.evaluate(() => [window.__velmoraRitardi, window.__velmoraGestori]);
  await pagina.close();
  return ritardi;
}

// Types `tasto` into the page's focused box `volte` times, each time erased with Backspace once
// measured.
const ripetiTasto = (pagina, tasto, volte) => ripeti(pagina, volte, async (i) => {
  if (i) await pagina.keyboard.press('Backspace');
  await pagina.keyboard.press(tasto);
});

const nomeDi = (nomi, n) => (nomi.nomi[n] || [])[0];

// The game's first box open, on a page `prepara` has set up: its wrong answers' counter, and a
// digit other than the lambs inside, a wrong answer.
async function primaSbagliata(browser, indirizzo, disegno, nomi, prepara) {
  const gioco = disegno.finestre[1];
  const contatore = gioco.controlli.find((c) => nomeDi(nomi, c.nome) === 'Errati' && c.caption !== 'Errati').nome;
  const avvio = disegno.finestre[0].controlli.find((c) => c.tipo === 'pulsante').nome;
  const pagina = await browser.newPage();
  await prepara(pagina, `[data-nome="${contatore}"]`);
  await pagina.goto(indirizzo);
  await entra(pagina, avvio);
  const sbagliata = await pagina.evaluate((colonna) => {
    const dentro = [...document.querySelectorAll(`[data-nome^="${colonna}("]`)].filter((e) => e.checkVisibility()).length;
    return String((dentro + 1) % 10);
  }, 'Image1');
  return [pagina, sbagliata];
}

async function tasti(browser, indirizzo, disegno, nomi, volte) {
  const [pagina, sbagliata] = await primaSbagliata(browser, indirizzo, disegno, nomi,
    (p, contatore) => p.evaluateOnNewDocument(strumentoRitardi, 'keyup', 'keyup', contatore, null));
  return ripetiTasto(pagina, sbagliata, volte);
}

// Taps the page's own digit key `cifra`.
async function tastoDelTastierino(pagina, cifra) {
  await pagina.waitForFunction(() => document.getElementById('tastierino').checkVisibility());
  return (await pagina.$$('#tastierino button'))[Number(cifra)].tap();
}

async function tastiATocco(browser, indirizzo, disegno, nomi, volte) {
  const [pagina, sbagliata] = await primaSbagliata(browser, indirizzo, disegno, nomi, async (p, contatore) => {
    await p.setViewport(TELEFONO);
    await p.evaluateOnNewDocument(strumentoRitardi, 'pointerup', 'pointerup', contatore, '#tastierino button');
  });
  return ripeti(pagina, volte, () => tastoDelTastierino(pagina, sbagliata));
}

// A page of one control whose `evento` handler does no more than count into a label, when the
// event `e` passes `filtro`: the browser's own floor for a way of answering. `testa` goes into
// the page's head, `stile` onto its body.
const paginaPavimento = (controllo, evento, filtro, testa = '', stile = '') =>
  '<!doctype html><html lang="it"><head><meta charset="utf-8"><title>Velmora</title>' +
  `${testa}<link rel="icon" href="data:,"></head><body style="${stile}">${controllo}` +
  '<div data-nome="conta">0</div><script>let n = 0; document.body.firstElementChild' +
  `.addEventListener("${evento}", (e) => { if (${filtro}) ` +
  'document.querySelector("div").textContent = String(++n); });</script></body></html>';

// The floor for the same way: a box whose key-up handler counts the digits.
const PAGINA_TASTI = paginaPavimento('<input data-nome="casella">', 'keyup', '/^[0-9]$/.test(e.key)');

async function tastiSemplici(browser, indirizzo, volte) {
  const pagina = await browser.newPage();
  await pagina.evaluateOnNewDocument(strumentoRitardi, 'keyup', 'keyup', '[data-nome="conta"]', null);
  await pagina.goto(`${indirizzo}tasti.html`);
  await pagina.focus('input');
  return ripetiTasto(pagina, '5', volte);
}

// The open box's name and its right answer, how many of the lambs it asks about show; or null.
// `contate`: each box's picture name; `figure`: each picture's.
function giusta(casella, contate, figure) {
  const box = document.querySelector(casella);
  if (!box) return null;
  const quante = [...document.querySelectorAll('section.finestra [data-nome]')]
    .filter((e) => figure[e.dataset.nome] === contate[box.dataset.nome] && e.checkVisibility()).length;
  return {nome: box.dataset.nome, cifra: String(quante)};
}

// Taps on the buttons that move a lamb out or in, each of which opens a box; between them each
// open box is answered right by keyboard and each round ended by a tap on 'avanti', unmeasured.
async function tocchi(browser, indirizzo, disegno, nomi, volte) {
  const gioco = disegno.finestre[1];
  const selettore = (nome) => `[data-nome="${gioco.controlli.find((c) => nomeDi(nomi, c.nome) === nome).nome}"]`;
  const mosse = ['fai uscire una pecora', 'fai entrare una pecora'].map(selettore);
  const colonne = Object.fromEntries(nomi.colonne);
  const contate = {};
  const figure = {};
  for (const c of gioco.controlli) {
    const [nome, ruolo] = nomi.nomi[c.nome] || [];
    if (ruolo === 'casella') contate[c.nome] = colonne[nome.replace(/ \d+$/, '')];
    if (ruolo === 'figura') figure[c.nome] = nome;
  }
  const pagina = await browser.newPage();
  await pagina.setViewport(TELEFONO);
  await pagina.evaluateOnNewDocument(strumentoRitardi, 'touchend', 'click', CASELLA_APERTA, mosse.join());
  await pagina.goto(indirizzo);
  await entra(pagina, disegno.finestre[0].controlli.find((c) => c.tipo === 'pulsante').nome);
  return ripeti(pagina, volte, async () => {
    for (;;) {
      const aperta = await pagina.evaluate(giusta, CASELLA_APERTA, contate, figure);
      if (aperta) {
        await tastoDelTastierino(pagina, aperta.cifra);
        await pagina.waitForFunction((nome) => document.querySelector(`section.finestra [data-nome="${nome}"]`).disabled,
          {}, aperta.nome);
        continue;
      }
      const mossa = await pagina.$(mosse.map((m) => `${m}:enabled`).join());
      if (mossa) return mossa.tap();
      const avanti = await pagina.$(`${selettore('avanti')}:enabled`);
      if (!avanti) throw new Error('the game window has no box open and no button enabled');
      await avanti.tap();
      await pagina.waitForFunction((casella) => document.querySelector(casella), {}, CASELLA_APERTA);
    }
  });
}

// The floor for a tap: a button whose click handler counts, on a page laid out for a phone as
// the game's page is, so that no tap waits for a double tap.
const PAGINA_TOCCHI = paginaPavimento('<button>Avanti</button>', 'click', 'true',
  '<meta name="viewport" content="width=device-width, initial-scale=1">', 'touch-action:manipulation');

// The floor for a digit key: a button whose pointer-up handler counts and which, as a digit key
// does, leaves the browser no gesture and no mouse events to make of the touch.
const PAGINA_CIFRE = paginaPavimento(
  '<button style="touch-action:none" onpointerdown="event.preventDefault()">5</button>', 'pointerup',
  'true', '<meta name="viewport" content="width=device-width, initial-scale=1">',
  'touch-action:manipulation');

// Taps the one button of the floor page `file`, measured from the event `evento` on.
async function tocchiSemplici(browser, indirizzo, volte, file = 'tocchi.html', evento = 'touchend', consegna = 'click') {
  const pagina = await browser.newPage();
  await pagina.setViewport(TELEFONO);
  await pagina.evaluateOnNewDocument(strumentoRitardi, evento, consegna, '[data-nome="conta"]', 'button');
  await pagina.goto(`${indirizzo}${file}`);
  const pulsante = await pagina.$('button');
  return ripeti(pagina, volte, () => pulsante.tap());
}

async function main() {
  const opz = opzioni();
  const disegno = JSON.parse(fs.readFileSync(opz.disegno, 'utf8'));
  const nomi = JSON.parse(fs.readFileSync(opz.nomi, 'utf8'));
  const cartella = fs.mkdtempSync(path.join(require('os').tmpdir(), 'velmora-misura-'));
  const avvio = disegno.finestre[0];
  fs.writeFileSync(path.join(cartella, 'index.html'), paginaSemplice(avvio));
  fs.writeFileSync(path.join(cartella, 'tasti.html'), PAGINA_TASTI);
  fs.writeFileSync(path.join(cartella, 'tocchi.html'), PAGINA_TOCCHI);
  fs.writeFileSync(path.join(cartella, 'cifre.html'), PAGINA_CIFRE);
  const gioco = await avviaServitore(path.resolve(opz.sito));
  const semplice = await avviaServitore(cartella);
  // Frames as soon as they are ready, not at the next of 60 a second: the wait for the display's
  // beat is no part of what the page costs.
  const browser = await avviaChromium(['--disable-frame-rate-limit', '--disable-gpu-vsync']);
  try {
    const segno = avvio.controlli.find((c) => c.tipo === 'pulsante').nome;
    if (Number(opz.volte) > 0) {
      const t = await navigazione(browser, {gioco: gioco.indirizzo, semplice: semplice.indirizzo},
        segno, Number(opz.volte));
      for (const [nome, misure] of Object.entries(t)) {
        console.log(`navigation, ${nome} page: first frame with the start window: ${riassunto(misure.fotogramma)}`);
        console.log(`navigation, ${nome} page: first-contentful-paint: ${riassunto(misure.fcp)}`);
      }
      const rapporto = (q) => quantile(t.gioco.fotogramma, q) / quantile(t.semplice.fotogramma, q);
      console.log(`navigation ratio, game / plain: median ${rapporto(0.5).toFixed(2)}x, p90 ${rapporto(0.9).toFixed(2)}x (goal <= 1.25x)`);
    }
    if (Number(opz.lente) > 0) {
      await visiteLente(browser, [opz.sito, ...(opz['sito-prima'] ? [opz['sito-prima']] : [])], segno,
        Number(opz.lente));
    }
    if (Number(opz.telefono) > 0) {
      const compressi = await Promise.all([path.resolve(opz.sito), cartella]
        .map((radice) => avviaServitore(radice, {compresso: true})));
      try {
        await visiteTelefono(browser, ...compressi.map((c) => c.indirizzo), Number(opz.telefono));
      } finally {
        for (const servitore of compressi) await servitore.chiudi();
      }
    }
    if (Number(opz.tasti) > 0) {
      const [ritardi, gestori] = await tasti(browser, gioco.indirizzo, disegno, nomi, Number(opz.tasti));
      console.log(`key release to the judged frame: ${riassunto(ritardi)} (goal p99 < 4 ms)`);
      console.log(`  of which the program's key-up handler: ${riassunto(gestori)}`);
      const [semplici] = await tastiSemplici(browser, semplice.indirizzo, Number(opz.tasti));
      console.log(`key release to the next frame on a page of one box and one count: ${riassunto(semplici)}`);
    }
    if (Number(opz.tocchi) > 0) {
      const [toccati, gestoriTocco] = await tocchi(browser, gioco.indirizzo, disegno, nomi, Number(opz.tocchi));
      console.log(`tap to the judged frame on a phone's screen (${TELEFONO.width} x ${TELEFONO.height} px), ` +
        `a lamb moved and a box opened: ${riassunto(toccati)}`);
      console.log(`  of which the program's click handler: ${riassunto(gestoriTocco)}`);
      const [toccatiSemplici] = await tocchiSemplici(browser, semplice.indirizzo, Number(opz.tocchi));
      console.log(`tap to the next frame on a page of one button and one count: ${riassunto(toccatiSemplici)}`);
      const [cifre, gestoriCifre] = await tastiATocco(browser, gioco.indirizzo, disegno, nomi, Number(opz.tocchi));
      console.log(`a digit key's tap to the judged frame on a phone's screen, a wrong digit: ${riassunto(cifre)}`);
      console.log(`  of which the program's pointer-up handler: ${riassunto(gestoriCifre)}`);
      const [cifreSemplici] = await tocchiSemplici(browser, semplice.indirizzo, Number(opz.tocchi), 'cifre.html',
        'pointerup', 'pointerup');
      console.log(`a tap's pointer-up to the next frame on a page of one button and one count: ${riassunto(cifreSemplici)}`);
    }
  } finally {
    await browser.close();
    await gioco.chiudi();
    await semplice.chiudi();
    fs.rmSync(cartella, {recursive: true});
  }
}

main().catch((e) => { console.error(e); process.exitCode = 1; });
