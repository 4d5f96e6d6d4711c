'use strict';
// The conformance suite (tests/toolkit/conformita) on the page's own backend in Debian's headless
// Chromium: conformita.cpp makes each case's window in a page, and each gesture is a real key
// press or click through the DevTools protocol. The cases that take the focus off every control
// are left out: in a page that is the page's body, outside every window, where the browser's own
// order applies.
//   node conformita.js --cartella DIR   (the web build's tests/web folder, holding
//                                        velmora_conformita_web.js)
const fs = require('fs');
const path = require('path');
const {avviaChromium} = require('./chromium');
const {avviaServitore} = require('./servitore');

const PAGINA = '<!doctype html><html lang="it"><head><meta charset="utf-8"><title>Conformità</title>' +
  '<link rel="icon" href="data:,"></head><body><div id="velmora"></div>' +
  '<div id="annunci"><div aria-live="polite"></div><div aria-live="polite"></div></div>' +
  '<script src="velmora_conformita_web.js"></script></body></html>';

// The DevTools key of one of ours that is no digit or letter, by its key code (Tasto.h).
const TASTI = {8: 'Backspace', 9: 'Tab', 13: 'Enter', 16: 'Shift', 32: ' ', 34: 'PageDown', 35: 'End'};
// How long what a gesture does may take to show.
const ATTESA = 2000;

// The key a gesture presses or lets go: a digit or letter by its code (Tasto.h), else by TASTI.
function chiave(gesto) {
  const carattere = String.fromCharCode(gesto.tasto);
  if (/[0-9A-Z]/.test(carattere)) return carattere.toLowerCase();
  if (TASTI[gesto.tasto]) return TASTI[gesto.tasto];
  throw new Error(`no DevTools key for the key code ${gesto.tasto}`);
}

async function fai(pagina, gesto) {
  switch (gesto.cosa) {
    case 'Tab': return pagina.keyboard.press('Tab');
    case 'TabIndietro':
      await pagina.keyboard.down('Shift');
      await pagina.keyboard.press('Tab');
      return pagina.keyboard.up('Shift');
    // A key already down is sent again as the keyboard's repeat.
    case 'Giu': case 'Ripeti': return pagina.keyboard.down(chiave(gesto));
    case 'Su': return pagina.keyboard.up(chiave(gesto));
    case 'Comando': return pagina.click(`[role=menuitem][data-nome="${gesto.nome}"]`);
    case 'Invio': return pagina.keyboard.press('Enter');
    case 'Esc': return pagina.keyboard.press('Escape');
    case 'Clic': {
      for (const pulsante of await pagina.$$('dialog[open] button')) {
        if (await pulsante.evaluate((b, nome) => b.textContent === nome, gesto.nome)) return pulsante.click();
      }
      throw new Error(`the open box has no button ${gesto.nome}`);
    }
    default: throw new Error(`a gesture this player does not make: ${gesto.cosa}`);
  }
}

// What did not hold once the gestures were made, "" when all did: read again until it holds or
// ATTESA has passed, as a box's answer and the focus it gives back come after the event's turn.
async function giudica(pagina) {
  const fine = Date.now() + ATTESA;
  for (;;) {
    const giudizio = await pagina.evaluate(() => {
      const regioni = Array.from(document.querySelectorAll('#annunci [aria-live]'));
      document.body.dataset.fuoco = document.activeElement.dataset.nome || '';
      document.body.dataset.annuncio = regioni.map((r) => r.textContent.trim()).join('');
      Module._velmora_giudica();
      return document.body.dataset.giudizio;
    });
    if (!giudizio || Date.now() > fine) return giudizio;
    await new Promise((fatto) => setTimeout(fatto, 20));
  }
}

async function main() {
  const argomenti = process.argv.slice(2);
  const cartella = path.resolve(argomenti[argomenti.indexOf('--cartella') + 1]);
  fs.writeFileSync(path.join(cartella, 'conformita.html'), PAGINA);
  const servitore = await avviaServitore(cartella);
  const browser = await avviaChromium();
  const sbagli = [];
  let fatti = 0;
  try {
    const pagina = await browser.newPage();
    pagina.on('pageerror', (e) => sbagli.push(`page error: ${e.message}`));
    await pagina.goto(`${servitore.indirizzo}conformita.html`);
    await pagina.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000});
    const casi = await pagina.evaluate(() => Module._velmora_casi());
    for (let n = 0; n < casi; n += 1) {
      const caso = await pagina.evaluate((i) => {
        Module._velmora_prepara(i);
        return {nome: document.body.dataset.nome, gesti: JSON.parse(document.body.dataset.gesti)};
      }, n);
      if (caso.gesti.some((g) => g.cosa === 'Sfuoca')) continue;
      try {
        for (const gesto of caso.gesti) await fai(pagina, gesto);
        const giudizio = await giudica(pagina);
        if (giudizio) sbagli.push(`${caso.nome}: ${giudizio}`);
      } catch (e) {
        sbagli.push(`${caso.nome}: ${e.message}`);
      }
      fatti += 1;
    }
  } finally {
    await browser.close();
    await servitore.chiudi();
  }
  if (!fatti) sbagli.push('no case was made');
  if (sbagli.length) throw new Error(sbagli.join('\n'));
  console.log(`the conformance suite: ${fatti} cases held on the page`);
}

main().catch((e) => { console.error(`FAILED: ${e.message}`); process.exitCode = 1; });
