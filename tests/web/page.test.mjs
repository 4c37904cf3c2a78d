// The game in headless Chromium, played as a player plays it: the page built by the web
// preset (WEB_PAGE_DIR, by default build/web/page), served on 127.0.0.1.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';
import { servePage } from '../../platform/web/serve.mjs';
import { browserNames, openBrowser } from './page_driver.mjs';

const pageDir = process.env.WEB_PAGE_DIR ||
  resolve(fileURLToPath(new URL('.', import.meta.url)), '../../build/web/page');

let server;
before(async () => { server = await servePage(pageDir); });
after(() => server.close());

// Places on the screen, in 320x200 screen pixels.
const menu = {
  configuration: [80, 57], misc4: [240, 82],
  gap: [160, 70],  // between zones: no frame
};
const setup = { play: [145, 135] };
const wordMenu = { addWords: [160, 68], fixAndEdit: [160, 118] };
const board = {
  rest: [100, 159],           // on the board, on no letter
  z: [182, 146], zCell: [176, 142, 12, 12],
};
const wordPlaces = [135, 50, 185, 20];      // the blanks and uncovered letters
const triedLetters = [120, 176, 199, 14];   // letters tried, listed under the board
const scoreRows = [145, 30, 175, 160];      // both entries of the score table
const leaveBox = { top: [139, 94, 76, 1], inside: [141, 96, 72, 1] };

// Letters by how often they occur in English words: a word shows a change soonest.
const letters = 'etaoinshrdlucmfwypvbgkjqx';

function differ(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  }
  return n;
}

function uniform(pixels) {
  return pixels.every((v, i) => v === pixels[i % 4]);
}

async function region(game, [x, y, w, h]) {
  return game.pixels(x, y, w, h);
}

async function withGame(name, run, options = {}) {
  const browser = await openBrowser({ browser: name, ...options });
  try {
    const game = browser.page;
    await game.open(server.url);
    await run(game, browser);
  } finally {
    await browser.close();
  }
}

// The leave question's box, by its outline and its plain inside.
async function leaveQuestionShown(game) {
  const top = await region(game, leaveBox.top);
  const inside = await region(game, leaveBox.inside);
  return uniform(top) && uniform(inside) && differ(top.slice(0, 4), inside.slice(0, 4)) === 1;
}

// From the main menu to the play screen with the default settings.
async function startGame(game) {
  await game.click(...menu.configuration);
  await game.click(...setup.play);
  await game.move(...board.rest);
  await game.settle();
}

// The score table as F4 shows it during play, then back to the game.
async function scoresDuringPlay(game) {
  await game.press('F4');
  const rows = await region(game, scoreRows);
  await game.press(' ');
  return rows;
}

