// The page's named bridge codes (bridge_codes.js) are the numbers the program uses
// (browser.h): a code changed on one side only would turn a key into a click, or a full
// disk into a refusal.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const web = fileURLToPath(new URL('../../platform/web/', import.meta.url));

// The page's module, imported as the browser imports it.
async function pageCodes() {
  const source = readFileSync(web + 'bridge_codes.js', 'utf8');
  return (await import('data:text/javascript,' + encodeURIComponent(source))).bridge;
}

// The numbers of enum class `name` in browser.h, by enumerator, written as "kName = 3".
function programCodes(name) {
  const header = readFileSync(web + 'browser.h', 'utf8');
  const body = new RegExp(`enum class ${name} \\{([^}]*)\\}`).exec(header);
  assert.ok(body, `browser.h has enum class ${name}`);
  return Object.fromEntries(body[1].split(',').map((item) => {
    const [, enumerator, value] = /k(\w+)\s*=\s*(\d+)/.exec(item.trim());
    return [enumerator[0].toLowerCase() + enumerator.slice(1), Number(value)];
  }));
}

test('the page names every code of the program with its number, and no other', async () => {
  const bridge = await pageCodes();
  const cases = [
    { page: bridge.event, program: programCodes('Kind') },
    { page: bridge.typing, program: programCodes('Typing') },
    { page: bridge.saved, program: programCodes('Saved') },
    { page: bridge.modifier, program: programCodes('Modifier') },
  ];
  for (const { page, program } of cases) assert.deepEqual({ ...page }, program);
});
