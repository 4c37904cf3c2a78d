// A class's first and second visit to the web page, side by side in one run:
//   - bytes of page files the server sent, and the time from the start of loading to the
//     main menu waiting for the player (Module.page.readyAt);
//   - unthrottled, and as a "school laptop" gets it: CPU 4x slower, 150 ms latency,
//     1.6 Mbit/s down (DevTools' CPU throttling and network emulation);
//   - first visit: a fresh browser profile; second: the same profile, the page opened
//     again once its offline worker is in charge;
// and then Lighthouse (its mobile defaults, which throttle by simulation) on the served
// page, in Debian's Chromium.
//
//   node bench/web/visits_bench.mjs [page folder ...]     (default build/web/page)
//
// Several folders (an older build beside the new one) are measured in the same run, each
// on a server of its own, taking turns visit by visit (and Lighthouse run by Lighthouse
// run), so that a machine that gets busier or quieter meanwhile weighs on each alike.
//
// Needs (cd bench/web && npm ci) for Lighthouse and the browser driver.
import { existsSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { servePage } from '../../platform/web/serve.mjs';
import { chromiumPath, chromiumFlags, openBrowser } from '../../tests/web/page_driver.mjs';

const pageDirs = (process.argv.length > 2 ? process.argv.slice(2) : ['build/web/page']).map((d) => resolve(d));
const runs = Number(process.env.RUNS || 3);
const lighthouseRuns = Number(process.env.LIGHTHOUSE_RUNS || 3);
const kThrottled = { cpu: 4, latency: 150, down: 1.6e6 / 8, up: 750e3 / 8 };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function throttle(page, on) {
  const session = await page.context().newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Emulation.setCPUThrottlingRate', { rate: on ? kThrottled.cpu : 1 });
  await session.send('Network.emulateNetworkConditions', on
    ? { offline: false, latency: kThrottled.latency, downloadThroughput: kThrottled.down, uploadThroughput: kThrottled.up }
    : { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  return session;
}

async function visit(server, game) {
  server.requests.length = 0;
  await game.open(server.url);
  const ms = await game.evaluate(() => Module.page.readyAt);
  const bytes = server.requests.filter((r) => !r.path.startsWith('/sw.js')).reduce((sum, r) => sum + r.bytes, 0);
  return { ms, bytes };
}

// A first visit on a fresh profile, and a second once the offline worker is in charge.
async function visitTwice(server, throttled, withWorker) {
  const browser = await openBrowser();
  try {
    const game = browser.page;
    await throttle(game.page, throttled);
    const first = await visit(server, game);
    if (withWorker) {
      await game.waitFor(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
    }
    await game.goto('about:blank');
    return { first, second: await visit(server, game) };
  } finally {
    await browser.close();
  }
}

async function lighthouse(url) {
  const { default: run } = await import('lighthouse');
  const { launch } = await import('chrome-launcher');
  const chrome = await launch({ chromePath: chromiumPath, chromeFlags: chromiumFlags });
  try {
    const result = await run(url, { port: chrome.port, output: 'json', logLevel: 'error',
                                    onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'] });
    const { categories, audits } = result.lhr;
    return {
      scores: Object.fromEntries(Object.entries(categories).map(([k, v]) => [k, v.score])),
      tbt: audits['total-blocking-time'].numericValue,
      tti: audits['interactive']?.numericValue,
      fcp: audits['first-contentful-paint'].numericValue,
      lcp: audits['largest-contentful-paint'].numericValue,
      mainThread: (audits['mainthread-work-breakdown']?.details?.items || [])
        .map((i) => `${i.groupLabel || i.group} ${Math.round(i.duration)} ms`).join(', '),
      longTasks: (audits['long-tasks']?.details?.items || []).slice(0, 5)
        .map((i) => `${Math.round(i.duration)} ms ${i.url}`).join('; '),
      failing: Object.values(audits).filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === 'binary')
        .map((a) => a.id).join(', '),
    };
  } finally {
    chrome.kill();
  }
}

const pages = [];
try {
  for (const dir of pageDirs) {
    const server = await servePage(dir, 0, { record: true });
    pages.push({ dir, server, withWorker: existsSync(join(dir, 'sw.js')), rows: {}, reports: [] });
    // The server compresses each file once, on its first request; a real server keeps
    // its files compressed, so that is done before anything is timed.
    for (const name of ['', 'index.js', 'index.wasm', 'index.data']) {
      for (const encoding of ['br', 'gzip']) {
        await (await fetch(server.url + name, { headers: { 'Accept-Encoding': encoding } })).arrayBuffer();
      }
    }
  }
  for (const throttled of [false, true]) {
    for (let i = 0; i < runs; ++i) {
      for (const page of pages) {
        const { first, second } = await visitTwice(page.server, throttled, page.withWorker);
        for (const [label, row] of [['first ', first], ['second', second]]) {
          const key = `${throttled ? 'throttled  ' : 'unthrottled'} ${label}`;
          (page.rows[key] ??= []).push(row);
        }
      }
    }
  }
  // Lighthouse's simulated throttling scales the CPU time it sees, so a busy machine
  // shows in its figures: the run with the median performance score is reported.
  for (let i = 0; i < lighthouseRuns; ++i) {
    for (const page of pages) page.reports.push(await lighthouse(page.server.url));
  }

  const kb = (b) => `${(b / 1024).toFixed(1)} KiB`;
  const ms = (v) => `${v.toFixed(0)} ms`;
  for (const page of pages) {
    console.log(`${page.dir}`);
    console.log(`Visits to the main menu (median of ${runs} fresh profiles; bytes of page files sent):`);
    for (const [key, rows] of Object.entries(page.rows)) {
      console.log(`  ${key} visit  ${ms(median(rows.map((r) => r.ms))).padStart(8)}   ` +
                  `${kb(median(rows.map((r) => r.bytes))).padStart(10)}   (worst ${ms(Math.max(...rows.map((r) => r.ms)))})`);
    }
    if (page.reports.length === 0) continue;  // LIGHTHOUSE_RUNS=0: the visits only
    const reports = [...page.reports].sort((a, b) => a.scores.performance - b.scores.performance);
    const report = reports[Math.floor(reports.length / 2)];
    console.log(`Lighthouse (mobile defaults; the run of median performance of ${lighthouseRuns}; all: ` +
                `${page.reports.map((r) => `${r.scores.performance} / TBT ${Math.round(r.tbt)} ms`).join(', ')}):`);
    console.log(`  scores ${JSON.stringify(report.scores)}`);
    console.log(`  total blocking time ${ms(report.tbt)}, time to interactive ${report.tti ? ms(report.tti) : 'n/a'}, ` +
                `first contentful paint ${ms(report.fcp)}, largest contentful paint ${ms(report.lcp)}`);
    console.log(`  main thread: ${report.mainThread}`);
    console.log(`  long tasks: ${report.longTasks}`);
    console.log(`  audits not passed: ${report.failing || 'none'}`);
  }
} finally {
  for (const page of pages) page.server.close();
}
