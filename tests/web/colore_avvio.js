'use strict';
// The start window's colour as the web page draws it before the program arrives, against the
// program's own first draw: for a table of seeds and the one the page takes from the clocks, the
// page's velmoraPrimoColore (its script read from the page the build wrote, run on its own) on
// the palette the build wrote on the start window, and velmora_colori, the program's generator
// and palette seeded through the toolkit as the page hands the seed over. The draws' 24 bits are
// held against each other too, through a palette of 2^24 entries, each its own number.
//   node colore_avvio.js PAGE VELMORA_COLORI_JS
const {execFileSync} = require('child_process');
const fs = require('fs');
const vm = require('vm');

// The ends of the seed's two halves and of its whole range, and seeds a clock gives.
const SEMI = ['0', '1', '4294967295', '4294967296', '4294967297', '9223372036854775808',
  '18446744073709551615', '1767519012345678901', '1767519012345678902', '1798765432109876543'];
const OGNI_ESTRAZIONE = new Proxy({}, {get: (_, k) => (k === 'length' ? 2 ** 24 : Number(k))});

function main() {
  const [pagina, colori] = process.argv.slice(2);
  const testo = fs.readFileSync(pagina, 'utf8');
  const script = [...testo.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1])
    .find((s) => s.includes('function velmoraPrimoColore('));
  if (!script) throw new Error(`${pagina} has no script defining velmoraPrimoColore`);
  const attributo = /data-tavolozza="([^"]*)"/.exec(testo);
  if (!attributo) throw new Error(`${pagina}: the start window has no data-tavolozza`);
  const tavolozza = JSON.parse(attributo[1].replace(/&quot;/g, '"').replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>').replace(/&amp;/g, '&'));
  // What the script finds of a page before the start window is read.
  const contesto = vm.createContext({document: {body: {}}, performance,
    MutationObserver: class { observe() {} }});
  vm.runInContext(script, contesto);
  const semi = [...SEMI, contesto.velmoraSeme];
  const programma = new Map(execFileSync(process.execPath, [colori, ...semi], {encoding: 'utf8'})
    .trim().split('\n').map((riga) => {
      const [seme, ...resto] = riga.split(' ');
      return [seme, resto];
    }));
  const sbagli = [];
  for (const seme of semi) {
    const [estrazione, ...colore] = programma.get(seme) || ['missing'];
    const pagina = [contesto.velmoraPrimoColore(seme, OGNI_ESTRAZIONE),
      contesto.velmoraPrimoColore(seme, tavolozza)];
    if (estrazione === 'none' || estrazione === 'missing') {
      sbagli.push(`seed ${seme}: the program took no such seed (${estrazione})`);
    } else if (String(pagina[0]) !== estrazione || pagina[1] !== colore.join(' ')) {
      sbagli.push(`seed ${seme}: the page draws ${pagina[0]} / 2^24 and paints ${pagina[1]}, ` +
        `the program draws ${estrazione} / 2^24 and paints ${colore.join(' ')}`);
    }
  }
  if (sbagli.length) throw new Error(sbagli.join('\n'));
  console.log(`the page's first draw is the program's for ${semi.length} seeds, ` +
    `the clock's ${contesto.velmoraSeme} among them`);
}

try {
  main();
} catch (e) {
  console.error(`FAILED: ${e.message}`);
  process.exitCode = 1;
}
