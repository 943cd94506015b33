// Every way the page can fail is said on the page: a module that cannot be
// fetched, is not one, or is missing on a first visit offline; a browser
// without what the page needs; a fault of the module that is not one of the
// figures' own. And what keeps it safe and current: its Content-Security-
// Policy, and an offline copy that a new build replaces whole.
import {describe} from 'node:test';
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {clickOn, fromServiceWorker, pageFolder} from '../../../testing/web/browser.mjs';
import {sharedScenario} from './scenarios.mjs';
import {controlled, session, test, value} from './session.mjs';

const app = session();

const notice = (tab) => tab.evaluate(() => {
  const shown = document.getElementById('notice');
  return shown.hidden ? null : shown.textContent;
});

// A workout that proves the figures work, as a shared scenario types it
// and what it shows of it.
const workout = sharedScenario('an hour for 36 km and 70 kg: each result with its whole figure, the km/h with the pace');
const speed = workout.expected('texts', 'etMtsec');
async function typeDistance(tab, text = workout.typed('etKm')) {
  await clickOn(tab, 'etOre');
  await tab.type(workout.typed('etOre'));
  await clickOn(tab, 'etKm');
  await tab.press('Control+A');
  await tab.type(text);
}

// Only the page's own fetch fails: the service worker, registered all the
// same, keeps a copy, and the next visit works with the server gone. The
// worker is held back until the page has made that fetch: once it controls
// the page, which it claims, it would answer from its copy. Each engine
// words why a fetch or a compile failed in its own way; the page gives that
// in brackets.
describe('a module that does not load is said in the page, and the next visit recovers', () => {
  const failures = {
    'a 404, the server answering with its own page': [
      (response) => response.writeHead(404, {'content-type': 'text/html'}).end('<!doctype html><title>Not found</title>'),
      /^Zentrel non può calcolare: il server risponde 404 per figures\.wasm\.$/],
    'a first visit offline': [
      (response) => response.socket.destroy(),
      /^Zentrel non può calcolare: figures\.wasm non si scarica \(.+\)\.$/],
    'bytes that are not a module': [
      (response) => response.writeHead(200, {'content-type': 'application/wasm'}).end('<!doctype html>'),
      /^Zentrel non può calcolare: figures\.wasm non è un modulo valido \(.+\)\.$/],
  };
  for (const [name, [answer, said]] of Object.entries(failures)) {
    test(name, async () => {
      let fetched;
      const pageFetched = new Promise((done) => (fetched = done));
      const failing = (request, response) => !fromServiceWorker(request) && (answer(response), fetched(), true);
      const heldBack = async () => (await pageFetched, false);
      const tab = await app.openServed({answers: {'/figures.wasm': failing, '/sw.js': heldBack}});
      assert.match(await notice(tab), said);
      assert.equal(await tab.evaluate(() => document.getElementById('fmConverti').inert), true,
        'the window takes no typing');
      await controlled(tab);
      tab.server.close();
      await tab.reload();
      assert.equal(await notice(tab), null);
      await typeDistance(tab);
      assert.equal(await value(tab, 'etMtsec'), speed);
      await tab.close();
    });
  }

  test('a browser without what the page needs is told so, in place of the window', async () => {
    const tab = await app.openServed({init: 'WebAssembly.validate = () => false;'}); // no exception handling
    assert.match(await notice(tab), /^Questo browser non può eseguire Zentrel\. Servono Chrome o Edge 102, Firefox 112, Safari 16/);
    assert.equal(await tab.evaluate(() => document.getElementById('fmConverti').checkVisibility()), false);
    assert.notEqual(await tab.evaluate(() => document.activeElement.id), 'etOre', 'the window started');
    await tab.close();
  });

  test('a working module shows no notice', async () => {
    const tab = await app.open();
    assert.equal(await notice(tab), null);
    await tab.close();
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
      const tab = await app.openServed({init: `{
        const instantiate = WebAssembly.instantiate;
        WebAssembly.instantiate = async (...args) => {
          const instance = await instantiate(...args);
          const exports = {...instance.exports, zentrel_figure() { throw ${thrown}; }};
          return {exports};
        };
      }`});
      await typeDistance(tab, '5');
      assert.equal(await tab.evaluate(() => document.getElementById('reportText').textContent), reported[name]);
      await tab.press('Enter');
      assert.equal(await value(tab, 'etKm'), '5', 'the field keeps its text');
      await tab.close();
    });
  }
});

test('the Content-Security-Policy admits all the page does, and no script of anyone else', async () => {
  const tab = await app.openServed({init: `
    window.violations = [];
    document.addEventListener('securitypolicyviolation',
      (event) => window.violations.push(event.violatedDirective + ' ' + event.blockedURI));`});
  await typeDistance(tab, `${workout.typed('etKm')}x`); // the figures, and a report
  await tab.press('Enter');
  assert.equal(await value(tab, 'etMtsec'), speed);
  assert.deepEqual(await tab.evaluate(() => window.violations), []);
  const ran = await tab.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.injected = true;';
    document.head.append(script);
    return new Promise((done) => setTimeout(() => done(window.injected ?? false), 100));
  });
  assert.equal(ran, false, 'an inline script ran');
  await tab.close();
});

test("a new build's offline copy is taken from the network, not from the browser's HTTP cache", async () => {
  const folder = await mkdtemp(join(tmpdir(), 'zentrel-web-'));
  await cp(pageFolder, folder, {recursive: true});
  const cached = await app.serve(folder, {cacheFor: 86400});
  const tab = await app.open({url: cached.url});
  await controlled(tab);
  // The next build: another page, and so another cache name.
  const index = join(folder, 'index.html'), worker = join(folder, 'sw.js');
  await writeFile(index, `${await readFile(index, 'utf8')}<!-- the next build -->\n`);
  await writeFile(worker, (await readFile(worker, 'utf8')).replace(/zentrel-[0-9a-f]{12}/, 'zentrel-next'));
  const kept = await tab.evaluate(async () => {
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
  await tab.close();
  cached.close();
  await rm(folder, {recursive: true});
});
