// The little of a browser's page that building a window uses, under node, for anteprima.cpp:
// elements with their attributes, styles and children, written out as HTML; a picture's bytes
// become a data: URL, as the page written out cannot reach the program's memory.
(() => {
  const fs = require('fs');

  const VUOTI = new Set(['img', 'input']);
  const testoHtml = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  const attributoHtml = (s) => testoHtml(s).replace(/"/g, '&quot;');
  const trattini = (nome) => nome.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());

  class Elemento {
    constructor(tag) {
      this.tag = tag;
      this.attributi = new Map();
      this.figli = [];
      this.genitore = null;
      this.style = {};
      const el = this;
      this.classList = {
        remove(c) { el.className = el.className.split(' ').filter((x) => x && x !== c).join(' '); },
      };
    }
    setAttribute(nome, valore) { this.attributi.set(nome, String(valore)); }
    getAttribute(nome) { return this.attributi.has(nome) ? this.attributi.get(nome) : null; }
    removeAttribute(nome) { this.attributi.delete(nome); }
    toggleAttribute(nome, acceso) {
      if (acceso) this.setAttribute(nome, '');
      else this.removeAttribute(nome);
    }
    append(...nodi) { for (const n of nodi) this.aggiungi(n, this.figli.length); }
    aggiungi(nodo, dove) {
      if (nodo instanceof Elemento) {
        nodo.remove();
        nodo.genitore = this;
      }
      this.figli.splice(dove, 0, nodo);
    }
    remove() {
      if (this.genitore) this.genitore.figli.splice(this.genitore.figli.indexOf(this), 1);
      this.genitore = null;
    }
    addEventListener() {}
    set textContent(testo) { this.figli = [String(testo)]; }
    get outerHTML() {
      const stile = Object.entries(this.style).map(([k, v]) => `${trattini(k)}: ${v};`).join(' ');
      const attributi = [...this.attributi, ...(stile ? [['style', stile]] : [])]
        .map(([k, v]) => (v === '' ? ` ${k}` : ` ${k}="${attributoHtml(v)}"`)).join('');
      if (VUOTI.has(this.tag)) return `<${this.tag}${attributi}>`;
      return `<${this.tag}${attributi}>${this.innerHTML}</${this.tag}>`;
    }
    get innerHTML() { return this.figli.map((f) => (f instanceof Elemento ? f.outerHTML : testoHtml(f))).join(''); }
  }
  // Properties the page reflects as attributes.
  // (No destructuring in a for-of: Emscripten's optimizer of this release misreads it.)
  [['className', 'class'], ['type', 'type'], ['value', 'value'], ['src', 'src'], ['alt', 'alt'],
    ['href', 'href'], ['tabIndex', 'tabindex']].forEach(([proprieta, attributo]) => {
    Object.defineProperty(Elemento.prototype, proprieta, {
      get() { return this.getAttribute(attributo) || ''; },
      set(valore) { this.setAttribute(attributo, valore); },
    });
  });

  const radice = new Elemento('div');
  const documento = {
    createElement: (tag) => new Elemento(tag),
    getElementById: (id) => (id === 'velmora' ? radice : null),
    querySelector: () => null,
    addEventListener() {},
  };
  globalThis.document = documento;
  globalThis.Blob = class {
    constructor(parti, opzioni) {
      this.dati = Buffer.concat(parti.map((p) => Buffer.from(p)));
      this.type = opzioni.type;
    }
  };
  URL.createObjectURL = (blob) => `data:${blob.type};base64,${blob.dati.toString('base64')}`;

  // The first button inside `elemento`, depth first, or null.
  const primoPulsante = (elemento) => {
    for (const figlio of elemento.figli) {
      const trovato = !(figlio instanceof Elemento) ? null : figlio.tag === 'button' ? figlio : primoPulsante(figlio);
      if (trovato) return trovato;
    }
    return null;
  };

  // Puts the window built so far into the page's #velmora, shown and marked as the stand-in, its
  // button focused, with `tavolozza`, the palette's CSS colours in order, as JSON in its
  // data-tavolozza.
  globalThis.velmoraScriviPagina = (tavolozza) => {
    const [pagina, uscita] = process.argv.slice(2);
    const finestra = radice.figli.find((f) => f instanceof Elemento && f.tag === 'section');
    if (!pagina || !uscita || !finestra) {
      console.error('velmora_anteprima: give the page and the output file; the window must be built');
      return 1;
    }
    const pulsante = primoPulsante(finestra);
    if (!pulsante) {
      console.error('velmora_anteprima: the window has no button to press');
      return 1;
    }
    finestra.classList.remove('nascosta');
    finestra.setAttribute('data-anteprima', '');
    finestra.setAttribute('data-tavolozza', JSON.stringify(tavolozza));
    // Enter and Space reach it from the first frame that shows it, as they reach the program's
    // own window's, which takes the focus as it is shown; the page's scripts after it may still
    // be on their way.
    pulsante.setAttribute('autofocus', '');
    const testo = fs.readFileSync(pagina, 'utf8');
    const segno = '<div id="velmora"></div>';
    if (!testo.includes(segno)) {
      console.error(`velmora_anteprima: ${pagina} has no ${segno}`);
      return 1;
    }
    fs.writeFileSync(uscita, testo.replace(segno, `<div id="velmora">${radice.innerHTML}</div>`));
    return 0;
  };
})();
