'use strict';
// Debian's Chromium, headless unless asked for a window on DISPLAY, driven through puppeteer-core
// (which brings no browser of its own).
const puppeteer = require('puppeteer-core');

// `altri`: more command-line switches.
function avviaChromium(altri = [], headless = true) {
  return puppeteer.launch({
    executablePath: process.env.VELMORA_CHROMIUM || '/usr/bin/chromium',
    headless,
    // The tests run as root, and Chromium's sandbox refuses to start as root.
    args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []), ...altri],
    defaultViewport: headless ? {width: 1024, height: 768} : null,
  });
}

module.exports = {avviaChromium};
