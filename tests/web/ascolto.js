'use strict';
// Plays the web page as a child who cannot see the screen plays it with Orca, in Chromium on the
// test desktop lettore.py sets up (its accessibility on, as a reader needs): every key a real key
// press on the X server, which Orca hears first, as it hears a child's. Space on 'Avvio' pressed
// and a digit typed while Orca is still reading the page must reach the game; then a whole round
// by the keyboard, in which Orca must say every verdict, the box or move button after each right
// answer, the first box after 'avanti', both of two resets in a row, the open box after
// 'Informazioni' and after 'Esci' answered No, and never the meadow. The page is read through
// the DevTools protocol only for the answer a box wants; what the child hears is checked on
// Orca's words alone, the "SPEECH OUTPUT" lines of its debug file (VELMORA_ORCA_REGISTRO).
//   node ascolto.js --sito DIR
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {avviaChromium} = require('./chromium');
const {avviaServitore} = require('./servitore');

const ATTESA = 30000;
// The whole play's time: past it the play stops and says what it waited for, well before
// lettore.py stops it unheard (540 s). A round heard whole takes seconds.
const PARTITA = 300000;
// What Orca must never say: the meadow is looked at, never acted on.
const MAI = 'recinto';
// What Orca says as it leaves focus mode for browse mode, where it keeps the keys for itself (a
// digit becomes a jump to a heading): never while the child plays a round.
const NAVIGAZIONE = 'Modalità navigazione';
// An utterance of Orca's debug file: quoted, maybe over several lines, maybe followed by the
// voice's settings.
const UTTERANZA = /SPEECH OUTPUT: '([\s\S]*?)' ?(\{[^\n]*)?\r?\n/g;

class Fallimento extends Error {}
// The play past its time: the wait that ran out is no missing word, the play ends there.
class FuoriTempo extends Fallimento {}

const finePartita = Date.now() + PARTITA;

// Polls `condizione` until it gives a true value, which it returns; fails at `scadenza` or at the
// play's end, also where the condition itself never answers (a page that hangs).
async function attendi(cosa, condizione, scadenza = ATTESA) {
  const fine = Math.min(Date.now() + scadenza, finePartita);
  const scaduto = () => (fine === finePartita ?
    new FuoriTempo(`the play ran past ${PARTITA / 1000} s, waiting for ${cosa}`) :
    new Fallimento(`waited ${scadenza / 1000} s for ${cosa}`));
  for (;;) {
    let timer;
    const valore = await Promise.race([condizione(), new Promise((_, rifiuta) => {
      timer = setTimeout(() => rifiuta(scaduto()), Math.max(0, fine - Date.now()));
    })]).finally(() => clearTimeout(timer));
    if (valore) return valore;
    if (Date.now() > fine) throw scaduto();
    await new Promise((r) => setTimeout(r, 20));
  }
}

function detto() {
  const testo = fs.readFileSync(process.env.VELMORA_ORCA_REGISTRO, 'utf8');
  return [...testo.matchAll(UTTERANZA)].map((m) => m[1]);
}

// What the game window shows now: the open box's name, the control with the focus, the lambs
// shown on each side and the enabled buttons.
function schermo() {
  const avanti = document.querySelector('section.finestra [data-nome="Command2"]');
  if (!avanti) return null;
  const finestra = avanti.closest('section');
  const nome = (e) => e.getAttribute('aria-label') || e.textContent.trim();
  const fuoco = document.activeElement;
  const pecore = {};
  for (const e of finestra.querySelectorAll('[aria-label^="pecora"]')) {
    if (e.checkVisibility()) pecore[nome(e)] = (pecore[nome(e)] || 0) + 1;
  }
  return {
    aperta: fuoco && fuoco.tagName === 'INPUT' && !fuoco.disabled ? nome(fuoco) : null,
    fuoco: fuoco && finestra.contains(fuoco) ? nome(fuoco) : null,
    pecore,
    accesi: [...finestra.querySelectorAll('.area button')]
      .filter((e) => !e.disabled && e.checkVisibility()).map(nome),
  };
}

class Ascoltatore {
  constructor(pagina) {
    this.pagina = pagina;
    this.udito = 0;
    // What Orca did not say, each as a line of the failure: the play goes on to the end, so one
    // run tells every place a child is left without a word.
    this.mancati = [];
  }

  tasto(simbolo) {
    this.udito = detto().length;
    execFileSync('xdotool', ['key', simbolo], {timeout: ATTESA});
  }

  // Waits until Orca has said `parole` since the last key, and notes it missing if it does not;
  // `dopo` names what the child did. `volte`: how many times it must have said them.
  async sente(parole, dopo, volte = 1) {
    const cerca = new RegExp(`(?<![\\w])${parole.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?![\\w])`);
    let sentito = [];
    try {
      await attendi(`Orca to say ${parole}`, () => {
        sentito = detto().slice(this.udito);
        return sentito.filter((r) => cerca.test(r)).length >= volte;
      });
    } catch (errore) {
      if (!(errore instanceof Fallimento) || errore instanceof FuoriTempo) throw errore;
      this.mancati.push(`after ${dopo}, Orca did not say '${parole}'` +
        `${volte > 1 ? ` ${volte} times` : ''}; it said ${JSON.stringify(sentito)}`);
    }
  }

  schermo() {
    return this.pagina.evaluate(schermo);
  }

  async gioca() {
    // Orca reads the page aloud as it loads: the start window's name is the sign it has begun.
    await this.sente('Avvio', 'the page loaded');
    this.tasto('space');
    try {
      await attendi('the game window', async () => (await this.schermo() || {}).aperta);
    } catch (errore) {
      throw new Fallimento('Space on \'Avvio\', pressed while Orca read the page, opened no box ' +
        `to type in: Orca said ${JSON.stringify(detto().slice(this.udito))}; the game window ` +
        `shows ${JSON.stringify(await this.schermo())}`);
    }
    let esatti = 0;
    let errati = 0;
    let primo = true;
    for (;;) {
      const s = await this.schermo();
      const box = s.aperta;
      if (!box) break;
      const atteso = s.pecore[box.startsWith('dentro') ? 'pecora dentro' : 'pecora fuori'] || 0;
      if (primo) {
        // Typed at once, while Orca may still be reading the page.
        primo = false;
        errati += 1;
        this.tasto(String((atteso + 1) % 10));
        await this.sente(`Sbagliato. Esatti ${esatti}, errati ${errati}.`,
          `a digit typed in '${box}' as the game window showed`);
      }
      esatti += 1;
      this.tasto(String(atteso));
      await this.sente(`Giusto. Esatti ${esatti}, errati ${errati}.`, `the right answer in '${box}'`);
      let dopo;
      try {
        dopo = await attendi('the focus to move on', async () => {
          const ora = await this.schermo();
          if (ora.aperta === box) return null;
          return ora.aperta || (ora.accesi.length === 1 && ora.fuoco === ora.accesi[0] && ora.fuoco);
        });
      } catch (errore) {
        throw new Fallimento(`the right answer ${atteso} typed in '${box}' was never judged: Orca ` +
          `said ${JSON.stringify(detto().slice(this.udito))}`);
      }
      await this.sente(dopo, `the right answer in '${box}'`);
      if (dopo !== 'avanti' && !(await this.schermo()).aperta) {
        this.tasto('Return');
        const aperta = await attendi('a box to open', async () => (await this.schermo()).aperta);
        await this.sente(aperta, `Return on '${dopo}'`);
      }
    }
    const giro = detto();
    if (giro.includes(NAVIGAZIONE)) {
      this.mancati.push(`Orca went into browse mode in the round, keeping the keys: ` +
        JSON.stringify(giro.slice(giro.indexOf(NAVIGAZIONE) - 3, giro.indexOf(NAVIGAZIONE) + 1)));
    }
    // With the focus on 'avanti' no box judges F10, so the two resets are two announcements in a
    // row, the same text both times. The menu bar opened by F10 begins with 'Azzera conteggio';
    // Return runs it.
    for (const volte of ['once', 'again']) {
      this.tasto('F10');
      await this.sente('Azzera conteggio', 'F10');
      this.tasto('Return');
      await this.sente('Conteggio azzerato.', `'Azzera conteggio' chosen ${volte}`);
    }
    this.tasto('Return');
    await this.sente('dentro, riga 1', '\'avanti\' pressed by Return');
    for (const [comando, destra, testo, risposta] of [
      ['Informazioni', 1, ['Velmora'], [['Return', 'dentro, riga 1']]],
      ['Esci', 2, ['Vuoi uscire dal programma?'], [['Tab', 'No'], ['Return', 'dentro, riga 1']]],
    ]) {
      this.tasto('F10');
      for (let i = 0; i < destra; i += 1) this.tasto('Right');
      await this.sente(comando, `F10 and Right ${destra} times`);
      this.tasto('Return');
      for (const parole of testo) await this.sente(parole, `'${comando}' chosen`);
      for (const [simbolo, parole] of risposta) {
        this.tasto(simbolo);
        await this.sente(parole, `${simbolo} in the box of '${comando}'`);
      }
    }
    const tutto = detto();
    const meadow = tutto.filter((r) => r.includes(MAI));
    if (meadow.length) this.mancati.push(`Orca said '${MAI}': ${JSON.stringify(meadow)}`);
    if (this.mancati.length) {
      throw new Fallimento(`what a child did not hear:\n${this.mancati.join('\n')}`);
    }
    console.log(`Orca spoke ${tutto.length} utterances; ${esatti} right, ${errati} wrong answers`);
  }
}

async function main() {
  const argomenti = process.argv.slice(2);
  const sito = path.resolve(argomenti[argomenti.indexOf('--sito') + 1]);
  const servitore = await avviaServitore(sito);
  // A window on the desktop, its page in Chromium's accessibility tree, as a reader sees it; the
  // page opened as the browser starts, so the focus is in it, as after a click on a bookmark; the
  // browser in Italian, as the page is, so it offers no translation.
  const browser = await avviaChromium(['--force-renderer-accessibility', '--window-position=0,0',
    '--window-size=1024,768', '--lang=it', '--accept-lang=it', servitore.indirizzo], false);
  let stato = 0;
  let ascoltatore = null;
  try {
    const [pagina] = await browser.pages();
    ascoltatore = new Ascoltatore(pagina);
    await ascoltatore.gioca();
    console.log('passed');
  } catch (errore) {
    // What went unheard before the play stopped tells why it stopped.
    const prima = ascoltatore && !errore.message.startsWith('what') ? ascoltatore.mancati : [];
    const perche = errore instanceof Fallimento ? errore.message : errore.stack;
    console.log(`FAILED: ${[...prima, perche].join('\n')}\nOrca's last words: ` +
      JSON.stringify(detto().slice(-8)));
    stato = 1;
  } finally {
    await browser.close();
    await servitore.chiudi();
  }
  return stato;
}

main().then((stato) => { process.exitCode = stato; });
