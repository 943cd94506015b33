// The page in headless Chromium: its first render against a page with one
// label served the same way, and one keystroke in the distance, from the key
// event to both speeds shown. Medians of repeated runs.
// Usage: node bench/web_speed.mjs [BUILD_WEB_DIR] (after scripts/build-web.sh
// and npm ci --prefix testing/web)
import {mkdtemp, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, pageFolder, serve} from '../testing/web/browser.mjs';

const runs = 25;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstRender(browser, url) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url);
    times.push(await page.evaluate(() => new Promise((done) => {
      const paint = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
      const wait = () => (paint() ? done(paint()) : requestAnimationFrame(wait));
      wait();
    })));
    await context.close();
  }
  return median(times);
}

const folder = resolve(process.argv[2] ?? pageFolder);
const trivialFolder = await mkdtemp(join(tmpdir(), 'zentrel-trivial-'));
await writeFile(join(trivialFolder, 'index.html'),
  '<!doctype html><html lang="it"><meta charset="utf-8"><title>Zentrel</title><p>Km/h</p></html>');
const page = await serve(folder), trivial = await serve(trivialFolder);
const browser = await launch();

const trivialTime = await firstRender(browser, trivial.url);
const pageTime = await firstRender(browser, page.url);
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
  let pressed = 0;
  document.addEventListener('keydown', (event) => { pressed = event.timeStamp; }, true);
  // After the field's own listener, which has set both speeds by then.
  document.addEventListener('input', () => window.keystrokes.push(performance.now() - pressed));
});
for (let i = 0; i < 100; ++i) { // a digit typed and taken back, so the distance stays short
  await tab.keyboard.press(String(1 + (i % 9)));
  await tab.keyboard.press('Backspace');
}
const keystroke = median(await tab.evaluate(() => window.keystrokes));
console.log(`keystroke, key event to both speeds: ${(keystroke * 1000).toFixed(0)} µs (median of 200)`);

await browser.close();
page.close();
trivial.close();
