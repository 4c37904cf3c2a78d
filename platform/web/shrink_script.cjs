// Writes a script of the page without its comments and indentation, as the program's own
// script is shipped: the page's modules are read in full by every first visit, and their
// comments are for their readers, not for the browser.
//
//   node shrink_script.cjs FROM TO
//
// Comments are found by parsing (acorn, which Debian's Emscripten brings), never by a
// pattern. Line breaks stay, so the code means the same without semicolons added, and a
// template literal keeps its text as it is. Without acorn the script is copied as it is.
'use strict';

const fs = require('fs');

const [from, to] = process.argv.slice(2);
const source = fs.readFileSync(from, 'utf8');

function parse(acorn, text, options) {
  return acorn.parse(text, { ecmaVersion: 'latest', sourceType: 'module', ...options });
}

function withoutComments(acorn, text) {
  const comments = [];
  parse(acorn, text, { onComment: (block, body, start, end) => comments.push([start, end]) });
  let code = '';
  let at = 0;
  for (const [start, end] of comments) {
    // A comment parts what stood either side of it: a space, or a line break where it
    // held one (a line break can end a statement).
    code += text.slice(at, start) + (text.slice(start, end).includes('\n') ? '\n' : ' ');
    at = end;
  }
  return code + text.slice(at);
}

function shrink(text) {
  const acorn = require('acorn');
  const code = withoutComments(acorn, text);
  const templates = [];
  parse(acorn, code, {
    onToken: (token) => {
      if (token.type === acorn.tokTypes.template) templates.push([token.start, token.end]);
    },
  });
  const quoted = (at) => templates.some(([start, end]) => at > start && at < end);
  const kept = [];
  let lineStart = 0;
  for (const line of code.split('\n')) {
    const lineEnd = lineStart + line.length;
    let text = line;
    if (!quoted(lineStart)) text = text.trimStart();
    if (!quoted(lineEnd)) text = text.trimEnd();
    if (text !== '' || quoted(lineStart) || quoted(lineEnd)) kept.push(text);
    lineStart = lineEnd + 1;
  }
  return kept.join('\n') + '\n';
}

let out = source;
try {
  out = shrink(source);
} catch (error) {
  console.warn(`${from}: copied as it is (${error.message})`);
}
fs.writeFileSync(to, out);
