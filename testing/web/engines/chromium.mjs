// Debian's Chromium, headless, driven over the DevTools protocol
// (puppeteer-core, with no browser of its own). It emulates all the tests
// ask for: a locale, a phone's screen and touch, the system's dark colours,
// forced colours and more contrast; of all but text-only zoom, which it has
// not.
import {end} from './groups.mjs';
import {puppeteerTab} from './page_tab.mjs';
import {runFolder} from './run_folder.mjs';
import {profileFolder, puppeteer, removeWithBrowser, spawnAndConnect} from './spawned.mjs';
import {removeLog, startSession} from './start.mjs';

const executable = process.env.CHROMIUM ?? '/usr/bin/chromium';

// Puppeteer's own flags, and ours, which keep Chromium off the network it
// would otherwise call home to; as root, it starts only without its
// sandbox. With LOG, the browser's own output, its logging on, goes to that
// file. Resolves to the browser, connected; its profile goes with it.
export async function launch({log, group = () => {}} = {}) {
  const profile = profileFolder('chromium');
  const browser = await spawnAndConnect({
    executable, group,
    args: [...puppeteer.defaultArgs({browser: 'chrome', headless: true, userDataDir: profile}),
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic',
      '--disable-component-update', '--remote-debugging-port=0',
      ...(log ? ['--enable-logging', `--log-file=${log}`] : [])],
    listening: /^DevTools listening on (ws:\/\/.*)$/,
  });
  removeWithBrowser(profile, browser);
  return browser;
}

export const name = 'Chromium';
export const standIns = () => [];
export const cannot = ({textZoom = 1}) => (textZoom !== 1 ? 'Chromium has no text-only zoom' : undefined);

export async function start() {
  const file = `${runFolder}/chromium-${process.pid}.log`;
  const {session: browser, groups} = await startSession('Chromium', async ({step, log, group}) => {
    log(file);
    const browser = await launch({log: file, group});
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
      await browser.close();
      await Promise.all(groups.map(end));
      removeLog(file);
    },
  };
}
