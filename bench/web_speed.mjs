// The page in headless Chromium: its first render against a page with one
// label and against a page with nothing but the same controls, bare (nine
// inputs, a button, a table and a link), all served the same way; and one
// keystroke in the distance, from the key event to both speeds shown.
// Medians of repeated runs.
// Usage: node bench/web_speed.mjs [BUILD_WEB_DIR] (after scripts/build-web.sh
// and npm ci --prefix testing/web)
import {mkdtemp, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, pageFolder, serve} from '../testing/web/browser.mjs';

const runs = Number(process.env.RUNS ?? 40);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstRender(browser, url) {
  const context = await browser.createBrowserContext();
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

// The pages in turns, each round starting one page further on and each page
// after a pause, so that a slow spell of the machine or the last page's
// teardown falls on each alike; the first rounds only warm the browser up.
async function firstRenders(browser, urls) {
  const times = urls.map(() => []);
  for (let run = -5; run < runs; ++run) {
    for (let turn = 0; turn < urls.length; ++turn) {
      const i = (run + 5 + turn) % urls.length;
      await new Promise((pause) => setTimeout(pause, 250));
      const time = await firstRender(browser, urls[i]);
      if (run >= 0) times[i].push(time);
    }
  }
  return times.map(median);
}

async function servedPage(html) {
  const folder = await mkdtemp(join(tmpdir(), 'zentrel-page-'));
  await writeFile(join(folder, 'index.html'),
    `<!doctype html><html lang="it"><meta charset="utf-8"><title>Zentrel</title>${html}</html>`);
  return serve(folder);
}

const folder = resolve(process.argv[2] ?? pageFolder);
const page = await serve(folder);
const trivial = await servedPage('<p>Km/h</p>');
const controls = await servedPage('<p>Km/h</p>' + '<input value="0">'.repeat(9) +
  '<button>Azzera</button><table><tr><th>dom</th></tr><tr><td>1</td></tr></table><a href="#">www</a>');
const browser = await launch();

const [trivialTime, controlsTime, pageTime] = await firstRenders(browser, [trivial.url, controls.url, page.url]);
console.log(`first render (median of ${runs}): one label ${trivialTime.toFixed(1)} ms, ` +
  `the same controls bare ${controlsTime.toFixed(1)} ms, Zentrel ${pageTime.toFixed(1)} ms; ` +
  `Zentrel against one label ${(pageTime / trivialTime).toFixed(2)}, ` +
  `against its bare controls ${(pageTime / controlsTime).toFixed(2)}`);

const context = await browser.createBrowserContext();
const tab = await context.newPage();
await tab.goto(page.url);
await tab.waitForSelector('html[data-ready]');
await tab.type('#etOre', '1');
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
for (const server of [page, trivial, controls]) server.close();
