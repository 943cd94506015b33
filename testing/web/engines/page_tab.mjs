// The tab over a page of Playwright's or of Puppeteer's, whose keyboards,
// mice and touch screens work alike; OWN holds what differs (resize, tabs,
// screenshot, close).
import {pressKeys} from './keys.mjs';
import {kStartMs, readySelector} from './started.mjs';

export function pageTab(page, own) {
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
    // Playwright counts clicks in clickCount, Puppeteer in count.
    click: (x, y, {count = 1, button = 'left'} = {}) => page.mouse.click(x, y, {clickCount: count, count, button}),
    tap: (x, y) => page.touchscreen.tap(x, y),
    async drag([x, y], [toX, toY]) {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(toX, toY);
      await page.mouse.up();
    },
    ...own,
  };
}
