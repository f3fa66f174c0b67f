// What the browser tests and the budgets benchmark share: a static server for the site folder on
// 127.0.0.1, headless Chromium through playwright-core, the two shapes of screen, and questions
// to the running game (Module.welkoTest, answered from the harness's view of the game).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { delimiter, extname, join, normalize, resolve } from 'node:path';
import { chromium } from 'playwright-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
};

// Serves SITE on 127.0.0.1 at a free port; resolves to { url, close, bytesSent }.
export async function serveSite(site) {
  const root = resolve(site);
  let bytesSent = 0;
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root + '/') && file !== root) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-store',
      });
      res.end(body);
      bytesSent += body.length;
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    bytesSent: () => bytesSent,
    close: () => new Promise((ok) => server.close(ok)),
  };
}

// Chromium: WELKO_CHROMIUM when set, else the first chromium (or Chrome) on PATH.
export function findChromium() {
  if (process.env.WELKO_CHROMIUM) return process.env.WELKO_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
      const p = join(dir, name);
      if (dir && existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH: install it (Debian: apt-get install chromium) or set WELKO_CHROMIUM');
}

// Headless Chromium that reaches nothing but this machine. Its sandbox stays on, except as root,
// where Chromium does not start with it.
export function launchBrowser() {
  const root = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !root,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
}

// The two shapes the game is played on: a desktop window with a mouse, a phone on its side.
export const SHAPES = {
  desktop: { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false, isMobile: false },
  phone: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};

// One question to the game; null until the page has started it.
export function ask(page, question) {
  return page.evaluate((q) => (window.Module && Module.welkoTest ? Module.welkoTest(q) : null), question);
}

// Waits until the state the game dumps satisfies TEST (a function of the state); returns that
// state. On time out, the error shows what was waited for and the last state seen.
export async function waitForState(page, what, test, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let state = null;
  for (;;) {
    state = await ask(page, 'state');
    if (state && test(state)) return state;
    if (Date.now() > end) {
      const shown = state ? JSON.stringify({ scene: state.scene, screen: state.screen, mode: state.mode,
        inputState: state.inputState, hero: state.hero, popup: state.popup, powers: state.powers,
        targets: state.targets, score: state.score }) : 'no state (the game did not start)';
      throw new Error(`waited ${timeoutMs} ms for ${what}; last state: ${shown}`);
    }
    await page.waitForTimeout(50);
  }
}

// A canvas point (pixels from its top left, as the game answers) in page coordinates.
async function pagePoint(page, at) {
  return page.evaluate(({ x, y }) => {
    const c = Module.canvas;
    const r = c.getBoundingClientRect();
    return { x: r.left + (x * r.width) / c.width, y: r.top + (y * r.height) / c.height };
  }, at);
}

// A click with the mouse, or a tap on a touch screen, where the game says the thing is, held as
// long as a person's (a slider follows a held pointer, so a press and release within one frame
// would not move it).
const HOLD_MS = 60;
async function press(page, at, touch) {
  const p = await pagePoint(page, at);
  if (!touch) {
    await page.mouse.click(p.x, p.y, { delay: HOLD_MS });
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  const points = [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
  await page.waitForTimeout(HOLD_MS);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

export async function pressControl(page, name, touch) {
  const at = await ask(page, `control ${name}`);
  if (!at) throw new Error(`no active control named '${name}' on the page`);
  await press(page, at, touch);
}

// A press on a cell, once it holds still on the screen: the camera glides to frame the island
// when a match starts, and a person waits for that too.
export async function pressCell(page, x, y, touch, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let at = null;
  for (let same = 0; same < 3;) {
    const now = await ask(page, `cell ${x} ${y}`);
    if (!now) throw new Error(`no cell (${x}, ${y}) on the page`);
    same = at && Math.abs(now.x - at.x) < 0.5 && Math.abs(now.y - at.y) < 0.5 ? same + 1 : 0;
    at = now;
    if (Date.now() > end) throw new Error(`cell (${x}, ${y}) still moving on the screen after ${timeoutMs} ms`);
    await page.waitForTimeout(100);
  }
  await press(page, at, touch);
}

// Loads the page and waits for the menu's first drawn frame.
export async function openMenu(page, url) {
  await page.goto(url);
  return waitForState(page, 'the main menu', (s) => s.scene === 'mainmenu' && s.frame > 0, 30000);
}
