// Refreshes the README's pictures of the page on a 360 × 740 phone, in an
// Italian browser, with the workout of docs/screenshot.png typed in:
// docs/screenshot-phone.png, and docs/screenshot-phone-dark.png in the
// system's dark colours, with the km/h result tapped to show the pace.
// Usage: node testing/web/screenshot.mjs (after scripts/build-web.sh and
// npm ci --prefix testing/web)
import {clickOn, engine, open, phones, serve} from './browser.mjs';

const server = await serve();
const browser = await engine.start();
for (const [picture, dark] of [['docs/screenshot-phone.png', false], ['docs/screenshot-phone-dark.png', true]]) {
  const tab = await open(browser, server.url, {...phones['360 × 740'], scale: 1, locale: 'it-IT', dark});
  for (const [field, text] of [['etOre', '1'], ['etMinuti', '12'], ['etKm', '10,5'], ['etPeso', '70']]) {
    await clickOn(tab, field, {touch: true});
    await tab.press('Control+A');
    await tab.type(text);
  }
  await tab.evaluate(() => document.activeElement.blur());
  if (dark) await clickOn(tab, 'etKmhTip', {touch: true});
  await tab.screenshot(picture);
  await tab.close();
  console.log(`wrote ${picture}`);
}
await browser.close();
server.close();
