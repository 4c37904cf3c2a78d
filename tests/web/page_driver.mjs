// Headless Chromium on the page, for the browser tests and the load benchmark: start the
// browser on a profile folder of its own (kept across a reload within a test, so the
// browser's storage persists), open the page, and play it as a player would, in the
// game's 320x200 screen coordinates.
import { chromium } from 'playwright-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
export const chromiumFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// A browser with a fresh profile folder; close() ends it and removes the folder. touch: a
// phone (a touch screen, its pixel ratio, a mobile viewport). locale: the browser's
// language ("de-DE"), which the page takes for the game's.
export async function openBrowser({ width = 960, height = 720, touch = false, locale } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'wordgallows-profile-'));
  let context = null;
  const browser = {
    profile,
    page: null,
    async start() {
      context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath,
        headless: true,  // Playwright adds --headless itself
        args: chromiumFlags.filter((flag) => flag !== '--headless'),
        viewport: { width, height },
        ...(touch ? { hasTouch: true, isMobile: true, deviceScaleFactor: 3 } : {}),
        ...(locale ? { locale } : {}),
      });
      this.page = context.pages()[0] || (await context.newPage());
      this.page.on('pageerror', (error) => console.error('page error:', error.message));
      return this.page;
    },
    // Ends the browser and starts it again on the same profile: what a player who closes
    // the browser and comes back gets.
    async restart() {
      await context.close();
      return this.start();
    },
    async close() {
      if (context) await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
  await browser.start();
  return browser;
}

// The game on a page: clicks and keys in screen coordinates, pixels of the canvas.
export class Game {
  constructor(page) {
    this.page = page;
  }

  async open(url) {
    await this.page.goto(url);
    await this.waitForPicture();
  }

  // The game has started and waits for the player.
  async waitForPicture() {
    await this.page.waitForFunction(() => window.Module && Module.page && Module.page.readyAt >= 0, null, { polling: 5 });
  }

  // The click that starts the page (and its sound); it does not reach the game.
  async start() {
    await this.page.mouse.click(5, 5);
    await this.page.waitForFunction(() => Module.page.started);
  }

  // A finger's tap on screen pixel (x, y).
  async tap(x, y) {
    const at = await this.windowAt(x, y);
    await this.page.touchscreen.tap(at.x, at.y);
    await this.settle();
  }

  // What the page last said to a screen reader.
  async lastAnnouncement() {
    return this.page.evaluate(() => Module.page.announcements[Module.page.announcements.length - 1]);
  }

  // Window position of the centre of screen pixel (x, y).
  async windowAt(x, y) {
    const box = await this.page.locator('#screen').boundingBox();
    return { x: box.x + (x + 0.5) * box.width / 320, y: box.y + (y + 0.5) * box.height / 200 };
  }

  async move(x, y) {
    const at = await this.windowAt(x, y);
    await this.page.mouse.move(at.x, at.y, { steps: 2 });
  }

  // A click as a player makes it: move there, press, hold a moment, let go.
  async click(x, y) {
    await this.move(x, y);
    await this.page.mouse.down();
    await this.page.waitForTimeout(60);
    await this.page.mouse.up();
    await this.settle();
  }

  async press(key) {
    await this.page.keyboard.press(key);
    await this.settle();
  }

  async type(text) {
    for (const c of text) await this.press(c);
  }

  // Lets the game answer: waits until it has nothing left to do but wait for the player.
  async settle() {
    await this.page.waitForFunction(() => Module.page.waitingForPlayer && Module.page.queue.length === 0,
                                    null, { polling: 10, timeout: 20000 });
  }

  // RGBA of the canvas's pixels in a rectangle of the screen (x, y inclusive, w x h).
  async pixels(x, y, w, h) {
    return this.page.evaluate(([x, y, w, h]) => {
      const canvas = document.getElementById('screen');
      return Array.from(canvas.getContext('2d').getImageData(x, y, w, h).data);
    }, [x, y, w, h]);
  }

  async pixel(x, y) {
    return (await this.pixels(x, y, 1, 1)).slice(0, 3);
  }

  async canvasSize() {
    return this.page.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
  }

  async screenshot(name) {
    if (process.env.WEB_TEST_SHOTS) await this.page.screenshot({ path: join(process.env.WEB_TEST_SHOTS, name + '.png') });
  }
}
