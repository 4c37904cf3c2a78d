// The browsers the page's tests run in: Debian's Chromium (through Playwright) and Debian's
// Firefox ESR (through Puppeteer, over WebDriver BiDi). Each browser gets a fresh profile
// folder; a tab is driven through the calls below, which do the same in either browser, so
// a test is written once and run per browser. Where the two drivers differ, the difference
// is here and nowhere else.
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
export const chromiumFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];
export const firefoxPath = process.env.FIREFOX || '/usr/bin/firefox-esr';

// Every browser test runs in each of these; WEB_TEST_BROWSERS=firefox (or chromium) picks
// one while a test is being written.
const allBrowsers = ['chromium', 'firefox'];
export const browserNames = process.env.WEB_TEST_BROWSERS ? process.env.WEB_TEST_BROWSERS.split(',') : allBrowsers;
for (const name of browserNames) {
  if (!allBrowsers.includes(name)) throw new Error(`WEB_TEST_BROWSERS: no browser "${name}" (${allBrowsers.join(', ')})`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One tab of a browser. `page` is the driver's own page object (Playwright's or
// Puppeteer's): what both drivers name alike (goto, reload, evaluate, title, mouse,
// touchscreen, keyboard.press, on('request')) is used through it directly.
export class Tab {
  constructor(page, browser = 'chromium', launched = {}) {
    this.page = page;
    this.browser = browser;
    this.playwright = browser === 'chromium';
    this.touch = !!launched.touch;
    this.downloads = launched.downloads;
    this.files = launched.files;
    // Enter or Space on a focused button is its click. Headless Firefox driven over
    // WebDriver BiDi delivers the keys but never the click (on any page; its document
    // reports no focus there either), so there a test clicks the button instead, and
    // says so in its name.
    this.keysClickButtons = this.playwright;
  }

  goto(url) { return this.page.goto(url); }
  reload() { return this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  title() { return this.page.title(); }
  sleep(ms) { return sleep(ms); }

  // Waits until fn(arg), run in the page, is true; gives its value.
  waitFor(fn, arg, { timeout = 20000, polling = 10 } = {}) {
    const options = { polling, timeout };
    return this.playwright ? this.page.waitForFunction(fn, arg, options)
                           : this.page.waitForFunction(fn, options, arg);
  }

  // A key, or a chord such as "Shift+Tab".
  async pressKey(chord) {
    if (this.playwright) return this.page.keyboard.press(chord);
    const keys = chord.length > 1 ? chord.split('+') : [chord];
    const key = keys.pop();
    for (const modifier of keys) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of keys.reverse()) await this.page.keyboard.up(modifier);
  }

  // Text as a phone's keyboard gives it: inserted into the focused field, without keys.
  async insertText(text) {
    if (this.playwright) return this.page.keyboard.insertText(text);
    for (const c of text) await this.page.keyboard.sendCharacter(c);
  }

  tapAt(x, y) { return this.page.touchscreen.tap(x, y); }
  clickAt(x, y) { return this.page.mouse.click(x, y); }

  // The window's size. In Firefox a change of touch or pixel ratio reloads the page, so a
  // test that sets one sets it before goto.
  async setSize(width, height) {
    if (this.playwright) return this.page.setViewportSize({ width, height });
    return this.page.setViewport({ width, height, hasTouch: this.touch, isMobile: this.touch, deviceScaleFactor: this.touch ? 3 : 1 });
  }

  // Kept only when WEB_TEST_SHOTS names a folder.
  async screenshot(name) {
    if (process.env.WEB_TEST_SHOTS) await this.page.screenshot({ path: join(process.env.WEB_TEST_SHOTS, `${this.browser}-${name}.png`) });
  }

  // Elements by CSS selector. Visible as Playwright has it: a box of some size, and not
  // hidden by the visibility property.
  box(selector) {
    return this.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) return null;
      const r = element.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  }

  visible(selector) {
    return this.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) return false;
      const r = element.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(element).visibility !== 'hidden';
    }, selector);
  }

  // Waits until the element shows; `text`: and until its text holds that.
  waitForVisible(selector, text = '') {
    return this.waitFor(([selector, text]) => {
      const element = document.querySelector(selector);
      if (!element || !element.textContent.includes(text)) return false;
      const r = element.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(element).visibility !== 'hidden';
    }, [selector, text]);
  }

  text(selector) { return this.evaluate((selector) => document.querySelector(selector).textContent, selector); }
  value(selector) { return this.evaluate((selector) => document.querySelector(selector).value, selector); }
  focus(selector) { return this.page.focus(selector); }

  // A click or a tap at the element's centre, on whatever is on top there.
  async clickOn(selector) {
    await this.waitForVisible(selector);
    return this.page.click(selector);
  }

  async tapOn(selector) {
    await this.waitForVisible(selector);
    return this.page.tap(selector);
  }

  // Picks the option of a <select> as a player does (its change event included).
  select(selector, value) {
    return this.playwright ? this.page.selectOption(selector, value) : this.page.select(selector, value);
  }

  // A file chosen in an <input type="file">: its name and bytes.
  async chooseFile(selector, name, bytes) {
    if (this.playwright) return this.page.setInputFiles(selector, { name, mimeType: 'text/plain', buffer: bytes });
    // Puppeteer hands the browser a file by its path, and Firefox reads it only when the
    // page does: the file stays in the profile's folder until the browser ends.
    const folder = mkdtempSync(join(this.files, 'upload-'));
    writeFileSync(join(folder, name), bytes);
    await (await this.page.$(selector)).uploadFile(join(folder, name));
  }

  // Clicks what starts a download and gives the file the browser saved: { name, bytes }.
  async download(selector) {
    if (this.playwright) {
      const [file] = await Promise.all([this.page.waitForEvent('download'), this.page.click(selector)]);
      return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
    }
    // Firefox saves into the profile's download folder; a file is whole once its ".part"
    // is gone and its size holds still.
    const had = new Set(readdirSync(this.downloads));
    await this.clickOn(selector);
    for (let tries = 0; tries < 200; ++tries) {
      await sleep(50);
      const names = readdirSync(this.downloads);
      const fresh = names.filter((name) => !had.has(name) && !name.endsWith('.part'));
      if (fresh.length === 1 && !names.some((name) => name.endsWith('.part'))) {
        const path = join(this.downloads, fresh[0]);
        const size = statSync(path).size;
        await sleep(50);
        if (statSync(path).size !== size) continue;
        // Taken out of the folder, so the next file of that name keeps its name.
        const bytes = readFileSync(path);
        rmSync(path);
        return { name: fresh[0], bytes };
      }
    }
    throw new Error(`no download from ${selector}`);
  }

  // The browser's network, off or on again, for this tab and its service worker.
  setOffline(offline) {
    return this.playwright ? this.page.context().setOffline(offline) : this.page.setOfflineMode(offline);
  }

  // A script run in every document of the tab before the page's own.
  beforeScripts(fn) {
    return this.playwright ? this.page.addInitScript(fn) : this.page.evaluateOnNewDocument(fn);
  }

  // The elements the accessibility tree has with this role and exactly this name, as a
  // screen reader finds them: [{ text, visible }].
  async byRole(role, name) {
    const handles = this.playwright
      ? await this.page.getByRole(role, { name, exact: true }).elementHandles()
      : await this.page.$$(`aria/${name}[role="${role}"]`);
    return Promise.all(handles.map((handle) => handle.evaluate((element) => {
      const r = element.getBoundingClientRect();
      return { text: element.textContent, visible: r.width > 0 && r.height > 0 && getComputedStyle(element).visibility !== 'hidden' };
    })));
  }

  // The accessibility tree of the page as text (Playwright's ARIA snapshot); null in
  // Firefox, which does not hand its tree out over WebDriver BiDi.
  ariaSnapshot() {
    return this.playwright ? this.page.locator('body').ariaSnapshot() : null;
  }
}

