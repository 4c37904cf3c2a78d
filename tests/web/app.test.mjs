// The page as an app a class relies on: offline after one visit, nothing downloaded again
// on the next, playable on a phone with its own keyboard and the page's keys, readable by
// a screen reader, and a clean end.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { join, resolve } from 'node:path';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import { servePage } from '../../platform/web/serve.mjs';
import { openBrowser, Game } from './page_driver.mjs';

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

async function withBrowser(options, run) {
  const browser = await openBrowser(options);
  try {
    await run(browser);
  } finally {
    await browser.close();
  }
}

async function workerInCharge(page) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null,
                             null, { timeout: 20000 });
}

async function said(game, pattern) {
  await game.page.waitForFunction((source) => Module.page.announcements.some((t) => new RegExp(source).test(t)),
                                  pattern.source, { timeout: 10000 });
}

test('after one visit the page plays offline, and a second visit downloads no page file', async () => {
  await withBrowser({}, async (browser) => {
    const game = new Game(browser.page);
    await game.open(server.url);
    await workerInCharge(browser.page);

    server.requests.length = 0;
    await browser.page.reload();
    await game.waitForPicture();
    const downloaded = server.requests.filter((r) => pageFiles.includes(r.path.replace(/\?.*/, '')) && r.status === 200);
    assert.deepEqual(downloaded, [], 'page files fetched again on the second visit');

    await browser.page.context().setOffline(true);
    await browser.page.reload();
    await game.waitForPicture();
    await game.start();
    await game.click(...menu.configuration);
    await game.click(...setup.play);
    await said(game, /^Playing list BASIC/);
    await game.press('e');
    assert.match(await game.lastAnnouncement(), /^e: (right|wrong)/);
  });
});

