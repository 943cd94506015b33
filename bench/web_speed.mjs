// The page in headless Chromium: its first render against a page with one
// label served the same way, and one keystroke in the distance, from the key
// event to both speeds shown. Medians of repeated runs.
// Usage: node bench/web_speed.mjs [BUILD_WEB_DIR] (after scripts/build-web.sh
// and npm ci --prefix testing/web)
import {mkdtemp, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, pageFolder, serve} from '../testing/web/browser.mjs';

const runs = Number(process.env.RUNS ?? 40);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstRender(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  const time = await page.evaluate(() => new Promise((done) => {
    const paint = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
    const wait = () => (paint() ? done(paint()) : requestAnimationFrame(wait));
    wait();
  }));
  await context.close();
  return time;
}

// Both pages in turns, so that a slow spell of the machine falls on both;
// the first few runs only warm the browser up.
async function firstRenders(browser, urls) {
  const times = urls.map(() => []);
  for (let run = -5; run < runs; ++run) {
    for (const [i, url] of urls.entries()) {
      const time = await firstRender(browser, url);
      if (run >= 0) times[i].push(time);
    }
  }
  return times.map(median);
}

const folder = resolve(process.argv[2] ?? pageFolder);
const trivialFolder = await mkdtemp(join(tmpdir(), 'zentrel-trivial-'));
await writeFile(join(trivialFolder, 'index.html'),
  '<!doctype html><html lang="it"><meta charset="utf-8"><title>Zentrel</title><p>Km/h</p></html>');
const page = await serve(folder), trivial = await serve(trivialFolder);
const browser = await launch();

const [trivialTime, pageTime] = await firstRenders(browser, [trivial.url, page.url]);
console.log(`first render: one label ${trivialTime.toFixed(1)} ms, Zentrel ${pageTime.toFixed(1)} ms ` +
  `(median of ${runs}), ratio ${(pageTime / trivialTime).toFixed(2)}`);

const context = await browser.newContext({locale: 'en-US'});
const tab = await context.newPage();
await tab.goto(page.url);
await tab.waitForSelector('html[data-ready]');
await tab.fill('#etOre', '1');
await tab.focus('#etKm');
await tab.evaluate(() => {
  window.keystrokes = [];
  let pressed = 0, edited = 0;
  document.addEventListener('keydown', () => { pressed = performance.now(); }, true);
  document.addEventListener('input', () => { edited = performance.now(); }, true);
  // After the field's own listener, which has set both speeds by then.
  document.addEventListener('input', () => window.keystrokes.push([edited - pressed, performance.now() - edited]));
});
for (let i = 0; i < 100; ++i) { // a digit typed and taken back, so the distance stays short
  await tab.keyboard.press(String(1 + (i % 9)));
  await tab.keyboard.press('Backspace');
}
const keystrokes = await tab.evaluate(() => window.keystrokes);
const [browserPart, ours] = [0, 1].map((part) => median(keystrokes.map((k) => k[part])) * 1000);
console.log(`keystroke, key event to both speeds: ${(browserPart + ours).toFixed(0)} µs (median of 200): ` +
  `the browser's editing ${browserPart.toFixed(0)} µs, then Zentrel's ${ours.toFixed(0)} µs`);

await browser.close();
page.close();
trivial.close();
