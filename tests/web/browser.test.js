// The game's page in headless Chromium, on a desktop shape (mouse) and a phone shape (touch):
// the menu, a setting changed, the first match (a bump, a spell aimed and cast), a move of the
// hero in the ranked match after it, a screenshot, the saved values found after a reload, and a
// ranked match left by reloading the page counted as lost.
//   node --test tests/web/   (WELKO_SITE: the site folder, default build/web/site;
//                             WELKO_SHOTS: where the screenshots go, default build/web/shots)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SHAPES, ask, launchBrowser, openMenu, pressCell, pressControl, serveSite, waitForState } from './page.js';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.WELKO_SITE || join(ROOT, 'build/web/site');
const SHOTS = process.env.WELKO_SHOTS || join(ROOT, 'build/web/shots');

let site;
let browser;
before(async () => {
  site = await serveSite(SITE);
  browser = await launchBrowser();
  mkdirSync(SHOTS, { recursive: true });
});
after(async () => {
  await browser?.close();
  await site?.close();
});

const popupTitled = (title) => (s) => s.popup?.title === title;

for (const [shape, options] of Object.entries(SHAPES)) {
  const touch = options.hasTouch;
  describe(`${shape} (${options.viewport.width}x${options.viewport.height} at ${options.deviceScaleFactor}x, ${touch ? 'touch' : 'mouse'})`, () => {
    let context;
    let page;
    const errors = [];
    before(async () => {
      context = await browser.newContext(options);
      page = await context.newPage();
      page.on('pageerror', (e) => errors.push(String(e)));
    });
    after(async () => context?.close());

    test('the menu draws and a setting changes', async () => {
      await openMenu(page, site.url);
      // The menu's buttons are revealed one after another.
      await page.waitForTimeout(2000);
      await pressControl(page, 'MenuSettings', touch);
      await waitForState(page, 'the settings screen', (s) => s.screen === 'Settings');
      // The middle of the track is half volume.
      await pressControl(page, 'SettingsSoundSlider', touch);
      const s = await waitForState(page, 'the sound at 50%', (s) => s.volumes?.sound === 50);
      assert.equal(s.volumes.soundShown, '50%');
    });

    test('Play leads into the first match: a bump, and a spell aimed and cast', async () => {
      await pressControl(page, 'MenuPlay', touch);
      await waitForState(page, 'the play screen', (s) => s.screen === 'Play');
      await pressControl(page, 'PlayRanked', touch);
      let s = await waitForState(page, 'the first match', (s) => s.scene === 'game' && s.inputState === 'Playing');
      assert.equal(s.mode, 'Guided');
      assert.deepEqual(s.hero, { id: 1, x: 9, y: 8 });
      // One page for both: the words follow the pointer in use.
      s = await waitForState(page, 'the lesson\'s tip', (s) => s.tip);
      assert.match(s.tip, touch ? /^Tap the rat/ : /^Click the rat/);
      // The rat beside him, bumped into the water.
      await pressCell(page, 10, 8, touch);
      s = await waitForState(page, 'the first lesson explained', popupTitled('Splash!'));
      assert.equal(s.score, 4);
      await pressControl(page, 'popup:OK', touch);
      await waitForState(page, 'the second lesson', (s) => s.info?.startsWith('Another one!') && !s.popup);
      await pressCell(page, 8, 8, touch);
      await waitForState(page, 'the second lesson explained', popupTitled('Combo!'));
      await pressControl(page, 'popup:OK', touch);
      s = await waitForState(page, 'the spell lesson', (s) => s.powers?.[0]?.mode === 'Ready' && !s.popup);
      assert.equal(s.powers[0].type, 'Firebomb');
      // Aimed: the button lights the tiles it may hit; cast on the one between him and the rat.
      await pressControl(page, 'power0', touch);
      s = await waitForState(page, 'the spell aimed', (s) => s.inputState === 'UsingPower');
      assert.ok(s.targets.some(([x, y]) => x === 9 && y === 9), `targets ${JSON.stringify(s.targets)}`);
      await pressCell(page, 9, 9, touch);
      s = await waitForState(page, 'the spell cast', popupTitled('Firebomb!'));
      // The blast threw the rat into the water and Welko back a tile.
      assert.deepEqual(s.hero, { id: 1, x: 9, y: 7 });
      assert.equal(s.score, 14);
    });

    test('in the ranked match that follows, a press on a free tile moves the hero', async () => {
      await pressControl(page, 'popup:OK', touch);
      await waitForState(page, 'the end of the lessons', popupTitled("You're ready!"));
      await pressControl(page, 'popup:Play', touch);
      let s = await waitForState(page, 'the ranked match', (s) => s.mode === 'Ranked' && s.hero);
      // Its welcome, then the board.
      while (s.popup) {
        await pressControl(page, `popup:${s.popup.buttons[0]}`, touch);
        const before = s.popup.title;
        s = await waitForState(page, 'the popup answered', (n) => n.popup?.title !== before);
      }
      s = await waitForState(page, 'the board at rest', (s) => s.inputState === 'Playing' && !s.enemyTurn?.running);
      const from = s.hero;
      const cells = (await ask(page, 'state cells')).cells;
      const taken = new Set(s.actors.map((a) => `${a.x},${a.y}`));
      // The six tiles beside a hex (axial steps), and of those a free floor tile off the edge.
      const steps = [[1, 0], [-1, 0], [0, 1], [0, -1], [1, -1], [-1, 1]];
      const beside = (c) => steps.some(([dx, dy]) => c.x === from.x + dx && c.y === from.y + dy);
      const to = cells.find((c) => beside(c) && c.terrain === 'Floor' && !c.edge && !c.effects.length &&
                                   !taken.has(`${c.x},${c.y}`));
      assert.ok(to, `a free floor tile beside the hero at ${from.x},${from.y}`);
      await pressCell(page, to.x, to.y, touch);
      s = await waitForState(page, `the hero on ${to.x},${to.y}`, (s) => s.hero?.x === to.x && s.hero?.y === to.y);
      // The island's tiles fly in for a few seconds after the match starts; the picture waits.
      await page.waitForTimeout(6000);
      await page.screenshot({ path: join(SHOTS, `${shape}-match.png`) });
      assert.deepEqual(errors, []);
    });

    test('after a reload the page has the saved values', async () => {
      // The store writes a burst of changes within half a second of game time, and the page then
      // copies its folder to the browser's storage: the reload waits for the copies to stop.
      let syncs = -1;
      for (let same = 0, end = Date.now() + 10000; same < 5 && Date.now() < end;) {
        await page.waitForTimeout(200);
        const now = await page.evaluate(() => Module.welkoStoreSyncs);
        same = now === syncs && now > 0 ? same + 1 : 0;
        syncs = now;
      }
      assert.ok(syncs > 0, `the page copied its saves to the browser's storage (copies made: ${syncs})`);
      await page.reload();
      await openMenu(page, site.url);
      const sound = await ask(page, 'store soundVolume');
      const guided = await ask(page, 'store guidedMatchPlayed');
      assert.equal(sound.int, 50, 'the sound volume set before the reload');
      assert.equal(guided.int, 1, 'the first match marked as played');
      // And the player sees it: Play now starts a ranked match, not the first match again.
      await page.waitForTimeout(2000);
      await pressControl(page, 'MenuPlay', touch);
      await waitForState(page, 'the play screen', (s) => s.screen === 'Play');
      await pressControl(page, 'PlayRanked', touch);
      const s = await waitForState(page, 'a match', (s) => s.scene === 'game' && s.mode);
      assert.equal(s.mode, 'Ranked');
    });

    test('leaving the page in a ranked match counts as a loss, as closing the game does', async () => {
      const before = (await ask(page, 'store numLosses')).int;
      await waitForState(page, 'the ranked match under way', (s) => s.mode === 'Ranked' && s.hero);
      await page.reload();
      await openMenu(page, site.url);
      assert.equal((await ask(page, 'store numLosses')).int, before + 1, 'the match left counted as lost');
      // Leaving from the menu is no loss.
      await page.reload();
      await openMenu(page, site.url);
      assert.equal((await ask(page, 'store numLosses')).int, before + 1, 'no loss for leaving the menu');
    });
  });
}
