// Debian's Chromium, headless, driven over the DevTools protocol
// (puppeteer-core, with no browser of its own). It emulates all the tests
// ask for: a locale, a phone's screen and touch, the system's dark colours,
// forced colours and more contrast; of all but text-only zoom, which it has
// not.
import puppeteer from 'puppeteer-core';
import {puppeteerTab} from './page_tab.mjs';
import {runFolder} from './run_folder.mjs';
import {removeLog, startSession} from './start.mjs';

const executablePath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// Chromium launched by Puppeteer, in a profile of its making, with flags of
// ours that keep it off the network it would otherwise call home to; as
// root, it starts only without its sandbox. With LOG, the browser's own
// output, its logging on, goes to that file. TIMEOUT bounds its start.
export function launch({log, timeout} = {}) {
  return puppeteer.launch({
    executablePath, headless: true, defaultViewport: null, timeout,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic',
      '--disable-component-update', ...(log ? ['--enable-logging', `--log-file=${log}`] : [])],
  });
}

export const name = 'Chromium';
export const standIns = () => [];
export const cannot = ({textZoom = 1}) => (textZoom !== 1 ? 'Chromium has no text-only zoom' : undefined);

export async function start() {
  const file = `${runFolder}/chromium-${process.pid}.log`;
  const {session: browser, close} = await startSession('Chromium', async ({step, log, spawned, ending, limit}) => {
    log(file);
    const browser = await launch({log: file, timeout: limit});
    ending(() => browser.close());
    spawned('Chromium', browser.process());
    step('connected');
    return browser;
  });
  const userAgent = await browser.userAgent();
  return {
    version: (await browser.version()).replace(/^\D*\//, ''),
    async open({locale, viewport, touch, scale, dark, forcedColors, moreContrast}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({...viewport, deviceScaleFactor: scale, isMobile: touch, hasTouch: touch});
      // The locale as the browser's own: its formats, and navigator.language.
      const session = await page.createCDPSession();
      await session.send('Emulation.setLocaleOverride', {locale});
      await session.send('Emulation.setUserAgentOverride', {userAgent, acceptLanguage: locale});
      await session.send('Emulation.setEmulatedMedia', {features: [
        {name: 'prefers-color-scheme', value: dark ? 'dark' : 'light'},
        {name: 'forced-colors', value: forcedColors ? 'active' : 'none'},
        {name: 'prefers-contrast', value: moreContrast ? 'more' : 'no-preference'}]});
      return puppeteerTab(page, context);
    },
    async close() {
      await close();
      removeLog(file);
    },
  };
}
