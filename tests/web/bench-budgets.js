// The page's budgets, measured in headless Chromium on the desktop shape (a benchmark: it reports,
// it does not pass or fail unless --strict is given):
//   - bytes downloaded to play (all of it) and the wasm and js gzipped;
//   - the first drawn frame of the menu, after the page starts loading;
//   - main-thread time of busy frames in a rank-12 match (the frame callback: the game's step,
//     its drawing and putting the picture on the page);
//   - the longest frame while the music starts (the menu's first seconds and a match's start).
//   node tests/web/bench-budgets.js [SITE] [--loads N] [--strict]
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SHAPES, ask, launchBrowser, openMenu, pressCell, pressControl, serveSite, waitForState } from './page.js';

const args = process.argv.slice(2);
const strict = args.includes('--strict');
const loadsAt = args.indexOf('--loads');
const LOADS = loadsAt >= 0 ? Number(args[loadsAt + 1]) : 5;
const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--loads') || join(ROOT, 'build/web/site');

const MB = 1e6;
const rows = [];
function report(what, value, unit, budget) {
  const within = value <= budget;
  rows.push({ what, value, unit, budget, within });
  console.log(`${what.padEnd(52)} ${value.toFixed(unit === 'MB' ? 2 : 1).padStart(9)} ${unit.padEnd(3)}` +
              `  budget ${budget} ${unit}  ${within ? 'within' : 'OVER'}`);
}
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const percentile = (a, p) => [...a].sort((x, y) => x - y)[Math.min(a.length - 1, Math.floor(a.length * p))];

// Times every animation-frame callback of the page (the game's frame loop runs in one), and
// notes whether the page made an audio context.
// The first frames are also looked at, small: a frame that shows more than a few colours has
// drawn the menu (its title and buttons), not just the background.
function frameClock() {
  window.welkoFrames = [];
  window.welkoFirstDrawn = null;
  window.welkoAudioContexts = 0;
  const raf = window.requestAnimationFrame.bind(window);
  const look = document.createElement('canvas');
  look.width = 64;
  look.height = 36;
  const colours = (canvas) => {
    const g = look.getContext('2d', { willReadFrequently: true });
    g.drawImage(canvas, 0, 0, look.width, look.height);
    const px = g.getImageData(0, 0, look.width, look.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4) seen.add((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | px[i + 2] >> 4);
    return seen.size;
  };
  window.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    try {
      callback(t);
    } finally {
      const end = performance.now();
      window.welkoFrames.push([start, end - start]);
      if (window.welkoFirstDrawn === null && window.Module?.canvas?.width > 1 && colours(Module.canvas) > 8)
        window.welkoFirstDrawn = { at: end, frame: window.welkoFrames.length };
    }
  });
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Real = window[name];
    if (!Real) continue;
    window[name] = class extends Real {
      constructor(...a) {
        super(...a);
        window.welkoAudioContexts++;
      }
    };
  }
}

