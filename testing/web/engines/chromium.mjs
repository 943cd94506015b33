// Debian's Chromium, headless, driven over the DevTools protocol
// (playwright-core, with no browser of its own). It emulates all the tests
// ask for: a locale, a phone's screen and touch, the system's dark colours.
import {chromium} from 'playwright-core';
import {pageTab} from './page_tab.mjs';

// The flags keep Chromium off the network it would otherwise call home to.
export function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage'], // a chroot may have no /dev/shm of its own
  });
}

export const name = 'Chromium';
export const standIns = () => [];
export const cannot = () => undefined;

export async function start() {
  const browser = await launch();
  return {
    version: browser.version(),
    async open({locale, viewport, touch, scale, dark}) {
      const context = await browser.newContext({
        locale, viewport, hasTouch: touch, isMobile: touch, deviceScaleFactor: scale,
        colorScheme: dark ? 'dark' : 'light',
      });
      return tab(await context.newPage());
    },
    close: () => browser.close(),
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
