// The page as an app a class relies on: offline after one visit, nothing downloaded again
// on the next, playable on a phone with its own keyboard and the page's keys, readable by
// a screen reader, and a clean end.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { join, resolve } from 'node:path';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import { servePage } from '../../platform/web/serve.mjs';
import { browserNames, withGame } from './page_driver.mjs';

const pageDir = process.env.WEB_PAGE_DIR ||
  resolve(fileURLToPath(new URL('.', import.meta.url)), '../../build/web/page');
const pageFiles = ['/', '/bridge_codes.js', '/page.js', '/storage_notice.js', '/lists_panel.js', '/index.js', '/index.wasm', '/index.data', '/manifest.webmanifest', '/icon-192.png', '/icon-512.png',
                   '/icon-maskable-512.png'];

let server;
before(async () => { server = await servePage(pageDir, 0, { record: true }); });
after(() => server.close());

// Places on the screen, in 320x200 screen pixels.
const menu = { configuration: [80, 57], misc4: [240, 82], leave: [240, 157] };
const setup = { name: [185, 95], play: [145, 135] };
const wordMenu = { addWords: [160, 68] };
const letters = 'etaoinshrdlucmfwypvbgkjqx';

function workerInCharge(game) {
  return game.waitFor(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null);
}

// The visible touch keys under the picture: their boxes.
function shownKeys(game) {
  return game.evaluate(() => [...document.querySelectorAll('#controls button')]
    .filter((key) => getComputedStyle(key).visibility !== 'hidden')
    .map((key) => key.getBoundingClientRect())
    .filter((r) => r.width > 0 && r.height > 0)
    .map((r) => ({ x: r.x, y: r.y, width: r.width, height: r.height })));
}