test('a new version put on the server reaches a player who has the old one', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'wordgallows-page-'));
  cpSync(pageDir, folder, { recursive: true });
  const copy = await servePage(folder);
  try {
    await withBrowser({}, async (browser) => {
      const game = new Game(browser.page);
      await game.open(copy.url);
      await workerInCharge(browser.page);
      const oldWorker = readFileSync(join(folder, 'sw.js'), 'utf8');

      // A new build: another page, and the worker stamped anew as the build does it.
      const html = readFileSync(join(folder, 'index.html'), 'utf8');
      writeFileSync(join(folder, 'index.html'), html.replace('<title>Word Gallows</title>', '<title>Word Gallows, new</title>'));
      const source = fileURLToPath(new URL('../../platform/web/', import.meta.url));
      execFileSync('cmake', [`-DPAGE=${folder}`, `-DWORKER=${join(source, 'service_worker.js')}`, '-P', join(source, 'stamp_worker.cmake')]);
      assert.notEqual(readFileSync(join(folder, 'sw.js'), 'utf8'), oldWorker, 'a new version number');

      // The visit after the deploy finds the new worker, which takes over once it has the
      // new files; the one after that starts the new page.
      await browser.page.reload();
      await game.waitForPicture();
      const newPageKept = () => browser.page.evaluate(async () => {
        const keys = await caches.keys();
        if (keys.length !== 1) return false;
        const kept = await (await caches.open(keys[0])).match('./');
        return !!kept && (await kept.text()).includes('Word Gallows, new');
      });
      for (let tries = 0; !(await newPageKept()); ++tries) {
        assert.ok(tries < 100, 'the new worker never kept the new page');
        await browser.page.waitForTimeout(200);
      }
      await browser.page.reload();
      await game.waitForPicture();
      assert.equal(await browser.page.title(), 'Word Gallows, new');
    });
  } finally {
    copy.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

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

test('on a phone: the picture fills the width, names and words are typed on its keyboard, the keys are buttons', async () => {
  await withBrowser({ width: 390, height: 844, touch: true }, async (browser) => {
    const page = browser.page;
    const game = new Game(page);
    await game.open(server.url);
    await page.tap('#notice-button');
    await page.waitForFunction(() => Module.page.started);

    const picture = await page.locator('#screen').boundingBox();
    assert.equal(Math.round(picture.width), 390, 'the picture fills the width');
    const keys = page.locator('#controls button:visible');
    for (const box of await Promise.all((await keys.all()).map((k) => k.boundingBox()))) {
      assert.ok(box.y >= picture.y + picture.height - 1, 'keys under the picture');
      assert.ok(box.width >= 44 && box.height >= 44, 'a finger-sized key');
    }
    await game.screenshot('phone-menu');

    // The name: a tap on its field brings up the keyboard; its letters reach the game.
    await game.tap(...menu.configuration);
    await game.tap(...setup.name);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
    await page.keyboard.insertText('Ann');
    await game.settle();
    await page.keyboard.press('Enter');
    await game.settle();
    await game.tap(20, 20);  // away from the zones: the settings are drawn again
    await said(game, /name ANN\./);

    // A word, with the page's keys for help and scores and the keyboard for letters.
    await game.tap(...setup.play);
    await page.tap('#controls [data-key="F1"]');
    await game.settle();
    await said(game, /^Help:/);
    await game.tap(160, 100);
    await page.tap('#controls [data-key="F4"]');
    await game.settle();
    await said(game, /^High scores of list BASIC/);
    await game.tap(160, 100);
    await page.tap('#controls [data-keyboard]');
    for (const letter of letters) {
      await page.keyboard.insertText(letter);
      await game.settle();
      if (await page.evaluate(() => Module.page.typingWanted === 2)) break;
    }
    assert.match(await game.lastAnnouncement(), /^Leave\?/);
    assert.ok(await page.locator('#controls [data-key="y"]').isVisible(), 'Y and N while a question shows');
    await game.screenshot('phone-question');
    await page.tap('#controls [data-key="y"]');
    await game.settle();
    await said(game, /Best: ANN, /);
    await game.tap(160, 100);  // the game is over: back at the main menu

    // The editor: a tap on an empty line opens the keyboard and stores nothing.
    await game.tap(...menu.misc4);
    await game.tap(...wordMenu.addWords);
    await game.tap(160, 100);
    assert.equal(await page.evaluate(() => Module.page.typingWanted), 1, 'still on the word line');
    await page.keyboard.insertText('zebra');
    await page.keyboard.press('Enter');
    await game.settle();
    await page.keyboard.insertText('Striped horse');
    await page.keyboard.press('Enter');
    await game.settle();
    assert.ok(await page.locator('#controls [data-key="n"]').isVisible());
    await page.tap('#controls [data-key="n"]');
    await game.settle();
    const list = Buffer.from(await page.evaluate(() => Array.from(Module.page.readGameFile('MISC4.WRD')))).toString('latin1');
    assert.ok(list.includes('zebra') && list.includes('Striped horse'), 'the typed entry is stored');
    assert.ok(!list.includes('blank'), 'no "blank" entry from a tap');
  });
});

test('a screen reader hears the state after a guess, and the end is a clean page with Play again', async () => {
  await withBrowser({}, async (browser) => {
    const page = browser.page;
    const game = new Game(page);
    await game.open(server.url);
    const canvas = page.locator('canvas[role="application"]');
    assert.ok(await canvas.getAttribute('aria-label'));
    await page.keyboard.press('Enter');  // the start button has the focus
    await page.waitForFunction(() => Module.page.started);

    await game.click(...menu.configuration);
    await game.click(...setup.play);
    await game.press('e');
    const tree = await page.locator('body').ariaSnapshot();
    assert.match(tree, /application "Word Gallows/);
    assert.match(tree, /log "What the game says":[^]*paragraph: "e: (right|wrong)\. Word: .* misses? left\."/);

    await game.press('Escape');
    await game.press('y');
    await game.press(' ');  // leaves the score table for the main menu
    await game.click(...menu.leave);
    await page.keyboard.press('y');  // the game ends: it waits for nothing more
    await page.waitForFunction(() => Module.page.exitCode !== null);
    assert.ok(await canvas.isHidden(), 'no stale question');
    const again = page.getByRole('button', { name: 'Play again' });
    assert.ok(await again.isVisible());
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Play again');
    await game.screenshot('ended');
  });
});
