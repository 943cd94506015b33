// Debian 12's Firefox ESR, headless, driven over WebDriver BiDi
// (puppeteer-core, with no browser of its own). A page's viewport and pixel
// ratio are set per tab; the locale, a coarse pointer with touch events,
// and the dark, forced and contrasted colours and the text's zoom are the
// browser's preferences, so each set of them has a browser of its own,
// started when first asked for. Forced colours are its own light ones.
import puppeteer from 'puppeteer-core';
import {puppeteerTab} from './page_tab.mjs';
import {runFolder} from './run_folder.mjs';
import {removeLog, startSession} from './start.mjs';

function preferences({locale, touch, dark, forcedColors, moreContrast, textZoom = 1}) {
  return {
    'intl.accept_languages': locale,
    'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
    // Its own colours for every page, as Windows' High Contrast has them.
    ...(forcedColors ? {'browser.display.document_color_use': 2} : {}),
    ...(moreContrast ? {'ui.useAccessibilityTheme': 1} : {}),
    // Text alone enlarged, as its Zoom Text Only does, by the system's text
    // scale.
    ...(textZoom !== 1 ? {'ui.textScaleFactor': Math.round(100 * textZoom), 'browser.display.os-zoom-behavior': 2} : {}),
    // A phone's finger: coarse, no hover, with touch events.
    ...(touch ? {'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1,
      'dom.w3c_touch_events.enabled': 1} : {}),
  };
}

export const name = 'Firefox ESR';
export const standIns = () => [];
export const cannot = () => undefined;

// A browser with PREFS, launched by Puppeteer in a profile of its making
// with its own preferences for automation, and its own logging (Gecko's,
// into a file of its own) on: {session, close, log}.
async function launch(prefs) {
  const log = `${runFolder}/firefox-${process.pid}-${Date.now()}.log`;
  const what = `Firefox ESR (${Object.values(prefs).join(', ')})`;
  const started = await startSession(what, async ({step, log: logTo, spawned, ending, limit}) => {
    logTo(log);
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr', headless: true,
      defaultViewport: null, timeout: limit,
      // One content process: puppeteer's own condition for its mouse events.
      extraPrefsFirefox: {...prefs, 'fission.webContentIsolationStrategy': 0},
      env: {...process.env, MOZ_LOG_FILE: log, MOZ_LOG: 'timestamp,sync,Process:4,Widget:3,nsHttp:1'},
    });
    ending(() => browser.close());
    spawned('Firefox ESR', browser.process());
    step('connected');
    return browser;
  });
  return {...started, log};
}

export async function start() {
  const browsers = new Map();
  const browserFor = (settings) => {
    const prefs = preferences(settings);
    const key = JSON.stringify(prefs);
    if (!browsers.has(key)) browsers.set(key, launch(prefs));
    return browsers.get(key).then(({session}) => session);
  };
  const version = (await (await browserFor({locale: 'en-US'})).version()).replace('firefox/', '');
  return {
    version,
    async open(settings) {
      const context = await (await browserFor(settings)).createBrowserContext();
      const page = await context.newPage();
      const {viewport: {width, height}, scale = 1} = settings;
      await page.setViewport({width, height, deviceScaleFactor: scale});
      return puppeteerTab(page, context);
    },
    async close() {
      for (const started of browsers.values()) {
        const {close, log} = await started;
        await close();
        removeLog(log);
      }
    },
  };
}
