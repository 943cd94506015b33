// Debian 12's WebKitGTK, Safari's engine: its MiniBrowser on a virtual
// display, driven through WebKitWebDriver over classic WebDriver
// (webdriverio). Each tab is a display, a driver and a browser of its own,
// so that the locale (the driver's LANG) and the dark colours (MiniBrowser's
// --dark-mode) are set per tab, and no window takes another's focus. WebKitGTK has no touch emulation, and
// MiniBrowser's window is never narrower than 447 px: what stands in for
// them is in `standIns`, for the tests to say.
import {execFileSync} from 'node:child_process';
import {closeSync, openSync, readFileSync} from 'node:fs';
import {Key, remote} from 'webdriverio';
import {framePath} from '../serve.mjs';
import {kStartMs, readySelector} from './started.mjs';
import {virtualDisplay} from './display.mjs';
import {endGroup, spawnGroup} from './process_group.mjs';
import {runFolder} from './run_folder.mjs';
import {removeLog, startSession} from './start.mjs';

const driverPath = process.env.WEBKIT_WEBDRIVER ?? 'WebKitWebDriver';
const miniBrowser = process.env.MINIBROWSER ??
  `/usr/lib/${execFileSync('gcc', ['-print-multiarch']).toString().trim()}/webkit2gtk-4.1/MiniBrowser`;
const kNarrowestWindow = 480; // CSS px: MiniBrowser's own minimum, 447, with room to spare

// The driver's port, which it binds itself, and which nobody may take
// before it does: one below the range the system gives its own sockets
// from, offset by the number of the driver's display, which no other X
// server on the machine holds while the driver runs.
const [ephemeralLow] = readFileSync('/proc/sys/net/ipv4/ip_local_port_range', 'utf8')
  .trim().split(/\s+/).map(Number);
const kDisplayPorts = 1000;
function portOf(display) {
  const number = Number(display.slice(1));
  if (!(number < kDisplayPorts)) throw new Error(`display ${display}: no port is kept for it`);
  return ephemeralLow - kDisplayPorts + number;
}
const pause = (ms) => new Promise((wait) => setTimeout(wait, ms));

// WebKit's own channels for what a session's start goes through: its
// processes and the automation that the driver connects to.
const debugChannels = {WEBKIT_DEBUG: 'Automation,Process,Loading', G_MESSAGES_DEBUG: 'GLib-GIO'};

// The driver, leading a process group that MiniBrowser and its web
// processes join, writing its and their output to LOG; resolves once it
// answers on its port.
async function startDriver(port, locale, display, log, {step, spawned, ending}) {
  const lang = `${locale.replace('-', '_')}.UTF-8`;
  const output = openSync(log, 'w');
  const driver = spawnGroup(driverPath, [`--port=${port}`], {stdio: ['ignore', output, output],
    env: {...process.env, DISPLAY: display, LANG: lang, LC_ALL: lang, ...debugChannels}});
  closeSync(output);
  ending(() => endGroup(driver));
  spawned('WebKitWebDriver', driver);
  const exited = new Promise((_, reject) => driver.on('exit', (code, signal) =>
    reject(new Error(`${driverPath} ended (${signal ?? `exit code ${code}`})`))));
  exited.catch(() => {}); // a driver that ends later is the tab's close
  step('driver spawned');
  for (;;) {
    const answered = await Promise.race([exited,
      fetch(`http://127.0.0.1:${port}/status`).then((answer) => answer.ok, () => false)]);
    if (answered) break;
    await pause(50);
  }
  step('driver answers');
  return driver;
}

export const name = 'WebKitGTK';

// What this engine does in place of what a test asks for, said in the test.
export function standIns({viewport, touch}) {
  return [
    ...(touch ? ['taps are clicks with a fine pointer, as it has no touch'] : []),
    ...(viewport.width < kNarrowestWindow ?
      [`the page is in a frame ${viewport.width} px wide, as its window is never narrower than 447 px`] : []),
  ];
}

// A driver and its MiniBrowser, in a session: {browser, close, log}.
async function session({locale, dark}) {
  let log;
  const {session: browser, close} = await startSession(`WebKitGTK (${locale}${dark ? ', dark' : ''})`,
    async ({step, log: logTo, spawned, ending}) => {
      const display = await virtualDisplay({ending, spawned});
      step('display');
      const port = portOf(display);
      log = `${runFolder}/webkit-${port}.log`;
      logTo(log);
      await startDriver(port, locale, display, log, {step, spawned, ending});
      const browser = await remote({
        hostname: '127.0.0.1', port, logLevel: 'silent', // a failure is the test's to say
        connectionRetryCount: 0, // a failed command fails its test, never sent again unseen
        capabilities: {
          'wdio:enforceWebDriverClassic': true,
          'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation', ...(dark ? ['--dark-mode'] : [])]},
        },
      });
      ending(() => browser.deleteSession());
      step('session');
      return browser;
    });
  return {browser, close, log};
}

