// Debian's Chromium, headless, driven over the DevTools protocol
// (playwright-core, with no browser of its own). It emulates all the tests
// ask for: a locale, a phone's screen and touch, the system's dark colours.
import {appendFileSync} from 'node:fs';
import {chromium} from 'playwright-core';
import {end} from './groups.mjs';
import {pageTab} from './page_tab.mjs';
import {runFolder} from './run_folder.mjs';
import {removeLog, startSession} from './start.mjs';

// The flags keep Chromium off the network it would otherwise call home to.
// With LOG, the browser's own output, its logging on, goes to that file.
export function launch({log} = {}) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage', // a chroot may have no /dev/shm of its own
      ...(log ? ['--enable-logging=stderr'] : [])],
    timeout: 0, // the start's own deadline governs
    ...(log ? {logger: {isEnabled: (name) => name === 'browser',
      log: (name, severity, message) => appendFileSync(log, `${message}\n`)}} : {}),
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
  return {
    version: browser.version(),
    async open({locale, viewport, touch, scale, dark}) {
      const context = await browser.newContext({
        locale, viewport, hasTouch: touch, isMobile: touch, deviceScaleFactor: scale,
        colorScheme: dark ? 'dark' : 'light',
      });
      return tab(await context.newPage());
    },
    async close() {
      await browser.close();
      await Promise.all(groups.map(end));
      removeLog(file);
    },
  };
}

function tab(page) {
  return pageTab(page, {
    resize: (width, height) => page.setViewportSize({width, height}),
    tabs: async () => page.context().pages().length,
    screenshot: (path, {selector} = {}) => (selector ? page.locator(selector) : page).screenshot({path}),
    close: () => page.context().close(),
  });
}
