// The page on a phone: laid out for touch, not the desktop window shrunk.
// On each phone, held either way: no sideways scrolling, text in the fields
// a phone does not zoom into, targets a finger can hit; in portrait, with
// the on-screen keyboard up, the field being typed into and the four
// results in view.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {boxOf, cannotRun, clickOn, phones, standingIn} from '../../../testing/web/browser.mjs';
import {session, shots} from './session.mjs';

const kLegiblePx = 16, kTargetPx = 44;
const kKeyboardShare = 0.45; // of the screen's height, as phones' keyboards take
const inputs = ['etOre', 'etMinuti', 'etSecondi', 'etKm', 'etPeso'];
const results = ['etKmhTip', 'etMtsecTip', 'etGrassiTip', 'etCalTip'];
const app = session();

for (const [name, options] of Object.entries(phones)) {
  describe(`a ${name} phone${standingIn(options)}`, {skip: cannotRun(options)}, () => {
    test('no sideways scrolling, text of 16 px in the fields, targets of 44 × 44 px', async () => {
      const tab = await app.open(options);
      const seen = await tab.evaluate(() => ({
        width: document.documentElement.scrollWidth,
        fonts: [...document.querySelectorAll('input')].map((field) =>
          [field.id, parseFloat(getComputedStyle(field).fontSize)]),
        targets: [...document.querySelectorAll('#frame :is(input:enabled, button, a, td)')].map((target) => {
          const r = target.getBoundingClientRect();
          return [target.id || `${target.closest('[id]').id} ${target.textContent || 'blank'}`, r.width, r.height];
        }),
      }));
      assert.ok(seen.width <= options.viewport.width, `the page is ${seen.width} px wide`);
      for (const [field, size] of seen.fonts) assert.ok(size >= kLegiblePx, `${field}: ${size} px`);
      for (const [target, width, height] of seen.targets) {
        assert.ok(width >= kTargetPx && height >= kTargetPx, `${target}: ${width} × ${height}`);
      }
      await clickOn(tab, 'etKm', {touch: true});
      await tab.type('x');
      const ok = await boxOf(tab, '#reportOk');
      assert.ok(ok.width >= kTargetPx && ok.height >= kTargetPx, `the report's OK: ${ok.width} × ${ok.height}`);
      await tab.press('Escape');
      await tab.screenshot(`${shots}/phone-${options.viewport.width}x${options.viewport.height}.png`);
      await tab.close();
    });

    if (options.viewport.height > options.viewport.width) {
      test('with the keyboard up, the field typed into and the four results stay in view', async () => {
        const tab = await app.open(options);
        const {width, height} = options.viewport;
        const above = Math.floor(height * (1 - kKeyboardShare));
        for (const field of inputs) {
          await clickOn(tab, field, {touch: true});
          await tab.resize(width, above); // the page resizes to what the keyboard leaves
          await tab.type('7');
          const outside = await tab.evaluate((names) => names.filter((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return r.top < 0 || r.bottom > innerHeight;
          }), [field, ...results]);
          assert.deepEqual(outside, [], `typing into ${field}`);
          await tab.resize(width, height);
        }
        assert.equal(await tab.evaluate(() => document.getElementById('etKm').value), '07');
        await tab.close();
      });
    }
  });
}

test('the same page with a mouse at desktop size is the designed window, neither grid nor scaled', async () => {
  const tab = await app.open({viewport: {width: 640, height: 480}});
  const form = await tab.evaluate(() => {
    const style = getComputedStyle(document.getElementById('fmConverti'));
    return [style.display, style.fontSize, style.transform];
  });
  assert.deepEqual(form, ['block', '11px', 'none']);
  await tab.close();
});
