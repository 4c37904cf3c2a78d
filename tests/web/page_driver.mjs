// The game on the page, for the browser tests and the load benchmark: a tab of a browser
// with a profile folder of its own (kept across a reload or a restart within a test, so the
// browser's storage persists), played as a player plays it, in the game's 320x200 screen
// coordinates. The same calls in Chromium and in Firefox ESR (browsers.mjs).
import { Tab, browserNames, chromiumFlags, chromiumPath, firefoxPath, openIn, withBrowser } from './browsers.mjs';

export { browserNames, chromiumFlags, chromiumPath, firefoxPath };

// A browser (`browser`: "chromium", the default, or "firefox") with a fresh profile; its
// first tab is `page`, a Game. The other options are openIn's.
export function openBrowser({ browser = 'chromium', ...options } = {}) {
  return openIn(browser, options, Game);
}

// Runs `run` with such a browser of `name`, closed whatever happens.
export function withGame(name, options, run) {
  return withBrowser(name, options, run, Game);
}

export class Game extends Tab {
  async open(url) {
    await this.goto(url);
    await this.waitForPicture();
  }

  // The game has started and waits for the player.
  waitForPicture() {
    return this.waitFor(() => window.Module && Module.page && Module.page.readyAt >= 0, null, { polling: 5 });
  }

  // The click that starts the page (and its sound); it does not reach the game.
  async start() {
    await this.clickAt(5, 5);
    await this.waitFor(() => Module.page.started);
  }

  // Lets the game answer: waits until it has nothing left to do but wait for the player.
  settle() {
    return this.waitFor(() => Module.page.waitingForPlayer && Module.page.queue.length === 0);
  }

  // Every announcement so far, and the latest.
  announcements() {
    return this.evaluate(() => Module.page.announcements);
  }

  lastAnnouncement() {
    return this.evaluate(() => Module.page.announcements[Module.page.announcements.length - 1]);
  }

  // Waits until an announcement matches the pattern.
  said(pattern, timeout = 10000) {
    return this.waitFor((source) => Module.page.announcements.some((t) => new RegExp(source).test(t)), pattern.source, { timeout });
  }

  // Window position of the centre of screen pixel (x, y).
  windowAt(x, y) {
    return this.evaluate(([x, y]) => {
      const box = document.getElementById('screen').getBoundingClientRect();
      return { x: box.x + (x + 0.5) * box.width / 320, y: box.y + (y + 0.5) * box.height / 200 };
    }, [x, y]);
  }

  // A finger's tap on screen pixel (x, y).
  async tap(x, y) {
    const at = await this.windowAt(x, y);
    await this.tapAt(at.x, at.y);
    await this.settle();
  }

  async move(x, y) {
    const at = await this.windowAt(x, y);
    await this.page.mouse.move(at.x, at.y, { steps: 2 });
  }

  // A click as a player makes it: move there, press, hold a moment, let go.
  async click(x, y) {
    await this.move(x, y);
    await this.page.mouse.down();
    await this.sleep(60);
    await this.page.mouse.up();
    await this.settle();
  }

  async press(key) {
    await this.pressKey(key);
    await this.settle();
  }

  async type(text) {
    for (const c of text) await this.press(c);
  }

  // RGBA of the canvas's pixels in a rectangle of the screen (x, y inclusive, w x h).
  pixels(x, y, w, h) {
    return this.evaluate(([x, y, w, h]) => {
      const canvas = document.getElementById('screen');
      return Array.from(canvas.getContext('2d').getImageData(x, y, w, h).data);
    }, [x, y, w, h]);
  }

  async pixel(x, y) {
    return (await this.pixels(x, y, 1, 1)).slice(0, 3);
  }

  canvasSize() {
    return this.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
  }

  // The bytes of a file of the player's folder, or null.
  async gameFile(name) {
    const bytes = await this.evaluate((n) => {
      const b = Module.page.readGameFile(n);
      return b ? Array.from(b) : null;
    }, name);
    return bytes && Buffer.from(bytes);
  }
}
