// The page as a class uses it, in Chromium and in Firefox ESR: two tabs of one profile
// never undo each other's saves, every announcement reaches the screen reader's log, the
// letters of the board are keys a finger can hit, and no touch key is off the screen or
// under another control.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';
import { servePage } from '../../platform/web/serve.mjs';
import { readText, writeAndSave } from './browsers.mjs';
import { browserNames, withGame } from './page_driver.mjs';

const pageDir = process.env.WEB_PAGE_DIR ||
  resolve(fileURLToPath(new URL('.', import.meta.url)), '../../build/web/page');

let server;
before(async () => { server = await servePage(pageDir); });
after(() => server.close());

// Places on the screen, in 320x200 screen pixels.
const menu = { configuration: [80, 57] };
const setup = { play: [145, 135], name: [185, 95] };
const letters = 'etaoinshrdlucmfwypvbgkjqx';

// From the start, by taps, to a word being played: the letter keys show.
async function playOnTouch(tab) {
  await tab.goto(server.url);
  await tab.waitForPicture();
  await tab.tapAt(5, 5);
  await tab.waitFor(() => Module.page.started && Module.page.touch);
  await tab.tap(...menu.configuration);
  await tab.tap(...setup.play);
  await tab.waitFor(() => !document.getElementById('letters').hidden);
}

function noticeText(tab) {
  return tab.evaluate(() => (document.getElementById('notice').hidden ? null
                                                                     : document.getElementById('notice-text').textContent));
}