const site = await serveSite(SITE);
const browser = await launchBrowser();
try {
  // What a player downloads.
  const files = readdirSync(SITE).filter((f) => statSync(join(SITE, f)).isFile());
  let gz = 0;
  for (const f of files.filter((f) => /\.(wasm|js)$/.test(f))) gz += gzipSync(readFileSync(join(SITE, f)), { level: 9 }).length;

  const firstFrames = [];
  let downloaded = 0;
  for (let i = 0; i < LOADS; ++i) {
    const context = await browser.newContext(SHAPES.desktop);
    const page = await context.newPage();
    await page.addInitScript(frameClock);
    const sentBefore = site.bytesSent();
    await openMenu(page, site.url);
    await page.waitForFunction(() => window.welkoFirstDrawn !== null, null, { timeout: 30000 });
    const first = await page.evaluate(() => window.welkoFirstDrawn);
    firstFrames.push(first.at);
    if (i === 0) console.log(`the menu is first drawn in frame callback ${first.frame}`);
    await page.waitForTimeout(200);
    downloaded = Math.max(downloaded, site.bytesSent() - sentBefore);
    await context.close();
  }
  report('downloaded to play (all the server sent for one load)', downloaded / MB, 'MB', 6);
  report('wasm + js, gzipped (level 9)', gz / MB, 'MB', 2);
  report(`first drawn menu frame after load starts (median of ${LOADS})`, median(firstFrames), 'ms', 1500);
  report(`first drawn menu frame after load starts (worst of ${LOADS})`, Math.max(...firstFrames), 'ms', 1500);

  // The music starts with the menu, and again with a match.
  const context = await browser.newContext(SHAPES.desktop);
  const page = await context.newPage();
  await page.addInitScript(frameClock);
  await openMenu(page, site.url);
  await page.waitForTimeout(4000);
  const menuStart = await page.evaluate(() => window.welkoFrames.map((f) => f[1]));
  const longest = (times) => times.map((t, i) => [t, i + 1]).sort((a, b) => b[0] - a[0]).slice(0, 3)
    .map(([t, i]) => `frame ${i}: ${t.toFixed(1)} ms`).join(', ');
  console.log(`the menu's longest frames: ${longest(menuStart)}`);
  const audio = await page.evaluate(() => window.welkoAudioContexts);
  // A canvas keeps the kind of context it was first given: WebGL2 answers only if the page drew
  // with it.
  const drawing = await page.evaluate(() => (Module.canvas.getContext('webgl2') ? 'WebGL2' : 'Canvas 2D'));
  console.log(`the page draws with ${drawing}`);
  report('longest frame, the menu\'s first 4 s (its music starting)', Math.max(...menuStart), 'ms', 50);

  // A rank-12 match: its island built, then the hero's moves and the monsters' turns.
  await ask(page, 'store guidedMatchPlayed 1');
  await ask(page, 'store currentRank 12');
  await pressControl(page, 'MenuPlay', false);
  await waitForState(page, 'the play screen', (s) => s.screen === 'Play');
  const matchFrom = await page.evaluate(() => window.welkoFrames.length);
  await pressControl(page, 'PlayRanked', false);
  let s = await waitForState(page, 'the match', (s) => s.scene === 'game' && s.hero);
  await page.waitForTimeout(4000);
  const matchStart = await page.evaluate((from) => window.welkoFrames.slice(from).map((f) => f[1]), matchFrom);
  console.log(`the match's longest frames: ${longest(matchStart)}`);
  report('longest frame, a match\'s first 4 s (its music starting)', Math.max(...matchStart), 'ms', 50);
  s = await ask(page, 'state');
  while (s.popup) {
    await pressControl(page, `popup:${s.popup.buttons[0]}`, false);
    const title = s.popup.title;
    s = await waitForState(page, 'the popup answered', (n) => n.popup?.title !== title);
  }
  const busyFrom = await page.evaluate(() => window.welkoFrames.length);
  const steps = [[1, 0], [-1, 0], [0, 1], [0, -1], [1, -1], [-1, 1]];
  let moves = 0;
  for (let turn = 0; turn < 12; ++turn) {
    s = await waitForState(page, 'the hero\'s turn', (s) => s.gameOver || (s.inputState === 'Playing' && !s.enemyTurn?.running && !s.popup), 30000);
    if (s.gameOver) break;
    // A bump where a monster stands beside him, else a step onto free floor.
    const cells = (await ask(page, 'state cells')).cells;
    const at = new Map(cells.map((c) => [`${c.x},${c.y}`, c]));
    const taken = new Set(s.actors.map((a) => `${a.x},${a.y}`));
    const beside = steps.map(([dx, dy]) => [s.hero.x + dx, s.hero.y + dy]);
    const bump = beside.find(([x, y]) => s.actors.some((a) => a.x === x && a.y === y && a.type !== 'Pillar'));
    const step = beside.find(([x, y]) => at.get(`${x},${y}`)?.terrain === 'Floor' && !taken.has(`${x},${y}`));
    const to = bump || step;
    if (!to) break;
    await pressCell(page, to[0], to[1], false);
    await page.waitForTimeout(300);
    ++moves;
  }
  await page.waitForTimeout(1000);
  const busy = await page.evaluate((from) => window.welkoFrames.slice(from).map((f) => f[1]), busyFrom);
  const monsters = s.actors ? s.actors.length - 1 : 0;
  console.log(`rank-12 match: ${moves} hero turns, ${monsters} actors besides the hero, ${busy.length} frames timed`);
  report('rank-12 frame main-thread time, median', median(busy), 'ms', 4);
  report('rank-12 frame main-thread time, 95th percentile', percentile(busy, 0.95), 'ms', 4);
  report('rank-12 frame main-thread time, worst', Math.max(...busy), 'ms', 4);
  if (!audio) console.log('note: the page made no audio context, so no music played while these were measured');
  await context.close();
} finally {
  await browser.close();
  await site.close();
}
const over = rows.filter((r) => !r.within).length;
console.log(`${rows.length - over} within budget, ${over} over`);
if (strict && over) process.exit(1);
