// The page on a phone: laid out for touch, not the desktop window shrunk.
// On each phone, held either way: no sideways scrolling, text in the fields
// a phone does not zoom into, targets a finger can hit; in portrait, with
// the on-screen keyboard up, the field being typed into and the four
// results in view.
import {describe} from 'node:test';
import assert from 'node:assert/strict';
import {boxOf, cannotRun, clickOn, phones, standingIn} from '../../../testing/web/browser.mjs';
import {sharedScenario} from './scenarios.mjs';
import {session, shots, test} from './session.mjs';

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
      // A result's menu, as a long press opens it.
      await tab.evaluate(() => document.getElementById('etKmhTip').dispatchEvent(
        new MouseEvent('contextmenu', {bubbles: true, cancelable: true, clientX: 20, clientY: 20})));
      const copy = await boxOf(tab, '#copyItem');
      assert.ok(copy.width >= kTargetPx && copy.height >= kTargetPx, `the menu's Copia: ${copy.width} × ${copy.height}`);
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

// What a result's readout shows, and whether all of it can be read: inside
// the screen, not cut, not covered.
const readout = (tab) => tab.evaluate(() => {
  const shown = document.getElementById('readout');
  if (shown.hidden) return null;
  const r = shown.getBoundingClientRect();
  const inside = r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
  const whole = shown.scrollWidth <= shown.clientWidth && shown.scrollHeight <= shown.clientHeight;
  const seen = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === shown;
  return {text: shown.textContent, readable: inside && whole && seen};
});

// Each field's text typed over, after a tap on it; with paste, put in at
// once, as a paste does (a text typed key by key may be reported on its way).
async function typeWithTouch(tab, fields, {touch = true, paste = false} = {}) {
  for (const [field, text] of Object.entries(fields)) {
    await clickOn(tab, field, {touch});
    await tab.press('Control+A');
    if (paste) await tab.evaluate((text) => document.execCommand('insertText', false, text), text);
    else await tab.type(text);
  }
}

const portrait = {...phones['360 × 740'], locale: 'it-IT'};
const workout = sharedScenario('an hour for 12 km and 70 kg: the m/s a recurring decimal', {decimal: ','});
describe(`a result's whole figure and the pace need no mouse on a 360 × 740 phone${standingIn(portrait)}`, () => {
  test('a tap on a result shows all its tooltip holds under it, until the next tap', async () => {
    const tab = await app.open(portrait);
    await typeWithTouch(tab, Object.fromEntries(['etOre', 'etKm', 'etPeso'].map((f) => [f, workout.typed(f)])));
    assert.equal(await readout(tab), null);
    await clickOn(tab, 'etMtsecTip', {touch: true});
    assert.deepEqual(await readout(tab), {text: workout.expected('tooltips', 'etMtsec'), readable: true});
    await tab.screenshot(`${shots}/phone-readout.png`);
    await clickOn(tab, 'etKmhTip', {touch: true});
    const tooltip = workout.expected('tooltips', 'etKmh');
    assert.deepEqual(await readout(tab), {text: tooltip, readable: true});
    // Screen readers read the same, as the result's description.
    assert.equal(await tab.evaluate(() => document.getElementById('etKmh').title), tooltip);
    await clickOn(tab, 'etKmhTip', {touch: true});
    assert.equal(await readout(tab), null, 'a second tap on the result');
    await clickOn(tab, 'etGrassiTip', {touch: true});
    await clickOn(tab, 'Label1', {touch: true});
    assert.equal(await readout(tab), null, 'a tap elsewhere');
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'etPeso', 'the focus stays');
    await tab.close();
  });

  // A sign, 15 digits, the comma and a four-digit exponent: as long as a
  // result's text can be.
  test('the longest texts a result shows are read whole', async () => {
    const tab = await app.open(portrait);
    await typeWithTouch(tab, {etOre: '1', etKm: '-1,23456789012346E-4928'}, {paste: true});
    await clickOn(tab, 'etKmhTip', {touch: true});
    assert.deepEqual(await readout(tab), {text: '-1,23456789012346E-4928', readable: true});
    await clickOn(tab, 'etMtsecTip', {touch: true});
    assert.deepEqual(await readout(tab), {text: '-3,42935525034294E-4929', readable: true});
    await tab.close();
  });
});

test('with a mouse at desktop size a click on a result shows no readout: the tooltip is there', async () => {
  const tab = await app.open();
  await typeWithTouch(tab, {etOre: '1', etKm: '36'}, {touch: false});
  await clickOn(tab, 'etKmhTip');
  assert.equal(await readout(tab), null);
  await tab.close();
});

test('the same page with a mouse at desktop size is the designed window, neither grid nor scaled', async () => {
  const tab = await app.open({viewport: {width: 640, height: 480}});
  const form = await tab.evaluate(() => {
    const style = getComputedStyle(document.getElementById('fmConverti'));
    return [style.display, style.fontSize, style.transform];
  });
  assert.deepEqual(form, ['block', '11px', 'none']);
  await tab.close();
});
