// What the page's test files share: the built page served on loopback and
// one browser of the engine under test, started before a file's tests and
// closed after them, and the folder the screenshots go to.
import {after, before} from 'node:test';
import {mkdir} from 'node:fs/promises';
import {fileURLToPath} from 'node:url';
import {axeFile, engine, open, pageFolder, serve} from '../../../testing/web/browser.mjs';

export const shots = `${process.env.ZENTREL_WEB_SHOTS ?? 'build/web-shots'}/${process.env.ZENTREL_ENGINE ?? 'chromium'}`;

export function session() {
  const app = {
    // The page open in a new tab (options: open's, and url).
    open: (options = {}) => open(app.browser, options.url ?? app.url, options),
    // The page served with serve's OPTIONS of its own (a script to run
    // first, answers of its own...), open; closing the tab stops the server.
    async openServed(serving, options = {}) {
      const server = await serve(pageFolder, serving);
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
    app.server = await serve(pageFolder, {files: {'/axe.min.js': axeFile,
      '/figure_cases.mjs': fileURLToPath(new URL('../figure_cases.mjs', import.meta.url))}});
    app.url = app.server.url;
    app.browser = await engine.start();
    await mkdir(shots, {recursive: true});
  });
  after(async () => {
    await app.browser?.close();
    app.server?.close();
  });
  return app;
}
