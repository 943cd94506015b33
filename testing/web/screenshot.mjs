// Refreshes docs/screenshot-phone.png: the page on a 360 × 740 phone, in an
// Italian browser, with the workout of docs/screenshot.png typed in.
// Usage: node testing/web/screenshot.mjs (after scripts/build-web.sh and
// npm ci --prefix testing/web)
import {clickOn, launch, open, phones, serve} from './browser.mjs';

const server = await serve();
const browser = await launch();
const page = await open(browser, server.url, {...phones['360 × 740'], deviceScaleFactor: 1, locale: 'it-IT'});
for (const [field, text] of [['etOre', '1'], ['etMinuti', '12'], ['etKm', '10,5'], ['etPeso', '70']]) {
  await clickOn(page, field, {touch: true});
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.type(text);
}
await page.evaluate(() => document.activeElement.blur());
await page.screenshot({path: 'docs/screenshot-phone.png'});
await browser.close();
server.close();
console.log('wrote docs/screenshot-phone.png');
