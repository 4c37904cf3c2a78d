// What a player of the web page feels, measured in headless Chromium on this machine:
//   - the page's size as it travels: index.html, the page's modules, index.js, index.wasm
//     and index.data, gzip-compressed (level 9, as serve.mjs sends them);
//   - the time from the start of loading to the main menu waiting for the player, on a
//     fresh browser profile (first visit: nothing cached, the storage made and filled) and
//     on a reload (the storage already there);
//   - the CPU the page uses idle at the main menu, beside an empty page in the same
//     browser: the renderer's main-thread task time (DevTools Performance.getMetrics
//     TaskDuration) and the CPU time of all the browser's processes, each over 10 s; and
//     the same on the word-list editor's text screen, over 5 s while its cursor blinks
//     (from 1 s after the last input) and over 10 s from 12 s after it, when it rests;
//     of the resting screen's main-thread time, the part that was V8's own work (its
//     garbage collector, which tidies the heap once a page goes quiet after activity) and
//     the time the page's own code ran, read from a DevTools trace of that window.
//
//   node bench/web/page_bench.mjs [page folder]     (default build/web/page)
//
// Needs the browser driver of the tests: (cd tests/web && npm ci).
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { servePage } from '../../platform/web/serve.mjs';
import { openBrowser } from '../../tests/web/page_driver.mjs';

const pageDir = resolve(process.argv[2] || 'build/web/page');
const idleSeconds = Number(process.env.IDLE_SECONDS || 10);
const loads = Number(process.env.LOADS || 5);
const clockTicks = 100;  // USER_HZ of /proc/<pid>/stat on Linux

function sizes() {
  let raw = 0, packed = 0;
  const rows = [];
  // The page's own modules where it has them (a page built before them has none).
  const names = ['index.html', 'bridge_codes.js', 'page.js', 'page_language.js', 'storage_notice.js', 'lists_panel.js', 'index.js',
                 'index.wasm', 'index.data'];
  for (const name of names.filter((file) => existsSync(join(pageDir, file)))) {
    const bytes = readFileSync(join(pageDir, name));
    const gz = gzipSync(bytes, { level: 9 }).length;
    rows.push(`  ${name.padEnd(17)} ${String(bytes.length).padStart(8)} B   gzip ${String(gz).padStart(7)} B`);
    raw += bytes.length;
    packed += gz;
  }
  rows.push(`  ${'total'.padEnd(17)} ${String(raw).padStart(8)} B   gzip ${String(packed).padStart(7)} B (${(packed / 1024).toFixed(1)} KiB)`);
  return { rows, packed };
}

// CPU seconds of the browser started on `profile` and every process under it.
function browserCpuSeconds(profile) {
  const processes = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmdline = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      processes.set(Number(entry), {
        parent: Number(fields[1]),
        cpu: (Number(fields[11]) + Number(fields[12])) / clockTicks,
        ours: cmdline.includes(profile),
      });
    } catch {
      // the process ended while we looked
    }
  }
  const inTree = (pid) => {
    for (let p = pid; p > 1 && processes.has(p); p = processes.get(p).parent) {
      if (processes.get(p).ours) return true;
    }
    return false;
  };
  let total = 0;
  for (const [pid, p] of processes) if (inTree(pid)) total += p.cpu;
  return total;
}