// Ends a session's browser, driver and web processes, every one.
async function closeSession({close, log}) {
  await close();
  removeLog(log);
}

// Why a test cannot run here at all, if it cannot.
export function cannot({viewport, touch, forcedColors, moreContrast, textZoom = 1}) {
  if (touch && viewport.width >= kNarrowestWindow) {
    return 'no touch in WebKitGTK, and a window this wide with a fine pointer is rightly the designed window';
  }
  if (forcedColors || moreContrast || textZoom !== 1) {
    return 'WebKitGTK can be given neither forced colours, more contrast nor text-only zoom';
  }
  return undefined;
}

export async function start() {
  const first = await session({locale: 'en-US'});
  const version = first.browser.capabilities.browserVersion;
  await closeSession(first);
  return {
    version,
    async open(settings) {
      return tab(await session(settings), settings.viewport);
    },
    close: async () => {},
  };
}

// Sets the window so that its viewport has the size asked for.
async function fitWindow(browser, {width, height}) {
  await browser.setWindowSize(width, height);
  const [innerWidth, innerHeight] = await browser.execute(() => [innerWidth, innerHeight]);
  await browser.setWindowSize(2 * width - innerWidth, 2 * height - innerHeight);
}

// Keys as the tests name them, Puppeteer's names: one key ('Enter', 'Space',
// 'a'), or one with modifiers held ('Shift+Tab', 'Control+A'), as
// webdriverio's keys, which holds each down until the last is pressed.
const keyNames = {NumpadDecimal: 'Decimal'};
function keysOf(keys) {
  const names = keys.split('+');
  const modified = names.length > 1;
  return names.map((name) => {
    if (name.length === 1) return modified ? name.toLowerCase() : name;
    const key = Key[keyNames[name] ?? name];
    if (key === undefined) throw new Error(`webdriverio has no key ${name}`);
    return key;
  });
}

function tab(started, viewport) {
  const {browser} = started;
  // Narrower than a window can be: the page in a frame of the viewport's
  // size, at the window's top left, so that points are the same in both.
  const framed = viewport.width < kNarrowestWindow;
  const ready = () => browser.waitUntil(
    () => browser.execute((selector) => document.querySelector(selector) !== null, readySelector),
    {timeout: kStartMs});
  const sizeFrame = (width, height) => browser.execute((w, h) => {
    const frame = document.querySelector('iframe');
    frame.style.width = `${w}px`;
    frame.style.height = `${h}px`;
  }, width, height);
  const pointer = () => browser.action('pointer', {parameters: {pointerType: 'mouse'}});
  const at = (x, y) => ({x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0});
  const self = {
    async goto(url, {ready: started = true} = {}) {
      if (!framed) {
        await fitWindow(browser, viewport);
        await browser.url(url);
      } else {
        await fitWindow(browser, {width: kNarrowestWindow, height: viewport.height});
        await browser.url(new URL(framePath, url).href);
        await sizeFrame(viewport.width, viewport.height);
        await browser.execute((src) => { document.querySelector('iframe').src = src; }, url);
        await browser.switchToFrame(await browser.$('iframe'));
      }
      if (started) await ready();
    },
    started: ready,
    // Until the new document has started: the old one, marked, may still
    // show its own readiness for a moment.
    async reload() {
      await browser.execute(() => {
        window.zentrelReloaded = true;
        location.reload();
      });
      await browser.waitUntil(() => browser.execute((selector) =>
        !window.zentrelReloaded && document.querySelector(selector) !== null, readySelector), {timeout: kStartMs});
    },
    evaluate: (body, arg) => browser.execute(body, arg),
    type: async (text) => {
      for (const key of text) await browser.keys(key);
    },
    press: (keys) => browser.keys(keysOf(keys)),
    click(x, y, {count = 1, button = 'left'} = {}) {
      const action = pointer().move(at(x, y));
      for (let n = 0; n < count; ++n) action.down({button}).up({button});
      return action.perform();
    },
    tap: (x, y) => self.click(x, y),
    drag: ([x, y], [toX, toY]) => pointer().move(at(x, y)).down().move(at(toX, toY)).up().perform(),
    async resize(width, height) {
      if (!framed) return fitWindow(browser, {width, height});
      await browser.switchToParentFrame();
      await sizeFrame(width, height);
      await browser.switchToFrame(await browser.$('iframe'));
    },
    tabs: async () => (await browser.getWindowHandles()).length,
    async screenshot(path, {selector} = {}) {
      await (selector ? (await browser.$(selector)).saveScreenshot(path) : browser.saveScreenshot(path));
    },
    close: () => closeSession(started),
  };
  return self;
}
