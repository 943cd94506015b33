// The tab over a page of Puppeteer's, in Chromium and in Firefox ESR alike,
// in a browser context of its own.
import {kStartMs, readySelector} from './started.mjs';

// Keys as the tests name them, Puppeteer's names: one key ('Enter', 'Space',
// 'a'), or one with modifiers held ('Shift+Tab', 'Control+A').
async function pressKeys(keyboard, keys) {
  const modifiers = keys.split('+');
  const key = modifiers.pop();
  for (const modifier of modifiers) await keyboard.down(modifier);
  await keyboard.press(key === 'Space' ? ' ' : modifiers.length && key.length === 1 ? key.toLowerCase() : key);
  for (const modifier of modifiers.reverse()) await keyboard.up(modifier);
}

export function puppeteerTab(page, context) {
  const ready = () => page.waitForSelector(readySelector, {timeout: kStartMs});
  return {
    async goto(url, {ready: started = true} = {}) {
      await page.goto(url);
      if (started) await ready();
    },
    async reload() {
      await page.reload();
      await ready();
    },
    started: ready,
    evaluate: (body, arg) => page.evaluate(body, arg),
    type: async (text) => {
      for (const key of text) await page.keyboard.type(key);
    },
    press: (key) => pressKeys(page.keyboard, key),
    click: (x, y, {count = 1, button = 'left'} = {}) => page.mouse.click(x, y, {count, button}),
    tap: (x, y) => page.touchscreen.tap(x, y),
    async drag([x, y], [toX, toY]) {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(toX, toY);
      await page.mouse.up();
    },
    resize: (width, height) => page.setViewport({...page.viewport(), width, height}),
    tabs: async () => (await context.pages()).length,
    screenshot: async (path, {selector} = {}) => (selector ? await page.$(selector) : page).screenshot({path}),
    close: () => context.close(),
  };
}
