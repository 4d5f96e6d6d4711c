'use strict';
// A small static server for the unpacked release on a free loopback port. It can answer 404 for
// chosen files, as a server missing one would, and counts the requests each path got.
const fs = require('fs');
const http = require('http');
const path = require('path');

const TIPI = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.wav': 'audio/wav', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.json': 'application/json',
  '.css': 'text/css',
};

function avviaServitore(radice) {
  const negati = new Set();
  const richieste = new Map();
  const servitore = http.createServer((richiesta, risposta) => {
    const percorso = decodeURIComponent(new URL(richiesta.url, 'http://x').pathname);
    richieste.set(percorso, (richieste.get(percorso) || 0) + 1);
    const file = path.join(radice, percorso.endsWith('/') ? percorso + 'index.html' : percorso);
    if (negati.has(percorso) || !file.startsWith(radice + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      risposta.writeHead(404, {'Content-Type': 'text/plain'});
      risposta.end('not found');
      return;
    }
    risposta.writeHead(200, {'Content-Type': TIPI[path.extname(file)] || 'application/octet-stream',
                             'Cache-Control': 'no-store'});
    fs.createReadStream(file).pipe(risposta);
  });
  return new Promise((fatto) => servitore.listen(0, '127.0.0.1', () => fatto({
    indirizzo: `http://127.0.0.1:${servitore.address().port}/`,
    negati, richieste,
    chiudi: () => new Promise((chiuso) => { servitore.closeAllConnections(); servitore.close(chiuso); }),
  })));
}

module.exports = {avviaServitore};
