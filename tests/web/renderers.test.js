// The page's two ways of drawing give the same picture: WebGL2 where the browser has it, Canvas
// 2D where it has not (or where the address asks for it with ?draw=2d), and WebGL2 again after
// the browser took its context away and gave it back. Each page runs on a clock
// that moves exactly a sixtieth of a second a frame and stops after a set number of frames, so
// that the screenshots compared show the same moment of the menu.
//   node --test tests/web/   (WELKO_SITE: the site folder, default build/web/site)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { SHAPES, ask, findChromium, launchBrowser, serveSite } from './page.js';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.WELKO_SITE || join(ROOT, 'build/web/site');
const FRAMES = 90;

let site;
let browser;
let noWebGl;
before(async () => {
  site = await serveSite(SITE);
  browser = await launchBrowser();
  // The same browser with WebGL turned off, as on a machine that has none.
  noWebGl = await chromium.launch({
    executablePath: findChromium(), headless: true, chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-3d-apis', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
});
after(async () => {
  await browser?.close();
  await noWebGl?.close();
  await site?.close();
});

// The page's clock: each animation frame moves it on a sixtieth of a second, until `limit` frames.
function frameClock(limit) {
  let now = 1000;
  let frames = 0;
  performance.now = () => now;
  const request = window.requestAnimationFrame.bind(window);
  window.welkoClockFrames = () => frames;
  window.requestAnimationFrame = (callback) => request(() => {
    if (frames < limit) {
      ++frames;
      now += 1000 / 60;
    }
    callback(now);
  });
}

// The menu after FRAMES frames: which context the canvas has, and a screenshot (after `meanwhile`
// has done what it does to the page, when given).
async function menuAt(b, url, meanwhile) {
  const context = await b.newContext(SHAPES.desktop);
  try {
    const page = await context.newPage();
    await page.addInitScript(frameClock, FRAMES);
    await page.goto(url);
    // Polled on a timer: polling on animation frames would move the clock.
    await page.waitForFunction((n) => window.welkoClockFrames?.() >= n, FRAMES, { polling: 100, timeout: 60000 });
    await page.waitForTimeout(300);
    if (meanwhile) await meanwhile(page);
    const state = await ask(page, 'state');
    const drawing = await page.evaluate(() => (document.getElementById('canvas').getContext('webgl2') ? 'webgl2' : '2d'));
    return { scene: state?.scene, drawing, png: await page.screenshot() };
  } finally {
    await context.close();
  }
}

// Per pixel, the largest difference of a colour channel (0-255) between two screenshots; and how
// many pixels of the first differ from its top left one (the background).
async function difference(a, b) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    return await page.evaluate(async ([a64, b64]) => {
      const pixels = async (b64) => {
        const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const ctx = canvas.getContext('2d');
        ctx.drawImage(bitmap, 0, 0);
        return ctx.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [pa, pb] = [await pixels(a64), await pixels(b64)];
      if (pa.width !== pb.width || pa.height !== pb.height) return { sameSize: false };
      const histogram = new Array(256).fill(0);
      let notBackground = 0;
      for (let i = 0; i < pa.data.length; i += 4) {
        let worst = 0;
        for (let c = 0; c < 3; ++c) worst = Math.max(worst, Math.abs(pa.data[i + c] - pb.data[i + c]));
        ++histogram[worst];
        if (pa.data[i] !== pa.data[0] || pa.data[i + 1] !== pa.data[1] || pa.data[i + 2] !== pa.data[2]) ++notBackground;
      }
      const pixelCount = pa.width * pa.height;
      const over = (level) => histogram.slice(level + 1).reduce((s, n) => s + n, 0);
      return { sameSize: true, pixelCount, notBackground, worst: histogram.findLastIndex((n) => n > 0), overEight: over(8) };
    }, [a.toString('base64'), b.toString('base64')]);
  } finally {
    await context.close();
  }
}

// Rounding in blending and in bilinear weights differs between the GPU and cairo by a level or
// two; a wrong blend, a flipped or shifted picture or missing text differs by far more.
function assertSamePicture(d) {
  assert.ok(d.sameSize, 'the two screenshots have the same size');
  assert.ok(d.notBackground > d.pixelCount / 5, `the menu is drawn (${d.notBackground} pixels are not background)`);
  assert.ok(d.worst <= 40, `no pixel differs by more than 40 levels (worst ${d.worst})`);
  assert.ok(d.overEight <= d.pixelCount / 1000, `at most 0.1% of pixels differ by more than 8 levels (${d.overEight})`);
}

let canvasMenu;
test('the page draws through WebGL2, the same menu as through Canvas 2D', async () => {
  const gl = await menuAt(browser, site.url);
  canvasMenu = await menuAt(browser, `${site.url}?draw=2d`);
  assert.equal(gl.drawing, 'webgl2');
  assert.equal(canvasMenu.drawing, '2d');
  assert.equal(gl.scene, 'mainmenu');
  assert.equal(canvasMenu.scene, 'mainmenu');
  assertSamePicture(await difference(canvasMenu.png, gl.png));
});

test('without WebGL the page draws the same menu through Canvas 2D', async () => {
  assert.ok(canvasMenu, 'the Canvas 2D menu of the test before');
  const fallback = await menuAt(noWebGl, site.url);
  assert.equal(fallback.drawing, '2d');
  assert.equal(fallback.scene, 'mainmenu');
  assertSamePicture(await difference(canvasMenu.png, fallback.png));
});

test('a lost WebGL context comes back and draws the same menu', async () => {
  assert.ok(canvasMenu, 'the Canvas 2D menu of the first test');
  const restored = await menuAt(browser, site.url, async (page) => {
    await page.evaluate(() => {
      window.welkoLoseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.welkoLoseContext.loseContext();
    });
    await page.waitForTimeout(300);
    await page.evaluate(() => window.welkoLoseContext.restoreContext());
    await page.waitForTimeout(500);
  });
  assert.equal(restored.drawing, 'webgl2');
  assertSamePicture(await difference(canvasMenu.png, restored.png));
});
