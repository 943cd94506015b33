// What the page's test files share: the built page served on loopback and
// one Chromium, started before a file's tests and closed after them, and the
// folder the screenshots go to.
import {after, before} from 'node:test';
import {mkdir} from 'node:fs/promises';
import {launch, open, serve} from '../../testing/web/browser.mjs';

export const shots = process.env.ZENTREL_WEB_SHOTS ?? 'build/web-shots';

export function session() {
  const app = {
    // The page open in a new context (locale, viewport...), started.
    open: (options) => open(app.browser, app.url, options),
  };
  before(async () => {
    app.server = await serve();
    app.url = app.server.url;
    app.browser = await launch();
    await mkdir(shots, {recursive: true});
  });
  after(async () => {
    await app.browser?.close();
    app.server?.close();
  });
  return app;
}
