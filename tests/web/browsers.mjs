// The page's tests that run in both browsers: Debian's Chromium (through Playwright) and
// Debian's Firefox ESR (through Puppeteer, over WebDriver BiDi). Each browser gets a fresh
// profile folder; a tab is driven through the few calls both drivers share, so one test
// body runs in either.
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumPath, chromiumFlags } from './page_driver.mjs';

export const firefoxPath = process.env.FIREFOX || '/usr/bin/firefox-esr';
export const browserNames = ['chromium', 'firefox'];

// One tab of the page, in the game's 320x200 screen coordinates where it says so.
export class Tab {
  constructor(raw, playwright) {
    this.raw = raw;
    this.playwright = playwright;
  }

  goto(url) { return this.raw.goto(url); }
  reload() { return this.raw.reload(); }
  evaluate(fn, arg) { return this.raw.evaluate(fn, arg); }

  waitFor(fn, arg, timeout = 20000) {
    const options = { polling: 10, timeout };
    return this.playwright ? this.raw.waitForFunction(fn, arg, options)
                           : this.raw.waitForFunction(fn, options, arg);
  }

  press(key) { return this.raw.keyboard.press(key); }

  // Kept only when WEB_TEST_SHOTS names a folder.
  async screenshot(name) {
    if (process.env.WEB_TEST_SHOTS) await this.raw.screenshot({ path: join(process.env.WEB_TEST_SHOTS, name + '.png') });
  }
  tapAt(x, y) { return this.raw.touchscreen.tap(x, y); }
  clickAt(x, y) { return this.raw.mouse.click(x, y); }

  // The window's size; in Firefox this reloads the page, so it comes before goto.
  async setSize(width, height) {
    if (this.playwright) await this.raw.setViewportSize({ width, height });
    else await this.raw.setViewport({ width, height, hasTouch: this.touch, isMobile: this.touch, deviceScaleFactor: this.touch ? 3 : 1 });
  }

  // The game has started and waits for the player.
  waitForPicture() {
    return this.waitFor(() => window.Module && Module.page && Module.page.readyAt >= 0);
  }

  settle() {
    return this.waitFor(() => Module.page.waitingForPlayer && Module.page.queue.length === 0);
  }

  // Window position of the centre of screen pixel (x, y).
  windowAt(x, y) {
    return this.evaluate(([x, y]) => {
      const box = document.getElementById('screen').getBoundingClientRect();
      return { x: box.x + (x + 0.5) * box.width / 320, y: box.y + (y + 0.5) * box.height / 200 };
    }, [x, y]);
  }

  async tapScreen(x, y) {
    const at = await this.windowAt(x, y);
    await this.tapAt(at.x, at.y);
    await this.settle();
  }

  // A click as a player makes it: move there, press, hold a moment, let go.
  async clickScreen(x, y) {
    const at = await this.windowAt(x, y);
    await this.raw.mouse.move(at.x, at.y, { steps: 2 });
    await this.raw.mouse.down();
    await new Promise((resolve) => setTimeout(resolve, 60));
    await this.raw.mouse.up();
    await this.settle();
  }
}

// A browser of `name` with a profile of its own. touch: a phone's screen. locale: the
// browser's language ("de-DE"), its first of navigator.languages.
export async function openIn(name, { width = 960, height = 720, touch = false, locale } = {}) {
  const profile = mkdtempSync(join(tmpdir(), `wordgallows-${name}-`));
  let context = null, browser = null;
  const tabs = [];
  const wrap = async (raw) => {
    const tab = new Tab(raw, name === 'chromium');
    tab.touch = touch;
    // Puppeteer's default viewport does not reach Firefox's first tab.
    if (!tab.playwright) await tab.setSize(width, height);
    raw.on('pageerror', (error) => console.error(`${name} page error:`, error.message));
    tabs.push(tab);
    return tab;
  };
  if (name === 'chromium') {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath,
      headless: true,
      args: chromiumFlags.filter((flag) => flag !== '--headless'),
      viewport: { width, height },
      ...(touch ? { hasTouch: true, isMobile: true, deviceScaleFactor: 3 } : {}),
      ...(locale ? { locale } : {}),
    });
  } else {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: firefoxPath, headless: true, userDataDir: profile,
      defaultViewport: { width, height, hasTouch: touch, isMobile: touch, deviceScaleFactor: touch ? 3 : 1 },
      ...(locale ? { extraPrefsFirefox: { 'intl.accept_languages': locale } } : {}),
    });
  }
  return {
    name,
    async newTab() {
      if (context) return wrap(tabs.length === 0 && context.pages()[0] ? context.pages()[0] : await context.newPage());
      const pages = await browser.pages();
      return wrap(tabs.length === 0 && pages[0] ? pages[0] : await browser.newPage());
    },
    async close() {
      if (context) await context.close();
      if (browser) await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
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

// Runs `run` with a browser of `name` (openIn's options), closed whatever happens.
export async function withBrowser(name, options, run) {
  const browser = await openIn(name, options);
  try {
    await run(browser);
  } finally {
    await browser.close();
  }
}
