// The page as the browser tests meet it: served on loopback (serve.mjs) and
// open in one engine, Debian's own: Chromium, Firefox ESR or WebKitGTK, as
// ZENTREL_ENGINE names it (default chromium). Each engine is one module in
// engines/ behind the same small tab:
//   goto(url, {ready}), reload()  and wait until the page has started (with
//                                 ready: false, only until it has loaded)
//   started()                     waits until the page has started
//   evaluate(body, arg)           body(arg) run in the page, its result awaited
//   type(text), press(keys)       key by key; 'Enter', 'Shift+Tab', 'Control+A'
//   click(x, y, {count, button}), tap(x, y), drag(from, to)    at viewport points
//   resize(width, height)         the viewport
//   tabs()                        the tabs its context has open
//   screenshot(path, {selector}), close()
// and says what it does in place of what it cannot emulate (standIns), and
// which tests it cannot run at all, with why (cannot).
import {readFile} from 'node:fs/promises';
import {createRequire} from 'node:module';

export {pageFolder, serve, fromServiceWorker} from './serve.mjs';
export {launch} from './engines/chromium.mjs'; // for the benchmarks, in Chromium alone

import {chosen} from './engines/chosen.mjs';

export {chosen, engines} from './engines/chosen.mjs';
export const engine = await import(`./engines/${chosen}.mjs`);

// axe-core, for a page to load as a script of its own origin.
export const axeFile = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
export const axeSource = () => readFile(axeFile, 'utf8');

// The phones the page is measured on: portrait, landscape, and a larger one.
const phone = {touch: true, scale: 3};
export const phones = {
  '360 × 740': {viewport: {width: 360, height: 740}, ...phone},
  '740 × 360': {viewport: {width: 740, height: 360}, ...phone},
  '390 × 844': {viewport: {width: 390, height: 844}, ...phone},
};
export const desktop = {viewport: {width: 640, height: 480}};

// What the engine does in place of OPTIONS, for a test's name: '' when it
// emulates them all.
export function standingIn(options) {
  const notes = engine.standIns({...desktop, ...options});
  return notes.length ? ` (${engine.name}: ${notes.join('; ')})` : '';
}

// Why the engine cannot run a test with OPTIONS at all, for the test's
// skip; undefined when it can.
export const cannotRun = (options) => engine.cannot({...desktop, ...options});

// The page at URL in a new tab of BROWSER (an engine's started browser), in
// a context of its own. Options: locale (default en-US), viewport, touch,
// scale (the device pixel ratio), dark, forcedColors (the system's colours
// for every page), moreContrast (prefers-contrast: more), textZoom (text
// alone enlarged, by that factor), and ready (default true: wait until the
// page has started).
export async function open(browser, url, options = {}) {
  const tab = await browser.open({locale: 'en-US', ...desktop, touch: false, scale: 1, dark: false,
    forcedColors: false, moreContrast: false, textZoom: 1, ...options});
  await tab.goto(url, {ready: options.ready ?? true});
  return tab;
}

// A control's box in viewport points, scrolled into view first if need be.
export function boxOf(tab, selector) {
  return tab.evaluate((selector) => {
    const control = document.querySelector(selector);
    const r = control.getBoundingClientRect();
    if (r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth) {
      control.scrollIntoView({block: 'center', inline: 'center'});
    }
    const {x, y, width, height} = control.getBoundingClientRect();
    return {x, y, width, height};
  }, selector);
}

// The middle of what SELECTOR finds, or 4 pixels from its right edge.
export async function pointOn(tab, selector, at = 'middle') {
  const box = await boxOf(tab, selector);
  return [at === 'right' ? box.x + box.width - 4 : box.x + box.width / 2, box.y + box.height / 2];
}

// A click on a control's middle, or 4 pixels from its right edge; with
// touch, a tap there.
export async function clickOn(tab, name, {at = 'middle', touch = false} = {}) {
  const [x, y] = await pointOn(tab, `#${name}`, at);
  await (touch ? tab.tap(x, y) : tab.click(x, y));
}