// A browser of `name` with a profile of its own, and its first tab (`page`, a TabClass).
//   touch: a phone's screen (touch, its pixel ratio, a mobile viewport);
//   locale: the browser's language ("de-DE"), which the page takes for the game's;
//   quota: { origin, bytes }, the storage the browser grants the page. Chromium takes it
//   for that origin; Firefox for all of its storage, the page's origin being the only one.
// restart() ends the browser and starts it again on the same profile, as a player who
// closes the browser and comes back does; close() ends it and removes the profile.
export async function openIn(name, { width = 960, height = 720, touch = false, locale, quota } = {}, TabClass = Tab) {
  if (!allBrowsers.includes(name)) throw new Error(`no browser ${name}`);
  const profile = mkdtempSync(join(tmpdir(), `wordgallows-${name}-`));
  // What the browser downloads, and the files a test hands it, beside its profile.
  const downloads = join(profile, 'downloads'), files = join(profile, 'files');
  mkdirSync(downloads);
  mkdirSync(files);
  const launched = { touch, downloads, files };
  let context = null, driver = null;
  const tabs = [];
  const wrap = async (page) => {
    const tab = new TabClass(page, name, launched);
    // Puppeteer's default viewport does not reach Firefox's first tab.
    if (!tab.playwright) await tab.setSize(width, height);
    page.on('pageerror', (error) => console.error(`${name} page error:`, error.message));
    tabs.push(tab);
    return tab;
  };

  const start = async () => {
    tabs.length = 0;
    if (name === 'chromium') {
      context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath,
        headless: true,  // Playwright adds --headless itself
        args: chromiumFlags.filter((flag) => flag !== '--headless'),
        viewport: { width, height },
        ...(touch ? { hasTouch: true, isMobile: true, deviceScaleFactor: 3 } : {}),
        ...(locale ? { locale } : {}),
      });
      const page = context.pages()[0] || (await context.newPage());
      if (quota) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Storage.overrideQuotaForOrigin', { origin: quota.origin, quotaSize: quota.bytes });
      }
      return wrap(page);
    }
    const prefs = {};
    if (locale) prefs['intl.accept_languages'] = locale;
    // Firefox's limit is for all of its storage, in KB: as little as it takes.
    if (quota) prefs['dom.quotaManager.temporaryStorage.fixedLimit'] = Math.max(1, Math.ceil(quota.bytes / 1024));
    // Downloads go to the folder beside the profile without a question, by Firefox's own
    // settings, which every version of the driver passes on.
    Object.assign(prefs, {
      'browser.download.folderList': 2,
      'browser.download.dir': downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
    });
    driver = await puppeteer.launch({
      browser: 'firefox', executablePath: firefoxPath, headless: true, userDataDir: profile,
      extraPrefsFirefox: prefs,
      downloadBehavior: { policy: 'allow', downloadPath: downloads },
      defaultViewport: { width, height, hasTouch: touch, isMobile: touch, deviceScaleFactor: touch ? 3 : 1 },
    });
    const pages = await driver.pages();
    return wrap(pages[0] || (await driver.newPage()));
  };

  const stop = async () => {
    if (context) await context.close();
    if (driver) await driver.close();
    context = driver = null;
  };

  const browser = {
    name,
    profile,
    page: await start(),
    async newTab() {
      return wrap(context ? await context.newPage() : await driver.newPage());
    },
    async restart() {
      await stop();
      this.page = await start();
      return this.page;
    },
    async close() {
      await stop();
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return browser;
}

// Writes a file of the player's folder the way the game does (into the folder in memory,
// then the whole folder saved); resolves with the save's result.
export function writeAndSave(tab, file, text) {
  return tab.evaluate(([file, text]) => new Promise((done) => {
    FS.writeFile('/game/' + file, text);
    Module.page.saveStorage(done);
  }), [file, text]);
}

// A file of the player's folder as text, or null when there is none.
export function readText(tab, file) {
  return tab.evaluate((file) => {
    const bytes = Module.page.readGameFile(file);
    return bytes ? new TextDecoder().decode(bytes) : null;
  }, file);
}

// Runs `run` with a browser of `name` (openIn's options, its tabs of TabClass), closed
// whatever happens.
export async function withBrowser(name, options, run, TabClass = Tab) {
  const browser = await openIn(name, options, TabClass);
  try {
    await run(browser);
  } finally {
    await browser.close();
  }
}