async function taskSeconds(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

async function idleCost(browser, session, seconds = idleSeconds) {
  const task0 = await taskSeconds(session);
  const cpu0 = browserCpuSeconds(browser.profile);
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return {
    task: (await taskSeconds(session)) - task0,
    cpu: browserCpuSeconds(browser.profile) - cpu0,
  };
}

// The same, with a DevTools trace of the window: of the page's main-thread tasks, the time
// of those V8 posted for itself (garbage collection: v8::internal and cppgc tasks), and the
// time the page's own code ran (timers, callbacks, animation frames, events, promise
// jobs: the union of those trace events, so nested ones count once) and how often. The
// trace's own start and end are outside the window measured; the browser's other
// processes are not reported, as the trace keeps them busy.
async function idleCostTraced(browser, session, seconds = idleSeconds) {
  const events = [];
  const collect = (e) => events.push(...e.value);
  session.on('Tracing.dataCollected', collect);
  const complete = new Promise((r) => session.once('Tracing.tracingComplete', r));
  await session.send('Tracing.start', {
    transferMode: 'ReportEvents',
    traceConfig: { includedCategories: ['toplevel', 'v8', 'disabled-by-default-v8.gc', 'devtools.timeline'] },
  });
  await new Promise((r) => setTimeout(r, 500));
  const from = (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'Timestamp').value;
  const cost = await idleCost(browser, session, seconds);
  const to = (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'Timestamp').value;
  await new Promise((r) => setTimeout(r, 500));
  await session.send('Tracing.end');
  await complete;
  session.off('Tracing.dataCollected', collect);
  cost.cpu = NaN;
  const threads = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') threads.set(`${e.pid}:${e.tid}`, e.args.name);
  const inWindow = (e) => e.ts / 1e6 >= from && e.ts / 1e6 <= to;
  cost.gc = events
    .filter((e) => e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' && inWindow(e) &&
                   threads.get(`${e.pid}:${e.tid}`) === 'CrRendererMain' &&
                   /v8::internal::|cppgc::/.test(e.args?.src_func || ''))
    .reduce((sum, e) => sum + e.dur / 1e6, 0);
  const pageCode = new Set(['TimerFire', 'FunctionCall', 'FireAnimationFrame', 'EventDispatch', 'RunMicrotasks',
                            'FireIdleCallback', 'v8.callFunction']);
  const runs = events
    .filter((e) => e.ph === 'X' && pageCode.has(e.name) && inWindow(e) && threads.get(`${e.pid}:${e.tid}`) === 'CrRendererMain')
    .map((e) => [e.ts, e.ts + (e.dur || 0)])
    .sort((a, b) => a[0] - b[0]);
  cost.script = 0;
  cost.scriptRuns = 0;
  let end = -Infinity;
  for (const [start, stop] of runs) {
    if (start >= end) {
      ++cost.scriptRuns;
      cost.script += (stop - start) / 1e6;
      end = stop;
    } else if (stop > end) {
      cost.script += (stop - end) / 1e6;
      end = stop;
    }
  }
  return cost;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const server = await servePage(pageDir);
try {
  const size = sizes();
  console.log('Page size:');
  console.log(size.rows.join('\n'));

  const first = [], again = [];
  for (let i = 0; i < loads; ++i) {
    const browser = await openBrowser();
    try {
      const game = browser.page;
      await game.open(server.url);
      first.push(await game.evaluate(() => Module.page.readyAt));
      await game.reload();
      await game.waitForPicture();
      again.push(await game.evaluate(() => Module.page.readyAt));
    } finally {
      await browser.close();
    }
  }
  const ms = (v) => `${v.toFixed(0)} ms`;
  console.log(`Load to the main menu (${loads} fresh profiles):`);
  console.log(`  first visit  median ${ms(median(first))}, worst ${ms(Math.max(...first))}`);
  console.log(`  reload       median ${ms(median(again))}, worst ${ms(Math.max(...again))}`);

  const browser = await openBrowser();
  try {
    const game = browser.page;
    const session = await game.page.context().newCDPSession(game.page);
    await session.send('Performance.enable');
    await game.goto('about:blank');
    await new Promise((r) => setTimeout(r, 2000));
    const empty = await idleCost(browser, session);

    await game.open(server.url);
    await game.start();
    await game.move(160, 70);  // between the zones, as a player's pointer rests
    await game.settle();
    await new Promise((r) => setTimeout(r, 2000));
    const menu = await idleCost(browser, session);

    await game.click(80, 82);   // the BASIC list's menu
    await game.settle();
    await game.click(160, 68);  // add words: the text screen, its cursor blinking
    await game.settle();
    await new Promise((r) => setTimeout(r, 1000));
    const blinking = await idleCost(browser, session, 5);
    // From 12 s after the last input: 1 s and 5 s above, and the trace's half second below.
    await new Promise((r) => setTimeout(r, 12000 - 6000 - 500));
    const resting = await idleCostTraced(browser, session);

    const row = (name, c) =>
      `  ${name.padEnd(16)} main thread ${(c.task * 1000).toFixed(1).padStart(6)} ms   all processes ` +
      (Number.isNaN(c.cpu) ? '  n/a   ' : `${(c.cpu * 1000).toFixed(0).padStart(5)} ms`);
    console.log(`Idle CPU over ${idleSeconds} s, same browser:`);
    console.log(row('empty page', empty));
    console.log(row('main menu', menu));
    console.log(row('text, resting', resting) + `   (V8's garbage collection ${(resting.gc * 1000).toFixed(1)} ms of the main thread's;` +
                `\n${' '.repeat(20)}the page's own code ${(resting.script * 1000).toFixed(1)} ms in ${resting.scriptRuns} runs)`);
    console.log(`Idle CPU over 5 s, text screen with its cursor blinking:`);
    console.log(row('text, blinking', blinking));
  } finally {
    await browser.close();
  }
} finally {
  server.close();
}
