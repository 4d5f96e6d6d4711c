'use strict';
// The forms' Tab cases (tests/forms/CasiTab.h) on the page's own backend in Debian's headless
// Chromium: casi_tab.cpp builds each case's window in a page, and Tab or Shift+Tab is a real key
// press through the DevTools protocol, from the control the case starts at. The cases that start
// with the focus on no control are left out: in a page that is the page's body, outside every
// window, where the browser's own order applies.
//   node tab.js --cartella DIR   (the web build's tests/web folder, holding velmora_casi_tab.js)
const fs = require('fs');
const path = require('path');
const {avviaChromium} = require('./chromium');
const {avviaServitore} = require('./servitore');

const PAGINA = '<!doctype html><html lang="it"><head><meta charset="utf-8"><title>Tab</title>' +
  '<link rel="icon" href="data:,"></head><body><div id="velmora"></div>' +
  '<div id="annunci"><div role="status"></div><div role="status"></div></div>' +
  '<script src="velmora_casi_tab.js"></script></body></html>';

async function main() {
  const argomenti = process.argv.slice(2);
  const cartella = path.resolve(argomenti[argomenti.indexOf('--cartella') + 1]);
  fs.writeFileSync(path.join(cartella, 'tab.html'), PAGINA);
  const servitore = await avviaServitore(cartella);
  const browser = await avviaChromium();
  const sbagli = [];
  let camminati = 0;
  try {
    const pagina = await browser.newPage();
    pagina.on('pageerror', (e) => sbagli.push(`page error: ${e.message}`));
    await pagina.goto(`${servitore.indirizzo}tab.html`);
    await pagina.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000});
    for (let n = 0, casi = 1; n < casi; n += 1) {
      casi = await pagina.evaluate((i) => Module._velmora_prepara(i), n);
      const caso = await pagina.evaluate(() => ({...document.body.dataset}));
      if (!caso.da) continue;
      await pagina.focus(`[data-nome="${caso.da}"]`);
      if (caso.indietro) await pagina.keyboard.down('Shift');
      await pagina.keyboard.press('Tab');
      if (caso.indietro) await pagina.keyboard.up('Shift');
      const arrivo = await pagina.evaluate(() => document.activeElement.dataset.nome || document.activeElement.tagName);
      camminati += 1;
      if (arrivo !== caso.atteso) {
        sbagli.push(`${caso.cosa}: ${caso.indietro ? 'Shift+Tab' : 'Tab'} from ${caso.da} went to ${arrivo}, not ${caso.atteso}`);
      }
    }
  } finally {
    await browser.close();
    await servitore.chiudi();
  }
  if (!camminati) sbagli.push('no case was walked');
  if (sbagli.length) throw new Error(sbagli.join('\n'));
  console.log(`Tab and Shift+Tab: ${camminati} cases walked as the toolkit orders them`);
}

main().catch((e) => { console.error(`FAILED: ${e.message}`); process.exitCode = 1; });