for (const name of browserNames) {
  describe(name, () => {
    test('the main menu appears, answers the pointer and takes the game keys from the browser', async () => {
      await withGame(name, async (game) => {
        assert.deepEqual(await game.canvasSize(), [320, 200]);
        const picture = await region(game, [0, 0, 320, 200]);
        assert.ok(!uniform(picture), 'the menu picture is on the canvas');

        await game.start();
        // The highlight frame comes with the pointer on a zone and goes when it leaves.
        await game.move(...menu.gap);
        await game.settle();
        const plain = await game.pixel(20, 57);
        await game.move(...menu.configuration);
        await game.settle();
        assert.notDeepEqual(await game.pixel(20, 57), plain, 'frame on the Configuration zone');
        await game.move(...menu.gap);
        await game.settle();
        assert.deepEqual(await game.pixel(20, 57), plain, 'frame gone in the gap');

        await game.evaluate(() => {
          window.keysSeen = [];
          window.addEventListener('keydown', (e) => window.keysSeen.push([e.key, e.defaultPrevented]));
        });
        const before = await region(game, [0, 0, 320, 200]);
        await game.press('F1');
        const help = await region(game, [0, 0, 320, 200]);
        assert.ok(differ(before, help) > 10000, 'F1 opens the help pages');
        await game.press('ArrowDown');
        assert.ok(differ(help, await region(game, [0, 0, 320, 200])) > 1000, 'Down turns to the second page');
        await game.press('ArrowUp');
        await game.press('Escape');
        await game.move(...menu.gap);
        await game.settle();
        assert.ok(differ(before, await region(game, [0, 0, 320, 200])) < 100, 'Esc leaves help');
        for (const key of ['F2', 'F3', 'F4', 'ArrowLeft', 'ArrowRight', 'Backspace', 'Tab', ' ']) await game.press(key);
        const seen = await game.evaluate(() => window.keysSeen);
        assert.equal(seen.length, 12);
        for (const [key, prevented] of seen) assert.ok(prevented, `${key} is kept from the browser`);
      });
    });

    test('the canvas keeps 4:3, by whole multiples where the window allows', async () => {
      await withGame(name, async (game) => {
        const cases = [
          // Filled to its right edge: the picture leaves the Word lists button its column.
          { window: [960, 720], box: [0, 12, 928, 696] },
          { window: [1000, 700], box: [180, 110, 640, 480] },
          { window: [1280, 500], box: [320, 10, 640, 480] },
          // Smaller than 320x240: the largest 4:3 that fits beside the Word lists button's column.
          { window: [300, 200], box: [1, 0, 266, 199] },
        ];
        for (const c of cases) {
          await game.setSize(...c.window);
          await game.sleep(100);
          const box = await game.box('#screen');
          assert.deepEqual([box.x, box.y, box.width, box.height].map((v) => Math.round(v * 2) / 2), c.box,
                           `window ${c.window}`);
        }
        const rendering = await game.evaluate(() => getComputedStyle(document.getElementById('screen')).imageRendering);
        assert.ok(['pixelated', 'crisp-edges'].includes(rendering), rendering);
      });
    });

    test('a click starts the page and its sound; the sound device rests between tunes', async () => {
      await withGame(name, async (game) => {
        assert.equal(await game.evaluate(() => Module.page.audio), null);
        const menuPicture = await region(game, [0, 0, 320, 200]);
        await game.start();
        assert.ok(differ(menuPicture, await region(game, [0, 0, 320, 200])) < 300, 'the starting click reaches no zone');
        await game.click(...menu.configuration);  // the click sound
        assert.ok(await game.evaluate(() => Module.page.tunes) > 0);
        await game.waitFor(() => Module.page.audio.state === 'suspended', null, { timeout: 3000 });
      });
    });

    test('a game judges typed and clicked letters, and its score outlasts closing the browser', async () => {
      await withGame(name, async (game, browser) => {
        await game.start();
        await startGame(game);
        const emptyTable = await scoresDuringPlay(game);
        await game.move(...board.rest);
        await game.settle();

        const word = await region(game, wordPlaces);
        const cell = await region(game, board.zCell);
        const tried = await region(game, triedLetters);
        await game.click(...board.z);
        await game.move(...board.rest);
        await game.settle();
        assert.ok(differ(cell, await region(game, board.zCell)) > 0, 'the clicked letter is struck out');
        let listed = await region(game, triedLetters);
        assert.ok(differ(tried, listed) > 0, 'the clicked letter is listed');

        let guessed = 0;
        while (differ(word, await region(game, wordPlaces)) === 0) {
          assert.ok(guessed < letters.length, 'typed letters never changed the word places');
          await game.press(letters[guessed++]);
          const now = await region(game, triedLetters);
          assert.ok(differ(listed, now) > 0, `typed ${letters[guessed - 1]} is listed`);
          listed = now;
        }
        await game.screenshot('play');

        // Leave: the word may be over (its leave question is up) or still going (Esc asks).
        if (!(await leaveQuestionShown(game))) await game.press('Escape');
        assert.ok(await leaveQuestionShown(game), 'the leave question');
        await game.press('y');
        const table = await region(game, scoreRows);
        await game.screenshot('scores');
        assert.ok(differ(emptyTable, table) > 50, 'the game is in the score table');

        // Closing the browser right after the game loses nothing.
        game = await browser.restart();
        await game.open(server.url);
        await game.start();
        await startGame(game);
        assert.equal(differ(table, await scoresDuringPlay(game)), 0, 'the score table after a restart');
      });
    });

    // The first word of a list as the page keeps it in the browser's storage, once it is saved
    // there (null until then).
    async function storedFirstWord(game, name) {
      return game.evaluate(async (path) => {
        const ask = (request) => new Promise((done, fail) => {
          request.onsuccess = () => done(request.result);
          request.onerror = () => fail(request.error);
        });
        const db = await ask(indexedDB.open('/game'));
        try {
          if (!db.objectStoreNames.contains('FILE_DATA')) return null;
          const file = await ask(db.transaction('FILE_DATA').objectStore('FILE_DATA').get(path));
          if (!file || !file.contents) return null;
          return new TextDecoder().decode(file.contents.slice(1, 1 + file.contents[0]));
        } finally {
          db.close();
        }
      }, `/game/${name}`);
    }

    for (const { locale, basic } of [
      { locale: 'de-DE', basic: 'apfel' },
      { locale: 'fr-FR', basic: 'pomme' },
      { locale: 'en-US', basic: 'apple' },
    ]) {
      test(`a first visit in a ${locale} browser gets that language's starter lists`, async () => {
        await withGame(name, async (game) => {
          let first = null;
          for (let tries = 0; tries < 100 && first === null; ++tries) {
            first = await storedFirstWord(game, 'BASIC.WRD');
            if (first === null) await game.sleep(100);
          }
          assert.equal(first, basic, 'BASIC in the browser\'s language');
          // The lists the language has none of of its own stay English.
          assert.equal(await storedFirstWord(game, 'MISC1.WRD'), 'alligator');
        }, { locale });
      });
    }

    test('a word added in the editor is still in its list after a reload', async () => {
      await withGame(name, async (game) => {
        const lastEntry = async () => {
          await game.click(...menu.misc4);
          await game.click(...wordMenu.fixAndEdit);
          await game.press('ArrowDown');  // before the first entry comes the last
          const rows = await game.pixels(0, 6 * 16, 640, 16);
          await game.press('Escape');
          await game.press('Escape');
          await game.move(...menu.gap);
          return rows;
        };
        await game.start();
        const starterLast = await lastEntry();

        await game.click(...menu.misc4);
        await game.click(...wordMenu.addWords);
        await game.type('zebra');
        await game.press('Enter');
        await game.type('Striped horse');
        await game.press('Enter');
        await game.press('n');
        await game.press('Escape');
        const added = await lastEntry();
        assert.ok(differ(starterLast, added) > 0, 'the new word is the last entry');

        await game.reload();
        await game.waitForPicture();
        await game.start();
        assert.equal(differ(added, await lastEntry()), 0, 'the new word after a reload');
      });
    });

    test('the text cursor blinks in its own cell, and nothing else of the text screen is drawn again', async () => {
      await withGame(name, async (game) => {
        await game.start();
        await game.click(...menu.misc4);
        await game.click(...wordMenu.addWords);
        await game.type('lan');
        // Samples over a little more than a whole blink cycle (4 steps of 114 ms), compared in
        // the page: the rectangle of every pixel that changed.
        const [left, top, right, bottom] = await game.evaluate(async () => {
          const canvas = document.getElementById('screen');
          const read = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          const first = read();
          let box = [canvas.width, canvas.height, -1, -1];
          for (let k = 0; k < 10; ++k) {
            await new Promise((r) => setTimeout(r, 55));
            const now = read();
            for (let i = 0; i < now.length; i += 4) {
              if (now[i] === first[i] && now[i + 1] === first[i + 1] && now[i + 2] === first[i + 2]) continue;
              const x = (i / 4) % canvas.width, y = Math.floor(i / 4 / canvas.width);
              box = [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)];
            }
          }
          return box;
        });
        assert.ok(right >= 0, 'the cursor blinks');
        assert.equal(Math.floor(left / 8), Math.floor(right / 8), 'in one column of cells');
        assert.equal(Math.floor(top / 16), Math.floor(bottom / 16), 'in one row of cells');
      });
    });
  });
}
