// The page's scripts name the bridge's codes (bridge.<group>.<name>) from the module the
// native build writes from the program's own table (facts/page_bridge.h). A name the table
// lacks would read as undefined and turn a key into nothing, or a full disk into a refusal,
// without an error: every name the scripts use must be in the shipped module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const web = fileURLToPath(new URL('../../platform/web/', import.meta.url));
const pageDir = process.env.WEB_PAGE_DIR ||
  fileURLToPath(new URL('../../build/web/page/', import.meta.url));

test('every bridge code the page\'s scripts name is in the module the page ships', async () => {
  const source = readFileSync(`${pageDir}/bridge_codes.js`, 'utf8');
  const { bridge } = await import('data:text/javascript,' + encodeURIComponent(source));
  const used = new Set();
  for (const file of readdirSync(web).filter((name) => name.endsWith('.js'))) {
    const script = readFileSync(web + file, 'utf8');
    for (const [, group, name] of script.matchAll(/\bbridge\.(\w+)\.(\w+)/g))
      used.add(`${group}.${name}`);
    // A script may name a group once (`var kEvent = bridge.event`) and its codes through it.
    for (const [, alias, group] of script.matchAll(/\b(\w+) = bridge\.(\w+)\b(?!\.)/g)) {
      for (const [, name] of script.matchAll(new RegExp(`\\b${alias}\\.(\\w+)`, 'g')))
        used.add(`${group}.${name}`);
    }
  }
  assert.ok(used.size > 10, 'the scripts name the codes through bridge.<group>.<name>');
  for (const code of used) {
    const [group, name] = code.split('.');
    assert.equal(typeof bridge[group]?.[name], 'number', `bridge.${code} is in the module`);
  }
});