for (const name of browserNames) {
  describe(name, () => {
    // In both orders: the score first in the first tab and the list in the second, then
    // the other way round.
    const orders = [
      { first: ['MISC2.SCR', 'score of the first tab'], second: ['MISC1.WRD', 'list of the second tab'] },
      { first: ['MISC1.WRD', 'list of the first tab'], second: ['MISC2.SCR', 'score of the second tab'] },
    ];
    for (const order of orders) {
      test(`two tabs: ${order.first[0]} written in one and ${order.second[0]} in the other both last`, async () => {
        await withGame(name, {}, async (browser) => {
          const one = browser.page;
          await one.goto(server.url);
          await one.waitForPicture();
          assert.equal(await writeAndSave(one, ...order.first), 1);

          // The second tab does not start a game of its own: it says why, and offers to
          // play here.
          const two = await browser.newTab();
          await two.goto(server.url);
          await two.waitFor(() => Module.page && Module.page.elsewhere === true);
          assert.equal(await noticeText(two), 'Word Gallows is open in another tab.');
          assert.ok((await two.evaluate(() => Module.page.announcements)).includes(
            'Word Gallows is open in another tab. Play here?'));
          assert.equal(await two.evaluate(() => document.getElementById('notice-button').textContent), 'Play here');

          // Taking over: the first tab saves and lets go, and says so; the second reads
          // the folder with the first tab's write in it.
          await two.evaluate(() => document.getElementById('notice-button').click());
          await two.waitForPicture();
          await one.waitFor(() => Module.page.handedOver && Module.page.elsewhere);
          assert.equal(await noticeText(one), 'The game went on in another tab.');
          assert.equal(await readText(two, order.first[0]), order.first[1]);
          assert.equal(await writeAndSave(two, ...order.second), 1);

          // The first tab can no longer save over the second's folder.
          assert.equal(await writeAndSave(one, order.first[0], 'stale'), 0);

          await two.reload();
          await two.waitForPicture();
          assert.equal(await readText(two, order.first[0]), order.first[1]);
          assert.equal(await readText(two, order.second[0]), order.second[1]);
        });
      });
    }

    test('every announcement of a game played by keyboard is an entry of the log, whole', async () => {
      await withGame(name, {}, async (browser) => {
        const tab = browser.page;
        await tab.goto(server.url);
        await tab.waitForPicture();
        // Every entry the log receives, as the screen reader is told of it.
        await tab.evaluate(() => {
          window.logged = [];
          new MutationObserver((changes) => {
            for (const change of changes) {
              for (const node of change.addedNodes) {
                // An entry of its own: an element added to the region, not its text replaced.
                window.logged.push(node.nodeType === Node.ELEMENT_NODE && node.parentNode === change.target
                  ? node.textContent : { replaced: node.textContent });
              }
            }
          }).observe(document.getElementById('spoken'), { childList: true });
          window.saidBefore = Module.page.announcements.length;
        });
        await tab.clickAt(5, 5);
        await tab.waitFor(() => Module.page.started);
        await tab.click(...menu.configuration);
        await tab.click(...setup.name);
        for (const key of ['a', 'l', 'Backspace', 'Enter']) {
          await tab.press(key);
          await tab.settle();
        }
        await tab.click(...setup.play);
        // Letters until the word is over, then leave and see the table.
        for (const letter of letters) {
          await tab.press(letter);
          await tab.settle();
          if (await tab.evaluate(() => Module.page.typingWanted === Module.bridge.typing.answer)) break;
        }
        await tab.press('y');
        await tab.settle();
        await tab.press('Enter');
        await tab.settle();

        const [said, logged, role] = await tab.evaluate(() => [Module.page.announcements.slice(window.saidBefore), window.logged,
                                                                document.getElementById('spoken').getAttribute('role')]);
        // A log: a screen reader reads each entry added, whatever comes after it.
        assert.equal(role, 'log');
        assert.deepEqual(logged, said, 'each announcement is its own entry of the log, in order');
        // The name's letters read back as typed, and its erase key says what it took.
        const name = said.indexOf('A');
        assert.deepEqual(said.slice(name, name + 3), ['A', 'L', 'A, L removed.'], said.join(' | '));
        assert.ok(said.some((t) => /Word (won: |lost\. The word was )/.test(t)), said.join(' | '));
        const table = said.find((t) => t.startsWith('High scores'));
        assert.match(table, /, (1 word|[02-9]\d* words) won of /);
        // The log keeps the latest entries only, and never rewrites one.
        assert.ok(await tab.evaluate(() => document.getElementById('spoken').childElementCount <= 8));
      });
    });

    // The viewports of the phones and tablets a class has, upright and sideways.
    const viewports = [[360, 640], [390, 844], [844, 390], [820, 1180], [1180, 820], [640, 360]];

    // Rectangles of the shown touch keys and letters, and whether the key itself is what a
    // tap at its centre and near each edge reaches.
    function keyRects(tab) {
      return tab.evaluate(() => {
        const keys = [...document.querySelectorAll('#controls button, #controls select, #letters button')]
          .filter((key) => !key.closest('[hidden]') && getComputedStyle(key).visibility === 'visible');
        return keys.map((key) => {
          const r = key.getBoundingClientRect();
          const hits = [[0.5, 0.5], [0.05, 0.5], [0.95, 0.5], [0.5, 0.08], [0.5, 0.92]].map(([fx, fy]) => {
            const hit = document.elementFromPoint(r.left + fx * r.width, r.top + fy * r.height);
            return hit !== null && key.contains(hit);
          });
          return { text: key.id === 'language' ? 'language chooser' : key.textContent, x: r.left, y: r.top, w: r.width, h: r.height, hits,
                   letter: key.hasAttribute('data-letter') };
        });
      });
    }

    function checkKeys(rects, [width, height], what) {
      for (const r of rects) {
        const where = `${what}: ${r.text} at ${r.x},${r.y} ${r.w}x${r.h}`;
        assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.w <= width + 0.5 && r.y + r.h <= height + 0.5, 'outside the screen: ' + where);
        assert.ok(r.hits.every(Boolean), 'under another control: ' + where);
        assert.ok(r.w >= 24 && r.h >= 24, 'smaller than 24x24: ' + where);
      }
    }

    test('touch keys and letters: inside the screen, under no other control, at least 24x24, with and without a question', async () => {
      await withGame(name, { touch: true }, async (browser) => {
        const tab = browser.page;
        for (const size of viewports) {
          await tab.setSize(...size);
          await playOnTouch(tab);
          const playing = await keyRects(tab);
          await tab.screenshot(`${size.join('x')}-playing`);
          assert.equal(playing.filter((r) => r.letter).length, 26, `${size}: all the letters`);
          checkKeys(playing, size, `${size} playing`);
          // The lists button is one of the keys, and the language chooser beside it.
          assert.ok(playing.some((r) => r.text === 'Word lists'), `${size}: the Word lists key`);
          assert.ok(playing.some((r) => r.text === 'language chooser'), `${size}: the language chooser`);

          await tab.press('Escape');
          await tab.settle();
          await tab.waitFor(() => !document.querySelector('[data-key="n"]').hidden);
          const asked = await keyRects(tab);
          await tab.screenshot(`${size.join('x')}-question`);
          assert.ok(asked.some((r) => r.text === 'N No') && asked.some((r) => r.text === 'Keyboard'), `${size}: the answer keys`);
          assert.ok(asked.some((r) => r.text === 'language chooser'), `${size}: the language chooser`);
          assert.equal(asked.filter((r) => r.letter).length, 0, `${size}: no letters during the question`);
          checkKeys(asked, size, `${size} asked`);
        }
      });
    });

    for (const size of [[360, 640], [640, 360]]) {
      test(`a finger guesses a letter at its centre and its edge, and a tap between two guesses neither (${size})`, async () => {
        await withGame(name, { width: size[0], height: size[1], touch: true }, async (browser) => {
          const tab = browser.page;
          await playOnTouch(tab);
          const rects = await keyRects(tab);
          const byLetter = Object.fromEntries(rects.filter((r) => r.letter).map((r) => [r.text, r]));
          for (const r of Object.values(byLetter)) assert.ok(r.w >= 24 && r.h >= 24, `${r.text} is ${r.w}x${r.h}`);

          const said = () => tab.evaluate(() => Module.page.announcements.length);
          const last = () => tab.evaluate(() => Module.page.announcements[Module.page.announcements.length - 1]);
          const tapAndHear = async (x, y) => {
            const before = await said();
            await tab.tapAt(x, y);
            await tab.waitFor((n) => Module.page.announcements.length > n, before);
            return last();
          };
          // Between two neighbours of one row (the first two of the strip): nothing, not
          // even after a while.
          const [a, b] = [byLetter.A, byLetter.B];
          assert.ok(Math.abs(a.y - b.y) < 1 && b.x > a.x + a.w, 'A and B side by side, with a gap');
          const before = await said();
          await tab.tapAt((a.x + a.w + b.x) / 2, a.y + a.h / 2);
          await new Promise((resolve) => setTimeout(resolve, 500));
          await tab.settle();
          assert.equal(await said(), before, 'a tap between two letters guessed one');

          // The centre of E, then the very edge of T (its left edge, clear of its rounded
          // corners): each is a guess of its letter.
          assert.match(await tapAndHear(byLetter.E.x + byLetter.E.w / 2, byLetter.E.y + byLetter.E.h / 2), /^e[: ]/);
          assert.match(await tapAndHear(byLetter.T.x + 1, byLetter.T.y + byLetter.T.h / 2), /^t[: ]/);
        });
      });
    }
  });
}
