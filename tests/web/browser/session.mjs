// What the page's test files share: the built page served on loopback and
// one browser of the engine under test, started before a file's tests and
// closed after them, and the folder the screenshots go to.
import {after, before, test as nodeTest} from 'node:test';
import {mkdir} from 'node:fs/promises';
import {fileURLToPath} from 'node:url';
import {axeFile, chosen, engine, open, pageFolder, serve} from '../../../testing/web/browser.mjs';
import {endStarted} from '../../../testing/web/engines/start.mjs';

// Every test of the page's has a time limit, so that a hang fails that test,
// named, in place of the run: room for a session's start tried twice, and a
// slow machine. test(name, [options], body), as node:test's.
const kTestMs = 180000;
export function test(name, ...rest) {
  const body = rest.pop();
  return nodeTest(name, {timeout: kTestMs, ...rest[0]}, body);
}

export const shots = `${process.env.ZENTREL_WEB_SHOTS ?? 'build/web-shots'}/${chosen}`;

// A field's text.
export const value = (tab, name) => tab.evaluate((name) => document.getElementById(name).value, name);

// Until the service worker controls the page, which its first visit does not
// wait for.
export const controlled = (tab) => tab.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
  }
});

// The relative luminance of a CSS colour (rgb or rgba), and the contrast of
// two, as WCAG reckons them.
export const luminance = (css) => {
  const [r, g, b] = css.match(/[\d.]+/g).slice(0, 3).map((c) => {
    const s = c / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
export function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

export function session() {
  // Every server a test starts, closed with the file whatever the test did:
  // one left listening would keep the file's process from ever ending.
  const servers = new Set();
  const app = {
    // FOLDER served with serve's OPTIONS, until the file ends at the latest.
    async serve(folder, options) {
      const server = await serve(folder, options);
      servers.add(server);
      return server;
    },
    // The page open in a new tab (options: open's, and url).
    open: (options = {}) => open(app.browser, options.url ?? app.url, options),
    // The page served with serve's OPTIONS of its own (a script to run
    // first, answers of its own...), open; closing the tab stops the server.
    async openServed(serving, options = {}) {
      const server = await app.serve(pageFolder, serving);
      const tab = await open(app.browser, server.url, options);
      tab.server = server;
      const close = tab.close;
      tab.close = async () => {
        await close();
        server.close();
      };
      return tab;
    },
  };
  before(async () => {
    // Beside the page: axe, and the differential's comparison.
    app.server = await app.serve(pageFolder, {files: {'/axe.min.js': axeFile,
      '/figure_cases.mjs': fileURLToPath(new URL('../figure_cases.mjs', import.meta.url))}});
    app.url = app.server.url;
    app.browser = await engine.start();
    await mkdir(shots, {recursive: true});
  }, {timeout: kTestMs});
  after(async () => {
    // Whatever a failed test left open ends with the file, even where the
    // browser's close fails: a server still listening would keep the file
    // from ending. What the run left running, the run says.
    try {
      await app.browser?.close();
    } finally {
      for (const server of servers) server.close();
      await endStarted();
    }
  }, {timeout: kTestMs});
  return app;
}