// What an install needs: an id that stays when the page moves within its site, and an
// icon a home screen may cut to its own shape.
test('the manifest has an id and a maskable icon, and every icon it names is there', async () => {
  const manifest = await (await fetch(server.url + 'manifest.webmanifest')).json();
  assert.equal(typeof manifest.id, 'string');
  const maskable = manifest.icons.filter((icon) => icon.purpose.split(' ').includes('maskable'));
  assert.equal(maskable.length, 1);
  for (const icon of manifest.icons) {
    const answer = await fetch(server.url + icon.src);
    assert.equal(answer.status, 200, icon.src);
    assert.equal(answer.headers.get('content-type'), 'image/png', icon.src);
    const png = Buffer.from(await answer.arrayBuffer());
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
});

test('serve.mjs answers a known version with 304 and a changed one in full', async () => {
  const first = await fetch(server.url + 'index.js');
  const etag = first.headers.get('etag');
  assert.ok(etag && first.headers.get('last-modified'), 'ETag and Last-Modified');
  assert.equal(first.headers.get('cache-control'), 'no-cache');
  const cases = [
    { headers: { 'If-None-Match': etag }, status: 304 },
    { headers: { 'If-None-Match': `"other", W/${etag}` }, status: 304 },
    { headers: { 'If-None-Match': '"other"' }, status: 200 },
    { headers: { 'If-Modified-Since': first.headers.get('last-modified') }, status: 304 },
    { headers: { 'If-Modified-Since': 'Thu, 01 Jan 1970 00:00:00 GMT' }, status: 200 },
  ];
  for (const c of cases) {
    const answer = await fetch(server.url + 'index.js', { headers: c.headers });
    assert.equal(answer.status, c.status, JSON.stringify(c.headers));
  }
  for (const path of ['../serve.mjs', '%2e%2e/%2e%2e/dev', 'sw.js']) {
    const answer = await fetch(server.url + path);
    assert.equal(answer.status, path === 'sw.js' ? 200 : 404, path);
  }
  const worker = await fetch(server.url + 'sw.js');
  assert.match(worker.headers.get('content-type'), /javascript/);
  assert.match(await worker.text(), /const version = '[0-9a-f]{16}'/, 'the worker carries the build hash');
});

for (const name of browserNames) {
  describe(name, () => {
    test('after one visit the page plays offline, and a second visit downloads no page file', async () => {
      await withGame(name, {}, async (browser) => {
        const game = browser.page;
        await game.open(server.url);
        await workerInCharge(game);

        server.requests.length = 0;
        await game.reload();
        await game.waitForPicture();
        const downloaded = server.requests.filter((r) => pageFiles.includes(r.path.replace(/\?.*/, '')) && r.status === 200);
        assert.deepEqual(downloaded, [], 'page files fetched again on the second visit');
        server.requests.length = 0;

        await game.setOffline(true);
        await game.reload();
        await game.waitForPicture();
        await game.start();
        await game.click(...menu.configuration);
        await game.click(...setup.play);
        await game.said(/^Playing list BASIC/);
        await game.press('e');
        assert.match(await game.lastAnnouncement(), /^e: (right|wrong)/);
        // Offline indeed: nothing of the page or its worker reached the server (but the
        // check of the worker's script that the online visit started, which may come late).
        assert.deepEqual(server.requests.filter((r) => r.path !== '/sw.js'), [], 'requests while offline');
      });
    });

    test('a new version put on the server reaches a player who has the old one', async () => {
      const folder = mkdtempSync(join(tmpdir(), 'wordgallows-page-'));
      cpSync(pageDir, folder, { recursive: true });
      const copy = await servePage(folder);
      try {
        await withGame(name, {}, async (browser) => {
          const game = browser.page;
          await game.open(copy.url);
          await workerInCharge(game);
          const oldWorker = readFileSync(join(folder, 'sw.js'), 'utf8');

          // A new build: another page, and the worker stamped anew as the build does it.
          const html = readFileSync(join(folder, 'index.html'), 'utf8');
          writeFileSync(join(folder, 'index.html'), html.replace('<title>Word Gallows</title>', '<title>Word Gallows, new</title>'));
          const source = fileURLToPath(new URL('../../platform/web/', import.meta.url));
          execFileSync('cmake', [`-DPAGE=${folder}`, `-DWORKER=${join(source, 'service_worker.js')}`, '-P', join(source, 'stamp_worker.cmake')]);
          assert.notEqual(readFileSync(join(folder, 'sw.js'), 'utf8'), oldWorker, 'a new version number');

          // The visit after the deploy finds the new worker, which takes over once it has the
          // new files; the one after that starts the new page.
          await game.reload();
          await game.waitForPicture();
          const newPageKept = () => game.evaluate(async () => {
            const keys = await caches.keys();
            if (keys.length !== 1) return false;
            const kept = await (await caches.open(keys[0])).match('./');
            return !!kept && (await kept.text()).includes('Word Gallows, new');
          });
          for (let tries = 0; !(await newPageKept()); ++tries) {
            assert.ok(tries < 100, 'the new worker never kept the new page');
            await game.sleep(200);
          }
          await game.reload();
          await game.waitForPicture();
          assert.equal(await game.title(), 'Word Gallows, new');
        });
      } finally {
        copy.close();
        rmSync(folder, { recursive: true, force: true });
      }
    });

    test('on a phone: the picture fills the width, names and words are typed on its keyboard, the keys are buttons', async () => {
      await withGame(name, { width: 390, height: 844, touch: true }, async (browser) => {
        const game = browser.page;
        await game.open(server.url);
        await game.tapOn('#notice-button');
        await game.waitFor(() => Module.page.started);

        const picture = await game.box('#screen');
        assert.equal(Math.round(picture.width), 390, 'the picture fills the width');
        for (const box of await shownKeys(game)) {
          assert.ok(box.y >= picture.y + picture.height - 1, 'keys under the picture');
          assert.ok(box.width >= 44 && box.height >= 44, 'a finger-sized key');
        }
        await game.screenshot('phone-menu');

        // The name: a tap on its field brings up the keyboard; its letters reach the game.
        await game.tap(...menu.configuration);
        await game.tap(...setup.name);
        assert.equal(await game.evaluate(() => document.activeElement.id), 'typing');
        await game.insertText('Ann');
        await game.settle();
        await game.pressKey('Enter');
        await game.settle();
        await game.tap(20, 20);  // away from the zones: the settings are drawn again
        await game.said(/name ANN\./);

        // A word, with the page's keys for help and scores and the keyboard for letters.
        await game.tap(...setup.play);
        await game.tapOn('#controls [data-key="F1"]');
        await game.settle();
        await game.said(/^Help:/);
        await game.tap(160, 100);
        await game.tapOn('#controls [data-key="F4"]');
        await game.settle();
        await game.said(/^High scores of list BASIC/);
        await game.tap(160, 100);
        await game.tapOn('#controls [data-keyboard]');
        for (const letter of letters) {
          await game.insertText(letter);
          await game.settle();
          if (await game.evaluate(() => Module.page.typingWanted === 2)) break;
        }
        assert.match(await game.lastAnnouncement(), /^Leave\?/);
        assert.ok(await game.visible('#controls [data-key="y"]'), 'Y and N while a question shows');
        await game.screenshot('phone-question');
        await game.tapOn('#controls [data-key="y"]');
        await game.settle();
        await game.said(/Best: ANN, /);
        await game.tap(160, 100);  // the game is over: back at the main menu

        // The editor: a tap on an empty line opens the keyboard and stores nothing.
        await game.tap(...menu.misc4);
        await game.tap(...wordMenu.addWords);
        await game.tap(160, 100);
        assert.equal(await game.evaluate(() => Module.page.typingWanted), 1, 'still on the word line');
        await game.insertText('zebra');
        await game.pressKey('Enter');
        await game.settle();
        await game.insertText('Striped horse');
        await game.pressKey('Enter');
        await game.settle();
        assert.ok(await game.visible('#controls [data-key="n"]'));
        await game.tapOn('#controls [data-key="n"]');
        await game.settle();
        const list = Buffer.from(await game.evaluate(() => Array.from(Module.page.readGameFile('MISC4.WRD')))).toString('latin1');
        assert.ok(list.includes('zebra') && list.includes('Striped horse'), 'the typed entry is stored');
        assert.ok(!list.includes('blank'), 'no "blank" entry from a tap');
      });
    });

    test('a screen reader hears the state after a guess, and the end is a clean page with Play again' +
         (name === 'firefox' ? ' (the start by Enter in Chromium only: headless Firefox does not make a key on a button its click)' : ''), async () => {
      await withGame(name, {}, async (browser) => {
        const game = browser.page;
        await game.open(server.url);
        const label = await game.evaluate(() => document.querySelector('canvas[role="application"]').getAttribute('aria-label'));
        assert.match(label, /^Word Gallows/);
        // The start button has the focus: Enter is its click.
        if (game.keysClickButtons) await game.pressKey('Enter');
        else await game.clickOn('#notice-button');
        await game.waitFor(() => Module.page.started);

        await game.click(...menu.configuration);
        await game.click(...setup.play);
        await game.press('e');
        // As a screen reader finds them: the game by its role and name, and the log with
        // the result of the guess as its latest entry.
        assert.equal((await game.byRole('application', label)).length, 1, 'the game in the accessibility tree');
        const [log] = await game.byRole('log', 'What the game says');
        assert.ok(log, 'the log in the accessibility tree');
        assert.ok(await game.evaluate(() => {
          const last = document.getElementById('spoken').lastElementChild;
          return last.tagName === 'P' && /^e: (right|wrong)\. Word: .* misses? left\.$/.test(last.textContent);
        }), 'the latest entry of the log, a paragraph');
        // Chromium gives its whole tree too (Firefox does not hand it out over WebDriver BiDi).
        const tree = await game.ariaSnapshot();
        if (tree !== null) {
          assert.match(tree, /application "Word Gallows/);
          assert.match(tree, /log "What the game says":[^]*paragraph: "e: (right|wrong)\. Word: .* misses? left\."/);
        }

        await game.press('Escape');
        await game.press('y');
        await game.press(' ');  // leaves the score table for the main menu
        await game.click(...menu.leave);
        await game.pressKey('y');  // the game ends: it waits for nothing more
        await game.waitFor(() => Module.page.exitCode !== null);
        assert.ok(!(await game.visible('#screen')), 'no stale question');
        const again = await game.byRole('button', 'Play again');
        assert.ok(again.length === 1 && again[0].visible, 'Play again, shown');
        assert.equal(await game.evaluate(() => document.activeElement.textContent), 'Play again');
        await game.screenshot('ended');
      });
    });
  });
}
