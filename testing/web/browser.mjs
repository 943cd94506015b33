// The page as the browser tests and benchmarks meet it: served from its
// folder on loopback, as any static server would, and opened in Debian's
// Chromium, headless, driven over the DevTools protocol (playwright-core,
// with no browser of its own).
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {createRequire} from 'node:module';
import {extname, join, normalize, resolve} from 'node:path';
import {chromium} from 'playwright-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
};

export const pageFolder = resolve(process.env.ZENTREL_WEB_ROOT ?? 'build/web');

// axe-core, to run inside a page.
export const axeSource = () => readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Serves FOLDER; with cacheFor, every answer may stay that many seconds in
// the browser's HTTP cache, as many servers allow.
export async function serve(folder = pageFolder, {cacheFor} = {}) {
  const caching = cacheFor === undefined ? {} : {'cache-control': `max-age=${cacheFor}`};
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(folder, path));
    try {
      if (!file.startsWith(folder)) throw new Error('outside the folder');
      const body = await readFile(file);
      response.writeHead(200, {'content-type': types[extname(file)] ?? 'application/octet-stream', ...caching});
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

// The flags keep Chromium off the network it would otherwise call home to.
export function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage'], // a chroot may have no /dev/shm of its own
  });
}

// A new context (locale, viewport...) with the page open and started.
export async function open(browser, url, options = {}) {
  const context = await browser.newContext({locale: 'en-US', viewport: {width: 640, height: 480}, ...options});
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  return page;
}

// The phones the page is measured on: portrait, landscape, and a larger one.
const phone = {isMobile: true, hasTouch: true, deviceScaleFactor: 3};
export const phones = {
  '360 × 740': {viewport: {width: 360, height: 740}, ...phone},
  '740 × 360': {viewport: {width: 740, height: 360}, ...phone},
  '390 × 844': {viewport: {width: 390, height: 844}, ...phone},
};

// A click on a control's middle, or 4 pixels from its right edge; with
// touch, a tap there.
export async function clickOn(page, name, {at = 'middle', touch = false} = {}) {
  const control = page.locator(`#${name}`);
  await control.scrollIntoViewIfNeeded();
  const box = await control.boundingBox();
  const x = at === 'right' ? box.x + box.width - 4 : box.x + box.width / 2;
  const y = box.y + box.height / 2;
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}
