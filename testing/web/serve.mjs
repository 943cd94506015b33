// The page served from its folder on loopback, as any static server would:
// its text compressed for a browser that takes gzip.
// What a test needs to set up in the browser is done here, the same for
// every engine: a script of its own that runs before the page's, files the
// test adds beside the page, and answers of its own for some paths.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

export const pageFolder = resolve(process.env.ZENTREL_WEB_ROOT ?? 'build/web');

// Where the test's own script is served, and named in the page: the page's
// policy admits a script of its own origin.
const initPath = '/zentrel-test-init.js';

// A page that holds the page in a frame, of the size the test gives it: a
// narrower screen than a browser's window can be.
export const framePath = '/zentrel-test-frame.html';
const frame = '<!doctype html><meta charset="utf-8"><title>A screen</title>' +
  '<style>html, body { margin: 0 } iframe { display: block; border: 0 }</style><iframe title="Zentrel"></iframe>';

// A request the service worker makes to keep its offline copy: made with
// cache mode "reload", which sends no-cache.
export const fromServiceWorker = (request) => /no-cache/.test(request.headers['cache-control'] ?? '');

// Serves FOLDER. Options:
//   cacheFor  every answer may stay that many seconds in the browser's cache
//   init      a script (text) to run in the page before any of its own
//   files     {PATH: FILE} served beside the page
//   answers   {PATH: (request, response) => handled?}: answers of the test's
//             own; one that returns false leaves the request to the folder
// Returns {url, close}; close ends every connection too, so that the page
// then finds no server at all.
export async function serve(folder = pageFolder, {cacheFor, init, files = {}, answers = {}} = {}) {
  const caching = cacheFor === undefined ? {} : {'cache-control': `max-age=${cacheFor}`};
  const send = (request, response, type, body) => {
    const compressed = /gzip/.test(request.headers['accept-encoding'] ?? '') && !/wasm|png/.test(type);
    response.writeHead(200, {'content-type': type, ...caching, ...(compressed ? {'content-encoding': 'gzip'} : {})});
    response.end(compressed ? gzipSync(body) : body);
  };
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (path.endsWith('/')) path += 'index.html';
    try {
      if (answers[path] && (await answers[path](request, response)) !== false) return;
      if (init !== undefined && path === initPath) return send(request, response, types['.js'], init);
      if (path === framePath) return send(request, response, types['.html'], frame);
      const file = files[path] ?? normalize(join(folder, path));
      if (!files[path] && !file.startsWith(folder)) throw new Error('outside the folder');
      let body = await readFile(file);
      if (init !== undefined && path === '/index.html') body = withInit(body.toString());
      send(request, response, types[extname(file)] ?? 'application/octet-stream', body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close() {
      if (!server.listening) return;
      server.close();
      server.closeAllConnections();
    },
  };
}

// A script for `init` that sets the page's clock to noon on DAY
// (YYYY-MM-DD, local time), from where it runs on as the real one does.
export const clockOn = (day) => `{
  const RealDate = Date, shift = new RealDate('${day}T12:00:00').getTime() - RealDate.now();
  globalThis.Date = class extends RealDate {
    constructor(...args) { super(...(args.length ? args : [RealDate.now() + shift])); }
    static now() { return RealDate.now() + shift; }
  };
}`;

// The test's script closes the page's head, under its policy: it runs before
// any of the page's, and before the page's body is parsed or drawn.
function withInit(page) {
  const end = '</head>';
  if (!page.includes(end)) throw new Error(`the page has no ${end}`);
  return page.replace(end, `<script src="${initPath.slice(1)}"></script>\n${end}`);
}
