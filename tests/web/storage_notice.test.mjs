// The page's word about its storage: a notice beside the game when the browser keeps
// nothing (writes that fail, a quota used up, storage blocked), none when it keeps
// everything, and the game going on either way.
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

const menu = { misc4: [240, 82] };
const wordMenu = { addWords: [160, 68] };
const notSavedRow = [8, 19 * 16, 624, 16];  // text row 19 of the 640x400 text screen, inside the border

// Ways a browser refuses to keep the page's files, set up before any script of the page.
const refusals = [
  { name: 'a quota used up', words: 'Not saved: the disk is full', install: 'tiny quota' },
  {
    name: 'writes that fail for a full quota',
    words: 'Not saved: the disk is full',
    install: () => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    },
  },
  {
    name: 'storage blocked',
    words: 'Not saved: word lists and scores cannot be written',
    install: () => {
      IDBFactory.prototype.open = function () {
        throw new DOMException('Access to storage is denied.', 'SecurityError');
      };
    },
  },
];

function noticeText(game) {
  return game.evaluate(() => {
    const notice = document.getElementById('storage-notice');
    return notice ? notice.textContent : null;
  });
}

function probed(game) {
  return game.waitFor(() => Module.storageNotice && Module.storageNotice.probe !== null);
}

function blank(pixels) {
  return pixels.every((v, i) => v === pixels[i % 4]);
}

async function withPage(name, install, run) {
  // The browser's own quota for the page: a byte (as little as the browser takes).
  const quota = install === 'tiny quota' ? { origin: new URL(server.url).origin, bytes: 1 } : undefined;
  const browser = await openBrowser({ browser: name, quota });
  try {
    const game = browser.page;
    if (typeof install === 'function') await game.beforeScripts(install);
    await game.open(server.url);
    await probed(game);
    await run(game);
  } finally {
    await browser.close();
  }
}

// Types one entry into MISC4's list and gives text row 19 as it stands after the word.
async function addAWord(game) {
  await game.start();
  await game.click(...menu.misc4);
  await game.click(...wordMenu.addWords);
  await game.type('zebra');
  await game.press('Enter');
  const row = await game.pixels(...notSavedRow);
  await game.type('Striped horse');
  await game.press('Enter');
  await game.press('n');
  await game.press('Escape');
  return row;
}

for (const name of browserNames) {
  describe(name, () => {
    test('a browser that keeps the files shows no notice and no Not saved line', async () => {
      await withPage(name, null, async (game) => {
        assert.equal(await game.evaluate(() => Module.storageNotice.probe), 'ok');
        assert.equal(await noticeText(game), null);
        assert.ok(blank(await addAWord(game)), 'row 19 stays empty');
        assert.equal(await noticeText(game), null);
      });
    });

    for (const refusal of refusals) {
      test(`${refusal.name}: the notice says so and the game goes on`, async () => {
        await withPage(name, refusal.install, async (game) => {
          const text = await noticeText(game);
          assert.ok(text && text.startsWith(refusal.words), `the notice reads "${text}"`);
          const shown = await game.visible('#storage-notice');
          assert.ok(shown, 'the notice is visible');
          // The game answers as ever, and its own line tells of the entry it could not keep.
          assert.ok(!blank(await addAWord(game)), 'the Not saved line on row 19');
          assert.ok((await noticeText(game)).startsWith(refusal.words), 'the same words after a failed save');
        });
      });
    }
  });
}
