// Writes one file per language for the page, OUT/<code>.pack: the language's compiled
// catalogue (CATALOGUES/<code>.mo) and the files of its folder of the game (GAME/<code>/:
// its pictures and starter lists), so a page in that language fetches one file and a page
// in English none. A pack is a line of JSON naming its files and their sizes in bytes,
// [["wordgallows.mo", 23140], ["PCXLIB.FGI", 161914], ...], then their bytes one after
// another. A pack is written only when its bytes change.
//   node pack_languages.cjs GAME CATALOGUES OUT code...
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const [game, catalogues, out, ...languages] = process.argv.slice(2);
const kCatalogueName = 'wordgallows.mo';

fs.mkdirSync(out, { recursive: true });
for (const language of languages) {
  const files = [[kCatalogueName, fs.readFileSync(path.join(catalogues, language + '.mo'))]];
  const folder = path.join(game, language);
  if (fs.existsSync(folder)) {
    for (const name of fs.readdirSync(folder).sort()) {
      const file = path.join(folder, name);
      if (fs.statSync(file).isFile()) files.push([name, fs.readFileSync(file)]);
    }
  }
  const head = JSON.stringify(files.map(([name, bytes]) => [name, bytes.length])) + '\n';
  const pack = Buffer.concat([Buffer.from(head), ...files.map(([, bytes]) => bytes)]);
  const target = path.join(out, language + '.pack');
  if (!fs.existsSync(target) || !fs.readFileSync(target).equals(pack)) fs.writeFileSync(target, pack);
}
// A language no longer in the list leaves no pack behind.
for (const name of fs.readdirSync(out)) {
  if (name.endsWith('.pack') && !languages.includes(name.slice(0, -'.pack'.length))) fs.rmSync(path.join(out, name));
}
