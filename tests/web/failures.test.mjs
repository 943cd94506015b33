// Every way the page can fail is said on the page: a module that cannot be
// fetched, is not one, or is missing on a first visit offline; a browser
// without what the page needs; a fault of the module that is not one of the
// figures' own. And what keeps it safe and current: its Content-Security-
// Policy, and an offline copy that a new build replaces whole.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {clickOn, open, pageFolder, serve} from '../../testing/web/browser.mjs';
import {session} from './session.mjs';

const app = session();

const notice = (page) => page.evaluate(() => {
  const shown = document.getElementById('notice');
  return shown.hidden ? null : shown.textContent;
});

async function typeDistance(page, text) {
  await clickOn(page, 'etOre');
  await page.keyboard.type('1');
  await clickOn(page, 'etKm');
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.type(text);
}

// Only the page's own fetch fails: the service worker, registered all the
// same, keeps a copy, and the next visit works.
describe('a module that does not load is said in the page, and the next visit recovers', () => {
  const failures = {
    'a 404, the server answering with its own page': [
      (route) => route.fulfill({status: 404, contentType: 'text/html', body: '<!doctype html><title>Not found</title>'}),
      /^Zentrel non può calcolare: il server risponde 404 per figures\.wasm\.$/],
    'a first visit offline': [
      (route) => route.abort('internetdisconnected'),
      /^Zentrel non può calcolare: figures\.wasm non si scarica \(.+\)\.$/],
    'bytes that are not a module': [
      (route) => route.fulfill({status: 200, contentType: 'application/wasm', body: '<!doctype html>'}),
      /^Zentrel non può calcolare: figures\.wasm non è un modulo valido \(.*magic word.*\)\.$/],
  };
  for (const [name, [answer, said]] of Object.entries(failures)) {
    test(name, async () => {
      const context = await app.browser.newContext({locale: 'en-US'});
      const page = await context.newPage();
      await page.route('**/figures.wasm', answer);
      await page.goto(app.url);
      await page.waitForSelector('html[data-ready]');
      assert.match(await notice(page), said);
      assert.equal(await page.locator('#fmConverti').evaluate((form) => form.inert), true, 'the window takes no typing');
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.unrouteAll();
      await context.setOffline(true);
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      assert.equal(await notice(page), null);
      await typeDistance(page, '36');
      assert.equal(await page.inputValue('#etMtsec'), '10');
      await context.close();
    });
  }

  test('a browser without what the page needs is told so, in place of the window', async () => {
    const context = await app.browser.newContext({locale: 'en-US'});
    await context.addInitScript(() => { WebAssembly.validate = () => false; }); // no exception handling
    const page = await context.newPage();
    await page.goto(app.url);
    await page.waitForSelector('html[data-ready]');
    assert.match(await notice(page), /^Questo browser non può eseguire Zentrel\. Servono Chrome o Edge 102, Firefox 112, Safari 16/);
    assert.equal(await page.locator('#fmConverti').isVisible(), false);
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'etOre', 'the window started');
    await context.close();
  });

  test('a working module shows no notice', async () => {
    const page = await app.open();
    assert.equal(await notice(page), null);
    await page.context().close();
  });
});

describe("a fault of the module that is not one of the figures' own reaches the report with a message", () => {
  // The module as loaded, but with its figure call throwing as the module
  // itself would: a C++ exception that no handler took, or a trap.
  const throwing = {
    'an exception with no message': `new WebAssembly.Exception(new WebAssembly.Tag({parameters: []}), [])`,
    'a trap': `new WebAssembly.RuntimeError('memory access out of bounds')`,
  };
  const reported = {'an exception with no message': 'Unknown fault.', 'a trap': 'memory access out of bounds.'};
  for (const [name, thrown] of Object.entries(throwing)) {
    test(name, async () => {
      const context = await app.browser.newContext({locale: 'en-US'});
      await context.addInitScript(`{
        const instantiate = WebAssembly.instantiate;
        WebAssembly.instantiate = async (...args) => {
          const instance = await instantiate(...args);
          const exports = {...instance.exports, zentrel_figure() { throw ${thrown}; }};
          return {exports};
        };
      }`);
      const page = await context.newPage();
      await page.goto(app.url);
      await page.waitForSelector('html[data-ready]');
      await typeDistance(page, '5');
      assert.equal(await page.textContent('#reportText'), reported[name]);
      await page.keyboard.press('Enter');
      assert.equal(await page.inputValue('#etKm'), '5', 'the field keeps its text');
      await context.close();
    });
  }
});

test('the Content-Security-Policy admits all the page does, and no script of anyone else', async () => {
  const context = await app.browser.newContext({locale: 'en-US'});
  await context.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation',
      (event) => window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  const page = await context.newPage();
  await page.goto(app.url);
  await page.waitForSelector('html[data-ready]');
  await typeDistance(page, '36x'); // the figures, and a report
  await page.keyboard.press('Enter');
  assert.equal(await page.inputValue('#etMtsec'), '10');
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  const ran = await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.injected = true;';
    document.head.append(script);
    return new Promise((done) => setTimeout(() => done(window.injected ?? false), 100));
  });
  assert.equal(ran, false, 'an inline script ran');
  await context.close();
});

test("a new build's offline copy is taken from the network, not from the browser's HTTP cache", async () => {
  const folder = await mkdtemp(join(tmpdir(), 'zentrel-web-'));
  await cp(pageFolder, folder, {recursive: true});
  const cached = await serve(folder, {cacheFor: 86400});
  const page = await open(app.browser, cached.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
    }
  });
  // The next build: another page, and so another cache name.
  const index = join(folder, 'index.html'), worker = join(folder, 'sw.js');
  await writeFile(index, `${await readFile(index, 'utf8')}<!-- the next build -->\n`);
  await writeFile(worker, (await readFile(worker, 'utf8')).replace(/zentrel-[0-9a-f]{12}/, 'zentrel-next'));
  const kept = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const changed = new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
    await registration.update();
    await changed;
    const worker = navigator.serviceWorker.controller; // activating: the old cache goes before it is done
    if (worker.state !== 'activated') {
      await new Promise((done) => worker.addEventListener('statechange', () => worker.state === 'activated' && done()));
    }
    const page = await (await caches.open('zentrel-next')).match('./');
    return {caches: await caches.keys(), page: await page.text()};
  });
  assert.deepEqual(kept.caches, ['zentrel-next'], 'the old cache is gone');
  assert.match(kept.page, /the next build/);
  await page.context().close();
  cached.close();
  await rm(folder, {recursive: true});
});
