// Debian 12's WebKitGTK, Safari's engine: its MiniBrowser on the display
// (a virtual one in the tests), driven through WebKitWebDriver over classic
// WebDriver (webdriverio). Each tab is a driver and a browser of its own,
// so that the locale (the driver's LANG) and the dark colours (MiniBrowser's
// --dark-mode) are set per tab. WebKitGTK has no touch emulation, and
// MiniBrowser's window is never narrower than 447 px: what stands in for
// them is in `standIns`, for the tests to say.
import {spawn, execFileSync} from 'node:child_process';
import {createServer} from 'node:net';
import {remote} from 'webdriverio';
import {webDriverPress} from './keys.mjs';
import {framePath} from '../serve.mjs';
import {kStartMs, readySelector} from './started.mjs';

const driverPath = process.env.WEBKIT_WEBDRIVER ?? 'WebKitWebDriver';
const miniBrowser = process.env.MINIBROWSER ??
  `/usr/lib/${execFileSync('gcc', ['-print-multiarch']).toString().trim()}/webkit2gtk-4.1/MiniBrowser`;
const kNarrowestWindow = 480; // CSS px: MiniBrowser's own minimum, 447, with room to spare

const freePort = () => new Promise((found) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const {port} = probe.address();
    probe.close(() => found(port));
  });
});

const drivers = new Set();
process.on('exit', () => drivers.forEach((driver) => driver.kill()));

async function startDriver(locale) {
  const port = await freePort();
  const lang = `${locale.replace('-', '_')}.UTF-8`;
  const driver = spawn(driverPath, [`--port=${port}`], {stdio: 'ignore', env: {...process.env, LANG: lang, LC_ALL: lang}});
  // A driver left over never keeps the tests running, nor outlives them.
  driver.unref();
  drivers.add(driver);
  driver.on('exit', () => drivers.delete(driver));
  const deadline = Date.now() + 10000;
  for (;;) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/status`)).ok) return {driver, port};
    } catch (failure) {
      if (Date.now() > deadline) throw new Error(`${driverPath} does not answer: ${failure.message}`);
    }
    await new Promise((wait) => setTimeout(wait, 50));
  }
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

async function session({locale, dark}) {
  const {driver, port} = await startDriver(locale);
  const browser = await remote({
    hostname: '127.0.0.1', port, logLevel: 'error',
    capabilities: {
      'wdio:enforceWebDriverClassic': true,
      'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation', ...(dark ? ['--dark-mode'] : [])]},
    },
  });
  return {browser, driver};
}

// Why a test cannot run here at all, if it cannot.
export function cannot({viewport, touch}) {
  if (touch && viewport.width >= kNarrowestWindow) {
    return 'no touch in WebKitGTK, and a window this wide with a fine pointer is rightly the designed window';
  }
  return undefined;
}

export async function start() {
  const first = await session({locale: 'en-US'});
  const version = first.browser.capabilities.browserVersion;
  await first.browser.deleteSession();
  first.driver.kill();
  return {
    version,
    async open(settings) {
      const {browser, driver} = await session(settings);
      return tab(browser, driver, settings.viewport);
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

function tab(browser, driver, viewport) {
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
  const pointer = (actions) => browser.performActions([{type: 'pointer', id: 'mouse',
    parameters: {pointerType: 'mouse'}, actions}]).then(() => browser.releaseActions());
  const move = (x, y) => ({type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0});
  const press = [{type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}];
  const keyboard = (actions) => browser.performActions([{type: 'key', id: 'keyboard', actions}])
    .then(() => browser.releaseActions());
  const self = {
    async goto(url) {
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
      await ready();
    },
    async reload() {
      await browser.execute(() => location.reload());
      await browser.pause(100);
      await ready();
    },
    evaluate: (body, arg) => browser.execute(body, arg),
    type: async (text) => {
      for (const key of text) await keyboard([{type: 'keyDown', value: key}, {type: 'keyUp', value: key}]);
    },
    press: (keys) => keyboard(webDriverPress(keys)),
    click: (x, y, {count = 1} = {}) => pointer([move(x, y), ...Array(count).fill(press).flat()]),
    tap: (x, y) => self.click(x, y),
    drag: ([x, y], [toX, toY]) => pointer([move(x, y), press[0], move(toX, toY), press[1]]),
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
    async close() {
      await browser.deleteSession().catch(() => {});
      driver.kill();
    },
  };
  return self;
}
