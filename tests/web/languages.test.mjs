// The page in the player's language, in Chromium and in Firefox ESR: a German browser gets
// the German game and page, the chooser switches the language and back without losing a
// list or a score, an English visit fetches no language's files, and a language once
// shown plays offline.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';
import { servePage } from '../../platform/web/serve.mjs';
import { browserNames, readText, withBrowser, writeAndSave } from './browsers.mjs';

const pageDir = process.env.WEB_PAGE_DIR ||
  resolve(fileURLToPath(new URL('.', import.meta.url)), '../../build/web/page');

let server;
before(async () => { server = await servePage(pageDir); });
after(() => server.close());

// What a German and a Polish page show: the start button, and the main menu's spoken
// summary once the game has started.
const shown = {
  de: { button: 'Klicken zum Spielen', menu: /^Hauptmenü: /, lists: 'Wort\u00adlisten' },
  pl: { button: 'Kliknij, aby grać', menu: /^Menu główne: /, lists: 'Listy słów' },
  en: { button: 'Click to play', menu: /^Main menu: /, lists: 'Word lists' },
};

// The page as it shows, once the game waits for the player: a page that reloads on its
// own (a change of language) is waited for through its reload.
async function pageState(tab) {
  for (let tries = 0; ; ++tries) {
    try {
      await tab.waitFor(() => window.Module && Module.page && Module.page.readyAt >= 0 &&
                               !document.getElementById('language').hidden);
      return await tab.evaluate(() => ({
        language: Module.page.language,
        lang: document.documentElement.lang,
        chosen: document.getElementById('language').value,
        button: document.getElementById('notice-button').textContent,
        lists: document.getElementById('lists-open').textContent,
      }));
    } catch (error) {
      if (tries >= 5) throw error;  // the old page went while it was asked
    }
  }
}

// Chooses a language as a player does: the chooser's option, then its change.
function choose(tab, code) {
  return tab.evaluate((code) => {
    const chooser = document.getElementById('language');
    chooser.value = code;
    chooser.dispatchEvent(new Event('change', { bubbles: true }));
  }, code);
}

async function expectShown(tab, code, what) {
  const state = await pageState(tab);
  assert.deepEqual([state.language, state.lang, state.chosen], [code, code, code], what);
  assert.equal(state.button, shown[code].button, what);
  assert.equal(state.lists, shown[code].lists, what);
}

for (const name of browserNames) {
  describe(name, () => {
    test('a German browser gets the German page; the chooser goes to Polish and back and nothing is lost', async () => {
      await withBrowser(name, { locale: 'de-DE' }, async (browser) => {
        const tab = browser.page;
        await tab.goto(server.url);
        await expectShown(tab, 'de', 'a German browser');
        // The game's own files are German: the menu's picture and the starter lists.
        const picture = await tab.evaluate(() => Module.page.readGameFile('PCXLIB.FGI').length);
        assert.match(await readText(tab, 'BASIC.WRD'), /apfel/i);
        await tab.screenshot('german');
        // Started, the game speaks German.
        await tab.pressKey('Enter');
        await tab.waitFor((menu) => Module.page.announcements.some((text) => new RegExp(menu).test(text)),
                          shown.de.menu.source);

        assert.equal(await writeAndSave(tab, 'MISC1.WRD', 'list written before'), 1);
        assert.equal(await writeAndSave(tab, 'MISC2.SCO', 'score written before'), 1);
        // A game under way: the page asks first; the answer here is yes.
        tab.page.once('dialog', (dialog) => dialog.accept());
        await choose(tab, 'pl');
        await expectShown(tab, 'pl', 'after choosing Polish');
        assert.notEqual(await tab.evaluate(() => Module.page.readGameFile('PCXLIB.FGI').length), picture,
                        'the Polish pictures');
        await tab.screenshot('polish');

        await choose(tab, 'de');
        await expectShown(tab, 'de', 'after choosing German again');
        await tab.reload();
        await expectShown(tab, 'de', 'the choice after a reload');
        assert.equal(await readText(tab, 'MISC1.WRD'), 'list written before');
        assert.equal(await readText(tab, 'MISC2.SCO'), 'score written before');
        assert.match(await readText(tab, 'BASIC.WRD'), /apfel/i, 'the German starter list stays');
      });
    });

    test('an English first visit fetches no language file', async () => {
      const recorded = await servePage(pageDir, 0, { record: true });
      try {
        await withBrowser(name, { locale: 'en-US' }, async (browser) => {
          const tab = browser.page;
          await tab.goto(recorded.url);
          await expectShown(tab, 'en', 'an English browser');
          const paths = recorded.requests.map((request) => request.path);
          assert.ok(paths.includes('/index.data'), 'the page was recorded');
          assert.deepEqual(paths.filter((path) => path.startsWith('/lang/')), []);
        });
      } finally {
        recorded.closeAllConnections();
        recorded.close();
      }
    });

    test('after one visit in German the German page plays offline', async () => {
      const online = await servePage(pageDir);
      try {
        await withBrowser(name, { locale: 'de-DE' }, async (browser) => {
          const tab = browser.page;
          const said = [];  // the page's console, for a failure's message
          tab.page.on('console', (message) => said.push(message.text()));
          await tab.goto(online.url);
          await expectShown(tab, 'de', 'online');
          // The worker keeps the language the page fetched before it was there.
          await tab.waitFor(() => Module.page.languageKept);
          assert.ok(await tab.evaluate(async () => {
            for (const key of await caches.keys()) {
              if (await (await caches.open(key)).match('lang/de.pack')) return true;
            }
            return false;
          }), 'the pack is in the worker\'s cache');
          online.closeAllConnections();
          await new Promise((done) => online.close(done));
          await tab.reload();
          await expectShown(tab, 'de', 'offline').catch((error) => {
            error.message += ` (the page's console: ${said.join(' | ')})`;
            throw error;
          });
          assert.match(await readText(tab, 'BASIC.WRD'), /apfel/i);
        });
      } finally {
        online.closeAllConnections();
        online.close();
      }
    });
  });
}
