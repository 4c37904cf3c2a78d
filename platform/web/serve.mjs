// Serves a built page folder on 127.0.0.1, for playing in a browser, the browser tests and
// the load benchmark, as a well-set static web server would:
//   - Brotli or gzip to a browser that takes it, and .wasm with the type that lets the browser
//     compile it while it downloads;
//   - every file with an ETag and a Last-Modified date, and "304 Not Modified" to a browser
//     that already holds that version; "Cache-Control: no-cache" so it always asks, which
//     is what lets a new version reach the players at once;
//   - the service worker (sw.js) as JavaScript from the page's own folder, never cached
//     without asking, so a browser sees a new version of the page on its next visit.
//
//   node platform/web/serve.mjs [folder] [port]     (defaults: build/web/page, 8080; port 0: any free one)
//
// As a module: `const server = await servePage(folder, port)`; server.url, server.close().
// With { record: true }, server.requests lists what was asked and answered, for the tests
// and the benchmark: [{ path, status, bytes }].
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { createHash } from 'node:crypto';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.pack': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Each version of a file, read, hashed and compressed once, as a server with precompressed
// files would answer.
const versions = new Map();
async function version(file) {
  const { mtime, mtimeMs, size } = await stat(file);
  const key = `${file}:${mtimeMs}:${size}`;
  if (!versions.has(key)) {
    const body = await readFile(file);
    const hash = createHash('sha256').update(body).digest('base64url').slice(0, 22);
    versions.set(key, { body, hash, packed: {}, modified: new Date(Math.floor(mtimeMs / 1000) * 1000), mtime });
  }
  return versions.get(key);
}

// Whether the browser's copy is this version: If-None-Match when it sent one (any of its
// tags, weak or strong), otherwise If-Modified-Since.
function stillFresh(request, etag, modified) {
  const tags = request.headers['if-none-match'];
  if (tags !== undefined) {
    return tags.trim() === '*' || tags.split(',').some((tag) => tag.trim().replace(/^W\//, '') === etag);
  }
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && modified.getTime() <= since;
}

export function servePage(folder, port = 0, { record = false } = {}) {
  const root = resolve(folder);
  const requests = [];
  const server = createServer(async (request, response) => {
    const answer = (status, headers, body) => {
      if (record) requests.push({ path: request.url, status, bytes: body ? body.length : 0 });
      response.writeHead(status, headers).end(request.method === 'HEAD' ? undefined : body);
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      answer(405, { Allow: 'GET, HEAD' });
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      answer(400, {});
      return;
    }
    // Only files of the folder itself, never a path that climbs out of it.
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root + sep) || !(extname(file) in types)) {
      answer(404, {});
      return;
    }
    let current;
    try {
      current = await version(file);
    } catch {
      answer(404, {});
      return;
    }
    const accepted = request.headers['accept-encoding'] || '';
    const encoding = /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : '';
    // Each encoding of a file is a version of its own to a cache, so a tag of its own.
    const etag = `"${current.hash}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': types[extname(file)],
      'Cache-Control': 'no-cache',
      ETag: etag,
      'Last-Modified': current.modified.toUTCString(),
      Vary: 'Accept-Encoding',
    };
    if (stillFresh(request, etag, current.modified)) {
      answer(304, headers);
      return;
    }
    let body = current.body;
    if (encoding) {
      current.packed[encoding] ??= encoding === 'br'
        ? brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11, [zlib.BROTLI_PARAM_SIZE_HINT]: body.length } })
        : gzipSync(body, { level: 9 });
      body = current.packed[encoding];
      headers['Content-Encoding'] = encoding;
    }
    headers['Content-Length'] = body.length;
    answer(200, headers, body);
  });
  server.requests = requests;
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      server.url = `http://127.0.0.1:${server.address().port}/`;
      done(server);
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build/web/page';
  const port = Number(process.argv[3] ?? 8080);
  const server = await servePage(folder, port);
  console.log(`The game is at ${server.url} (Ctrl+C stops the server)`);
}
