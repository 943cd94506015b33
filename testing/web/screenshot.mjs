// Refreshes docs/screenshot-phone.png: the page on a 360 × 740 phone, in an
// Italian browser, with the workout of docs/screenshot.png typed in.
// Usage: node testing/web/screenshot.mjs (after scripts/build-web.sh and
// npm ci --prefix testing/web)
import {clickOn, engine, open, phones, serve} from './browser.mjs';

const server = await serve();
const browser = await engine.start();
const tab = await open(browser, server.url, {...phones['360 × 740'], scale: 1, locale: 'it-IT'});
for (const [field, text] of [['etOre', '1'], ['etMinuti', '12'], ['etKm', '10,5'], ['etPeso', '70']]) {
  await clickOn(tab, field, {touch: true});
  await tab.press('Control+A');
  await tab.type(text);
}
await tab.evaluate(() => document.activeElement.blur());
await tab.screenshot('docs/screenshot-phone.png');
await browser.close();
server.close();
console.log('wrote docs/screenshot-phone.png');
