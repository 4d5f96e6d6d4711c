'use strict';
// A small static server for the unpacked release on a free loopback port. It can answer 404 for
// chosen files, as a server missing one would, hold a file back until told, and counts the
// requests each path got; it logs each request's start and end, and the page or worker that
// asked (its Referer). With `lento` it serves as a slow link would (see linea).
//   avviaServitore(radice, {lento: {latenza: 400, byteAlSecondo: 50000}})
//   avviaServitore(radice, {compresso: true})
const fs = require('fs');
const http = require('http');
const path = require('path');
const {promisify} = require('util');
const zlib = require('zlib');

const TIPI = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.wav': 'audio/wav', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.json': 'application/json',
  '.css': 'text/css',
};
const gzip = promisify(zlib.gzip);
// Milliseconds since 1970, as a page's performance.timeOrigin counts them.
const adesso = () => performance.timeOrigin + performance.now();

// A slow link shared by every connection, as a real one is: the responses with bytes to send take
// turns, a slice each, and the slices leave at `byteAlSecondo` all together, each written once its
// time on the line is over. Returns manda(risposta, corpo), which sends the body and ends it.
function linea(byteAlSecondo) {
  // 20 ms of the line: short enough for the turns to share it evenly, long enough for a timer.
  const fetta = Math.ceil(byteAlSecondo / 50);
  const coda = [];
  // When the slice now on the line is through, on performance.now(); the next one follows from
  // there, so a late timer does not slow the link down.
  let libera = 0;
  let occupata = false;
  const metti = (da) => {
    const invio = coda[0];
    libera = da + Math.min(fetta, invio.corpo.length - invio.da) * 1000 / byteAlSecondo;
    setTimeout(passa, libera - performance.now());
  };
  const passa = () => {
    const invio = coda.shift();
    // A response whose connection closed (its page gone) drops out of the turns.
    if (!invio.risposta.destroyed) {
      invio.risposta.write(invio.corpo.subarray(invio.da, invio.da + fetta));
      invio.da += fetta;
      if (invio.da < invio.corpo.length) coda.push(invio);
      else invio.risposta.end();
    }
    occupata = coda.length > 0;
    if (occupata) metti(libera);
  };
  return (risposta, corpo) => {
    coda.push({risposta, corpo, da: 0});
    if (occupata) return;
    occupata = true;
    metti(performance.now());
  };
}

// `lento`: every response starts `latenza` ms after its request came and goes over one link of
// `byteAlSecondo` (see linea). With it, or `compresso`, the program's files go compressed, as a
// web host sends them, the pictures and the sounds as they are.
function avviaServitore(radice, {lento, compresso: comprimi} = {}) {
  const negati = new Set();
  const registro = [];
  const trattenuti = new Map();
  const manda = lento && linea(lento.byteAlSecondo);
  const servitore = http.createServer(async (richiesta, risposta) => {
    const percorso = decodeURIComponent(new URL(richiesta.url, 'http://x').pathname);
    const rinvio = richiesta.headers.referer;
    const voce = {percorso, da: rinvio && new URL(rinvio).pathname, inizio: adesso()};
    registro.push(voce);
    // A response whose connection closed first has no end.
    risposta.on('finish', () => { voce.fine = adesso(); });
    await trattenuti.get(percorso);
    const file = path.join(radice, percorso.endsWith('/') ? percorso + 'index.html' : percorso);
    let [stato, tipo, corpo] = [404, 'text/plain', Buffer.from('not found')];
    if (!negati.has(percorso) && file.startsWith(radice + path.sep) && fs.existsSync(file) &&
        fs.statSync(file).isFile()) {
      [stato, tipo, corpo] = [200, TIPI[path.extname(file)] || 'application/octet-stream', fs.readFileSync(file)];
    }
    const intestazioni = {'Content-Type': tipo, 'Cache-Control': 'no-store'};
    if (!lento && !comprimi) {
      risposta.writeHead(stato, intestazioni);
      risposta.end(corpo);
      return;
    }
    const compresso = /\bgzip\b/.test(richiesta.headers['accept-encoding'] || '') && !/^(audio|image)\//.test(tipo);
    if (compresso) intestazioni['Content-Encoding'] = 'gzip';
    [corpo] = await Promise.all([compresso ? gzip(corpo) : corpo,
      lento && new Promise((fatto) => setTimeout(fatto, lento.latenza))]);
    if (risposta.destroyed) return;
    risposta.writeHead(stato, {...intestazioni, 'Content-Length': corpo.length});
    if (lento) manda(risposta, corpo);
    else risposta.end(corpo);
  });
  return new Promise((fatto) => servitore.listen(0, '127.0.0.1', () => fatto({
    indirizzo: `http://127.0.0.1:${servitore.address().port}/`,
    negati, registro,
    // How many requests each path got.
    get richieste() {
      const conti = new Map();
      for (const {percorso} of registro) conti.set(percorso, (conti.get(percorso) || 0) + 1);
      return conti;
    },
    // Holds back the responses to `percorso` until the function it returns is called.
    trattieni: (percorso) => {
      let rilascia;
      trattenuti.set(percorso, new Promise((fatto) => { rilascia = fatto; }));
      return () => {
        trattenuti.delete(percorso);
        rilascia();
      };
    },
    chiudi: () => new Promise((chiuso) => { servitore.closeAllConnections(); servitore.close(chiuso); }),
  })));
}

module.exports = {avviaServitore};
