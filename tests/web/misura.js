'use strict';
// Measures the web build in Debian's headless Chromium (tools/bench_web.sh prints the figures):
//  - navigation to the start window's first frame, alternated with a plain page showing the
//    start window's two texts in the same fonts and places, each in a fresh browser context:
//    the time from navigation start to the first animation frame after the start window's
//    button is in the DOM (and first-contentful-paint beside it);
//  - key release to the judged frame: a wrong digit typed into the open box and Backspace, again
//    and again; for each release the time from the key-up event to the end of the first frame
//    after the wrong answers' counter changed, and the program's part of it: its key-up handler,
//    from the event's delivery to the page to the judged answer in the page; and the same way on
//    a page of one box whose handler only counts, the browser's own floor.
//
//   node misura.js --sito DIR --disegno FILE --nomi FILE [--volte 25] [--tasti 300]
const fs = require('fs');
const path = require('path');
const {avviaChromium} = require('./chromium');
const {avviaServitore} = require('./servitore');

function opzioni() {
  const valori = {volte: '25', tasti: '300'};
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
// `segno` is in the DOM, and first-contentful-paint.
function strumentoNavigazione(segno) {
  const tempi = {};
  Object.defineProperty(window, '__velmoraTempi', {value: tempi});
  new PerformanceObserver((lista) => {
    for (const e of lista.getEntries()) if (e.name === 'first-contentful-paint') tempi.fcp = e.startTime;
  }).observe({type: 'paint', buffered: true});
  const osservatore = new MutationObserver(() => {
    if (!document.querySelector(`[data-nome="${segno}"]`)) return;
    osservatore.disconnect();
    requestAnimationFrame(() => { tempi.fotogramma = performance.now(); });
  });
  osservatore.observe(document, {childList: true, subtree: true});
}

async function navigazione(browser, indirizzi, segno, volte) {
  const tempi = Object.fromEntries(Object.keys(indirizzi).map((k) => [k, {fotogramma: [], fcp: []}]));
  for (let i = 0; i < volte; i += 1) {
    for (const [nome, indirizzo] of Object.entries(indirizzi)) {
      const contesto = await browser.createBrowserContext();
      const pagina = await contesto.newPage();
      await pagina.evaluateOnNewDocument(strumentoNavigazione, segno);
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

// Installed before the page's scripts: for each digit's key-up, the time from the event to the
// end of the first frame after the counter named `contatore` changed.
function strumentoTasti(contatore) {
  const ritardi = [];
  const gestori = [];
  Object.defineProperty(window, '__velmoraRitardi', {value: ritardi});
  Object.defineProperty(window, '__velmoraGestori', {value: gestori});
  const canale = new MessageChannel();
  let attesa = null;
  canale.port1.onmessage = () => {
    ritardi.push(performance.now() - attesa.inizio);
    attesa = null;
  };
  window.addEventListener('keyup', (e) => {
    if (!/^[0-9]$/.test(e.key)) return;
    const el = document.querySelector(`[data-nome="${contatore}"]`);
    attesa = {inizio: e.timeStamp, testo: el.textContent, consegna: performance.now()};
    const osservatore = new MutationObserver(() => {
      if (el.textContent === attesa.testo) return;
      osservatore.disconnect();
      // A message posted from the frame callback arrives once that frame is drawn.
      requestAnimationFrame(() => canale.port2.postMessage(0));
    });
    osservatore.observe(el, {childList: true, characterData: true, subtree: true});
  }, true);
  // Heard after the box's own handler: the program's part of the release, from the event's
  // delivery to the page to the judged answer on the page.
  window.addEventListener('keyup', (e) => {
    if (/^[0-9]$/.test(e.key) && attesa) gestori.push(performance.now() - attesa.consegna);
  });
}

async function tasti(browser, indirizzo, disegno, nomi, volte) {
  const gioco = disegno.finestre[1];
  const nomeDi = (n) => (nomi.nomi[n] || [])[0];
  const contatore = gioco.controlli.find((c) => nomeDi(c.nome) === 'Errati' && c.caption !== 'Errati').nome;
  const avvio = disegno.finestre[0].controlli.find((c) => c.tipo === 'pulsante').nome;
  const pagina = await browser.newPage();
  await pagina.evaluateOnNewDocument(strumentoTasti, contatore);
  await pagina.goto(indirizzo);
  const pulsante = await pagina.waitForSelector(`[data-nome="${avvio}"]`, {visible: true});
  await pulsante.click();
  // The open box has the focus: a digit other than every lamb count there can be is wrong.
  await pagina.waitForFunction(() => document.activeElement && document.activeElement.matches('input.casella'));
  const sbagliata = await pagina.evaluate((colonna) => {
    const dentro = [...document.querySelectorAll(`[data-nome^="${colonna}("]`)].filter((e) => e.checkVisibility()).length;
    return String((dentro + 1) % 10);
  }, 'Image1');
  return ripeti(pagina, sbagliata, volte);
}

// Types `tasto` and Backspace `volte` times into the page's focused box, each key-up waited for;
// returns the delays strumentoTasti measured.
async function ripeti(pagina, tasto, volte) {
  for (let i = 0; i < volte; i += 1) {
    await pagina.keyboard.press(tasto);
    await pagina.waitForFunction((n) => window.__velmoraRitardi.length === n, {polling: 'raf'}, i + 1);
    await pagina.keyboard.press('Backspace');
  }
  const ritardi = await pagina.evaluate(() => [window.__velmoraRitardi, window.__velmoraGestori]);
  await pagina.close();
  return ritardi;
}

// The browser's own floor for the same way: a page of one box whose key-up handler does no more
// than count into a label.
const PAGINA_TASTI = '<!doctype html><html lang="it"><head><meta charset="utf-8"><title>Velmora</title>' +
  '<link rel="icon" href="data:,"></head><body><input data-nome="casella"><div data-nome="conta">0' +
  '</div><script>let n = 0; document.querySelector("input").addEventListener("keyup", (e) => {' +
  ' if (/^[0-9]$/.test(e.key)) document.querySelector("div").textContent = String(++n); });' +
  '</script></body></html>';

async function tastiSemplici(browser, indirizzo, volte) {
  const pagina = await browser.newPage();
  await pagina.evaluateOnNewDocument(strumentoTasti, 'conta');
  await pagina.goto(`${indirizzo}tasti.html`);
  await pagina.focus('input');
  return ripeti(pagina, '5', volte);
}

async function main() {
  const opz = opzioni();
  const disegno = JSON.parse(fs.readFileSync(opz.disegno, 'utf8'));
  const nomi = JSON.parse(fs.readFileSync(opz.nomi, 'utf8'));
  const cartella = fs.mkdtempSync(path.join(require('os').tmpdir(), 'velmora-misura-'));
  const avvio = disegno.finestre[0];
  fs.writeFileSync(path.join(cartella, 'index.html'), paginaSemplice(avvio));
  fs.writeFileSync(path.join(cartella, 'tasti.html'), PAGINA_TASTI);
  const gioco = await avviaServitore(path.resolve(opz.sito));
  const semplice = await avviaServitore(cartella);
  // Frames as soon as they are ready, not at the next of 60 a second: the wait for the display's
  // beat is no part of what the page costs.
  const browser = await avviaChromium(['--disable-frame-rate-limit', '--disable-gpu-vsync']);
  try {
    const segno = avvio.controlli.find((c) => c.tipo === 'pulsante').nome;
    const t = await navigazione(browser, {gioco: gioco.indirizzo, semplice: semplice.indirizzo},
      segno, Number(opz.volte));
    for (const [nome, misure] of Object.entries(t)) {
      console.log(`navigation, ${nome} page: first frame with the start window: ${riassunto(misure.fotogramma)}`);
      console.log(`navigation, ${nome} page: first-contentful-paint: ${riassunto(misure.fcp)}`);
    }
    const rapporto = (q) => quantile(t.gioco.fotogramma, q) / quantile(t.semplice.fotogramma, q);
    console.log(`navigation ratio, game / plain: median ${rapporto(0.5).toFixed(2)}x, p90 ${rapporto(0.9).toFixed(2)}x (goal <= 1.25x)`);
    const [ritardi, gestori] = await tasti(browser, gioco.indirizzo, disegno, nomi, Number(opz.tasti));
    console.log(`key release to the judged frame: ${riassunto(ritardi)} (goal p99 < 4 ms)`);
    console.log(`  of which the program's key-up handler: ${riassunto(gestori)}`);
    const [semplici] = await tastiSemplici(browser, semplice.indirizzo, Number(opz.tasti));
    console.log(`key release to the next frame on a page of one box and one count: ${riassunto(semplici)}`);
  } finally {
    await browser.close();
    await gioco.chiudi();
    await semplice.chiudi();
    fs.rmSync(cartella, {recursive: true});
  }
}

main().catch((e) => { console.error(e); process.exitCode = 1; });
