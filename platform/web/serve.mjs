// Serves a built page folder on 127.0.0.1, for playing in a browser, the browser tests and
// the load benchmark. Files go out gzip-compressed to a browser that takes it, as any web
// server would send them, and .wasm with the type that lets the browser compile it while
// it downloads.
//
//   node platform/web/serve.mjs [folder] [port]     (defaults: build/web/page, 8080; port 0: any free one)
//
// As a module: `const server = await servePage(folder, port)`; server.url, server.close().
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Compressed once per version of a file, as a server with precompressed files would answer.
const compressed = new Map();
async function gzipped(file, body) {
  const { mtimeMs, size } = await stat(file);
  const key = `${file}:${mtimeMs}:${size}`;
  if (!compressed.has(key)) compressed.set(key, gzipSync(body, { level: 9 }));
  return compressed.get(key);
}

export function servePage(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    // Only files of the folder itself, never a path that climbs out of it.
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root + sep) || !(extname(file) in types)) {
      response.writeHead(404).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': types[extname(file)], 'Cache-Control': 'no-cache' };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = await gzipped(file, body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers).end(body);
  });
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
