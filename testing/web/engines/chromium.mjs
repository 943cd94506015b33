// Debian's Chromium, headless, driven over the DevTools protocol
// (puppeteer-core, with no browser of its own). It emulates all the tests
// ask for: a locale, a phone's screen and touch, the system's dark colours.
import puppeteer from 'puppeteer-core';
import {end} from './groups.mjs';
import {puppeteerTab} from './page_tab.mjs';
import {runFolder} from './run_folder.mjs';
import {removeLog, startSession} from './start.mjs';

// The flags keep Chromium off the network it would otherwise call home to;
// as root, it starts only without its sandbox. With LOG, the browser's own
// output, its logging on, goes to that file.
export function launch({log} = {}) {
  return puppeteer.launch({
    browser: 'chrome', executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic',
      '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage', // a chroot may have no /dev/shm of its own
      ...(log ? ['--enable-logging', `--log-file=${log}`] : [])],
    timeout: 0, // the start's own deadline governs
  });
}

export const name = 'Chromium';
export const standIns = () => [];
export const cannot = () => undefined;

export async function start() {
  const file = `${runFolder}/chromium-${process.pid}.log`;
  const {session: browser, groups} = await startSession('Chromium', async ({step, log}) => {
    log(file);
    const browser = await launch({log: file});
    step('launched');
    return browser;
  });
  const userAgent = await browser.userAgent();
  return {
    version: (await browser.version()).replace(/^\D*\//, ''),
    async open({locale, viewport, touch, scale, dark}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({...viewport, deviceScaleFactor: scale, isMobile: touch, hasTouch: touch});
      // The locale as the browser's own: its formats, and navigator.language.
      const session = await page.createCDPSession();
      await session.send('Emulation.setLocaleOverride', {locale});
      await session.send('Emulation.setUserAgentOverride', {userAgent, acceptLanguage: locale});
      await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: dark ? 'dark' : 'light'}]);
      return puppeteerTab(page, context);
    },
    async close() {
      await browser.close();
      await Promise.all(groups.map(end));
      removeLog(file);
    },
  };
}
