// The page's word-list panel: a file brought into a list and written out again gives the
// very bytes the command-line wordtool gives for the same file, and a list passed by link
// reaches another browser, into the list its player picks, never replacing one unasked.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { join, resolve } from 'node:path';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { spawnSync } from 'node:child_process';
import { servePage } from '../../platform/web/serve.mjs';
import { browserNames, openBrowser } from './page_driver.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const pageDir = process.env.WEB_PAGE_DIR || resolve(here, '../../build/web/page');
// The command-line tool of the native test build gives the bytes the page must give.
const wordtool = process.env.WORDTOOL || resolve(here, '../../build/test/tools/wordtool/wordtool');
const fixtures = resolve(here, '../unit/words/fixtures');
// The catalogues msgfmt wrote for the native build, which the page hands its word tool.
const catalogues = process.env.CATALOGUE_DIR || resolve(here, '../../build/test/po');

let server;
before(async () => { server = await servePage(pageDir); });
after(() => server.close());

// Runs the native wordtool in `folder`; gives what it wrote.
function nativeTool(folder, args) {
  const run = spawnSync(wordtool, args, { cwd: folder, encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  assert.ok(run.status === 0 || run.status === 1, `wordtool ${args.join(' ')}: ${run.stderr}`);
  return run.stdout + run.stderr;
}

async function withGame(name, options, run) {
  const browser = await openBrowser({ browser: name, ...options });
  try {
    await run(browser.page, browser);
  } finally {
    await browser.close();
  }
}

async function openPanel(game) {
  await game.clickOn('#lists-open');
  await game.waitForVisible('#lists');
}

function status(game, pattern) {
  return game.waitFor((source) => new RegExp(source).test(document.getElementById('lists-status').textContent),
                      pattern.source, { timeout: 30000 });
}

// A text list with nothing to fold: capitals, a hint too long, a word with a digit, two
// words, a comment.
const plainText = [
  '# brought in by a teacher',
  'Giraffe\tThe animal with the longest neck',
  'hedgehog\tIt rolls itself into a ball of spines when it is frightened by a dog',
  'r2d2\tA robot',
  'sea lion\tTwo words',
  'otter\tIt swims on its back',
  '',
].join('\n');

// Words from many languages, as a class collects them: accents, letters of their own, a
// letter typed as a base and combining marks, typographic quotes and dashes, a capital
// umlaut before small and capital letters (German spells them "Ae" and "AE"), another
// alphabet, and fullwidth letters.
const manyLanguages = [
  '# Wörter, mots, słowa',
  'Äpfel\tÄpfel und ÖL aus dem Süden',
  'Straße\tWo die Autos fahren',
  'pétale\t« Fleur » de l’été…',
  'cœur\tIl bat – toujours',
  'źdźbło\tŹdźbło trawy',
  'příliš\tŽluťoučký kůň',
  'ışık\tİstanbul’da güneş',
  'Vie\u0323\u0302t\tTiếng Việt, phở',
  'niño\t¿Qué tal? ¡Olé!',
  'Ærø\tÆble og sø',
  'кошка\tМяукает',
  'ｈｅｌｌｏ\tFullwidth, typed in Japanese',
  '',
].join('\n');

// Each file is imported in the page and by the native tool (with the same options), then
// written out as text and KVTML: the list, the report and both files must be the same bytes.
// A list with words is replaced only after asking; a list with none is simply filled.
// `lang` is the panel's choice of language, given to the tool as --lang.
const cases = [
  { name: 'garden.kvtml', bytes: readFileSync(join(fixtures, 'garden.kvtml')), list: 'BASIC', lang: '', asks: true },
  { name: 'animals.txt', bytes: Buffer.from(plainText), list: 'MISC6', lang: '', asks: false },
  { name: 'tiere.de.kvtml', bytes: readFileSync(join(fixtures, 'tiere.de.kvtml')), list: 'MISC5', lang: '', asks: false },
  { name: 'languages.txt', bytes: Buffer.from(manyLanguages), list: 'MISC4', lang: 'de', asks: true },
  { name: 'languages.txt', bytes: Buffer.from(manyLanguages), list: 'MISC3', lang: 'fr', asks: true },
];

for (const name of browserNames) {
  describe(name, () => {
    test('a KVTML or text file imported in the panel and exported again is byte for byte what wordtool makes', async () => {
      // A laptop's window: the picture leaves a margin for the panel's button.
      await withGame(name, { width: 1280, height: 720 }, async (game) => {
        await game.open(server.url);
        await game.start();
        for (const c of cases) {
          const folder = mkdtempSync(join(tmpdir(), 'wordgallows-lists-'));
          try {
            writeFileSync(join(folder, c.name), c.bytes);
            const langArgs = c.lang ? ['--lang', c.lang] : [];
            const nativeReport = nativeTool(folder, ['import', c.name, `${c.list}.WRD`, ...langArgs]);
            nativeTool(folder, ['export', `${c.list}.WRD`, `${c.list}.txt`]);
            nativeTool(folder, ['export', `${c.list}.WRD`, `${c.list}.kvtml`, ...langArgs]);
            const before = await game.gameFile(`${c.list}.WRD`);
            assert.equal(!!(before && before.length > 0), c.asks, `${c.list} holds words`);

            if (!(await game.visible('#lists'))) await openPanel(game);
            // Keys in the panel are the panel's: the list is picked with the keyboard and the
            // game gets none of them.
            await game.select('#lists-name', 'ADVCD');
            await game.focus('#lists-name');
            await game.pressKey('ArrowUp');
            assert.equal(await game.value('#lists-name'), 'BASIC');
            assert.equal(await game.evaluate(() => Module.page.queue.length), 0);
            await game.select('#lists-name', c.list);
            await game.select('#lists-lang', c.lang);

            await game.chooseFile('#lists-file', c.name, c.bytes);
            if (c.asks) {
              // The panel asks first, and Cancel keeps the words.
              await game.clickOn('#lists-import');
              await game.waitForVisible('#lists-ask');
              assert.match(await game.text('#lists-ask-text'), new RegExp(`^${c.list} has \\d+ words\\. Replace them`));
              await game.clickOn('#lists-ask-no');
              await status(game, /is unchanged/);
              assert.deepEqual(await game.gameFile(`${c.list}.WRD`), before);
              // No report of words written into a list that was left as it was.
              assert.equal(await game.visible('#lists-report'), false, 'a report after Cancel');
            }
            await game.clickOn('#lists-import');
            if (c.asks) {
              await game.waitForVisible('#lists-ask');
              await game.clickOn('#lists-ask-yes');
            }
            await status(game, new RegExp(`${c.list} now holds`));
            assert.equal(await game.visible('#lists-ask'), false);
            assert.equal(await game.text('#lists-report'), nativeReport);
            assert.deepEqual(await game.gameFile(`${c.list}.WRD`), readFileSync(join(folder, `${c.list}.WRD`)));

            for (const [button, file] of [['#lists-save-text', `${c.list}.txt`], ['#lists-save-kvtml', `${c.list}.kvtml`]]) {
              const saved = await game.download(button);
              assert.equal(saved.name, file);
              assert.deepEqual(saved.bytes, readFileSync(join(folder, file)), `${c.name}: ${file}`);
            }
          } finally {
            rmSync(folder, { recursive: true, force: true });
          }
        }
        await game.screenshot('lists-panel');
      });
    });

    // The page hands the tool its language's catalogue (the .mo's bytes, as msgfmt wrote it for
    // the native build): the report is then the native tool's under that language, and English
    // again once English is handed over.
    test('the panel\'s tool reports in the language whose catalogue the page hands it', async () => {
      await withGame(name, { width: 1280, height: 720 }, async (game) => {
        await game.open(server.url);
        await game.start();
        await openPanel(game);
        const folder = mkdtempSync(join(tmpdir(), 'wordgallows-lists-'));
        try {
          writeFileSync(join(folder, 'animals.txt'), plainText);
          // The last import goes into a list that has words: the panel asks first.
          for (const [language, list, asks] of [['fr', 'MISC5', false], ['pl', 'MISC6', false], ['en', 'MISC5', true]]) {
            const report = spawnSync(wordtool, ['import', 'animals.txt', `${list}.WRD`], {
              cwd: folder, encoding: 'utf8', env: { ...process.env, LANGUAGE: language, ASAN_OPTIONS: 'detect_leaks=0' },
            }).stdout;
            const bytes = language === 'en' ? null : Array.from(readFileSync(join(catalogues, `${language}.mo`)));
            await game.evaluate(([l, b]) => Module.page.setToolCatalogue(l, b && new Uint8Array(b)), [language, bytes]);
            await game.select('#lists-name', list);
            await game.select('#lists-lang', '');
            await game.chooseFile('#lists-file', 'animals.txt', Buffer.from(plainText));
            await game.clickOn('#lists-import');
            if (asks) {
              await game.waitForVisible('#lists-ask');
              await game.clickOn('#lists-ask-yes');
            }
            await status(game, new RegExp(`${list} now holds`));
            assert.equal(await game.text('#lists-report'), report, language);
            assert.equal(report.includes('were written'), language === 'en', `${language}: ${report}`);
          }
        } finally {
          rmSync(folder, { recursive: true, force: true });
        }
      });
    });

    // Windows of 4:3 leave the picture little or no margin: 1024x768 a narrow one at each
    // side, 1280x960 none at all at a whole multiple. Before the start and during a game the
    // panel's button is there, beside the picture and on none of it, and a click on it opens
    // the panel.
    test('in a 4:3 window the panel\'s button is beside the picture before the start and during a game, and opens the panel', async () => {
      const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
      for (const [width, height, touch] of [[1024, 768, false], [1280, 960, false], [800, 600, false], [1024, 768, true]]) {
        await withGame(name, { width, height, touch }, async (game) => {
            const where = `${width}x${height}${touch ? ' touch' : ''}`;
          await game.open(server.url);
          // Before the start, too, the button is off the picture.
          await game.waitForVisible('#lists-open');
          const early = await game.box('#lists-open');
          assert.ok(!overlaps(early, await game.box('#screen')), `${where}: the button is off the picture before the start`);
          await game.start();
          // From the main menu to the play screen.
          for (const [x, y] of [[80, 57], [145, 135]]) {
            if (touch) await game.tap(x, y);
            else await game.click(x, y);
          }
          await game.screenshot(`lists-button-${width}x${height}${touch ? '-touch' : ''}`);
          assert.ok(await game.visible('#lists-open'), `${where}: the button shows`);
          const button = await game.box('#lists-open');
          const picture = await game.box('#screen');
          assert.ok(!overlaps(button, picture), `${where}: the button ${JSON.stringify(button)} is off the picture ${JSON.stringify(picture)}`);
          assert.ok(button.x >= 0 && button.y >= 0 && button.x + button.width <= width && button.y + button.height <= height,
                    `${where}: the button is inside the window`);
          assert.ok(button.width >= 24 && button.height >= 24, `${where}: the button is big enough to hit`);
          // Playwright's click lands only on what is on top at the button's centre.
          if (touch) await game.tapOn('#lists-open');
          else await game.clickOn('#lists-open');
          await game.waitForVisible('#lists');
          const panel = await game.box('#lists');
          assert.ok(!overlaps(panel, await game.box('#screen')), `${where}: the panel is beside the picture`);
          await game.clickOn('#lists-close');
          await game.waitForVisible('#lists-open');
        });
      }
    });

    test('a list passed by link goes into the list its player picks, after asking, and lasts' +
         (name === 'firefox' ? ' (the panel opened by Enter in Chromium only: headless Firefox does not make a key on a button its click)' : ''), async () => {
      let link, sent;
      await withGame(name, {}, async (game) => {
        await game.open(server.url);
        // The keyboard reaches the panel from the start notice without starting the game.
        await game.waitForVisible('#lists-open');
        await game.focus('#notice-button');
        await game.pressKey('Shift+Tab');
        assert.equal(await game.evaluate(() => document.activeElement.id), 'lists-open');
        if (game.keysClickButtons) await game.pressKey('Enter');
        else await game.clickOn('#lists-open');
        await game.waitForVisible('#lists');
        assert.equal(await game.evaluate(() => document.activeElement.id), 'lists-name');
        assert.equal(await game.evaluate(() => Module.page.started), false);
        await game.select('#lists-name', 'ADVCD');
        await game.clickOn('#lists-link');
        await status(game, /The link to ADVCD/);
        link = await game.value('#lists-link-text');
        sent = await game.gameFile('ADVCD.WRD');
      });
      assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/#words=[A-Za-z0-9_-]+$/);

      // Another browser, another player's lists.
      await withGame(name, { width: 390, height: 844, touch: true }, async (game, browser) => {
        await game.open(link);
        await game.waitForVisible('#lists-ask');
        assert.equal(await game.evaluate(() => location.hash), '', 'the link is taken once');
        await game.screenshot('lists-link-phone');
        await game.select('#lists-name', 'MISC3');
        const before = await game.gameFile('MISC3.WRD');
        await game.clickOn('#lists-ask-yes');
        await game.waitForVisible('#lists-ask', 'Replace them');
        await game.clickOn('#lists-ask-no');
        await status(game, /MISC3 is unchanged/);
        assert.deepEqual(await game.gameFile('MISC3.WRD'), before);
        assert.equal(await game.visible('#lists-report'), false, 'no report of words written after Cancel');
        // The offer can be made again, and turned down again.
        await game.clickOn('#lists-linked');
        await game.waitForVisible('#lists-ask', 'Put it in');
        await game.clickOn('#lists-ask-no');
        await status(game, /The list of the link was not put in/);
        assert.ok(await game.visible('#lists-linked'));

        // The same link again, and this time the list goes in.
        await game.goto(link);
        await game.waitForPicture();
        await game.waitForVisible('#lists-ask', 'Put it in');
        await game.select('#lists-name', 'MISC3');
        await game.clickOn('#lists-ask-yes');
        await game.waitForVisible('#lists-ask', 'Replace them');
        await game.clickOn('#lists-ask-yes');
        await status(game, /MISC3 now holds/);
        assert.deepEqual(await game.gameFile('MISC3.WRD'), sent);
        await game.start();
        await game.screenshot('lists-link-phone-done');

        const again = await browser.restart();
        await again.open(server.url);
        assert.deepEqual(await again.gameFile('MISC3.WRD'), sent, 'kept in the browser\'s storage');
        assert.equal(await again.visible('#lists'), false, 'a plain visit offers nothing');
      });
    });

    // The worker keeps the tool with the page once the game has started: offline, the panel
    // works from the second visit on though it was never opened, and the first visit fetches
    // nothing of it before the main menu.
    test('the panel\'s tool works offline from the second visit though the panel was never opened', async () => {
      await withGame(name, { width: 1280, height: 720 }, async (game) => {
        const fetched = [];
        game.page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
        await game.open(server.url);
        assert.ok(fetched.includes('/index.wasm'), 'the page\'s requests are seen');
        assert.deepEqual(fetched.filter((path) => path.startsWith('/wordtool')), [], 'fetched before the menu');
        await game.waitFor(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null);
        await game.waitFor(async () => {
          for (const name of await caches.keys()) {
            const cache = await caches.open(name);
            if (await cache.match('wordtool.wasm') && await cache.match('wordtool.js')) return true;
          }
          return false;
        }, null, { timeout: 20000, polling: 100 });

        await game.setOffline(true);
        await game.reload();
        await game.waitForPicture();
        await openPanel(game);
        await game.select('#lists-name', 'MISC5');
        const had = await game.gameFile('MISC5.WRD');
        const kvtml = readFileSync(join(fixtures, 'garden.kvtml'));
        await game.chooseFile('#lists-file', 'garden.kvtml', kvtml);
        await game.clickOn('#lists-import');
        if (had && had.length > 0) {
          await game.waitForVisible('#lists-ask');
          await game.clickOn('#lists-ask-yes');
        }
        await status(game, /MISC5 now holds \d+ words?\./);
      });
    });

    test('a damaged link says so and changes nothing', async () => {
      await withGame(name, {}, async (game) => {
        for (const fragment of ['#words=***', '#words=AAAA', '#words=' + 'A'.repeat(40)]) {
          await game.open(server.url + fragment);
          await status(game, /The link is damaged/);
          assert.equal(await game.visible('#lists-ask'), false, fragment);
        }
      });
    });

    test('the panel\'s tool, once used, works offline too, and is not fetched before it is used', async () => {
      await withGame(name, { width: 1280, height: 720 }, async (game, browser) => {
        const fetched = [];
        game.page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
        await game.open(server.url);
        await game.waitFor(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null);
        assert.ok(fetched.includes('/index.wasm'), 'the page\'s requests are seen');
        assert.deepEqual(fetched.filter((path) => path.startsWith('/wordtool')), []);
        await openPanel(game);
        const online = await game.download('#lists-save-text');

        await game.setOffline(true);
        await game.reload();
        await game.waitForPicture();
        await openPanel(game);
        const offline = await game.download('#lists-save-text');
        assert.equal(offline.name, 'BASIC.txt');
        assert.deepEqual(offline.bytes, online.bytes);
      });
    });
  });
}
