// The system's colours, as the desktop window takes them from its palette:
// in a dark theme the window, its fields and its calendar are dark; in
// either theme every text reads at 4.5:1 or more against what is behind it,
// with a report up too; the banner and the link keep the colours the
// description gives them (the banner's red on yellow reads at 3.7:1 only,
// as designed; on a touch screen it is large enough for that, by WCAG's
// rule for large text: 3:1 from 18.66 px in bold).
import {describe} from 'node:test';
import assert from 'node:assert/strict';
import {clickOn, phones, standingIn} from '../../../testing/web/browser.mjs';
import {contrast, luminance, session, shots, test} from './session.mjs';

const app = session();
const kLegibleRatio = 4.5;

// Every text shown, with its colour and the colours behind it (more than
// one under a gradient), as the browser computes them.
const textsShown = (tab) => tab.evaluate(() => {
  const colours = (css) => css.match(/rgba?\([^)]*\)/g) ?? [];
  const opaque = (colour) => !/rgba\(.*,\s*0\)$/.test(colour);
  const behind = (element) => {
    for (let at = element; at; at = at.parentElement) {
      const style = getComputedStyle(at);
      const layers = [...colours(style.backgroundImage), style.backgroundColor].filter(opaque);
      if (layers.length) return layers;
    }
    return [getComputedStyle(document.documentElement).backgroundColor];
  };
  const shown = [];
  for (const element of document.querySelectorAll('#frame *, #report[open] *')) {
    const text = element instanceof HTMLInputElement ? element.value :
      [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data).join('').trim();
    if (!text || !element.checkVisibility()) continue;
    const name = element.id || `${element.closest('[id]').id} ${text}`;
    const style = getComputedStyle(element);
    shown.push({name, colour: style.color, behind: behind(element),
      large: parseFloat(style.fontSize) >= 18.66 && Number(style.fontWeight) >= 700});
  }
  return {
    shown,
    window: getComputedStyle(document.getElementById('fmConverti')).backgroundColor,
    field: getComputedStyle(document.getElementById('etKm')).backgroundColor,
    calendar: getComputedStyle(document.getElementById('Calendar1')).backgroundColor,
  };
});

const designed = {Label8: ['rgb(255, 0, 0)', 'rgb(255, 255, 0)'], Label7: ['rgb(0, 0, 255)']};
const kLargeTextRatio = 3;
const devices = {'at desktop size, with a mouse': {}, 'on a 360 × 740 phone': phones['360 × 740']};
for (const [theme, dark] of [['light', false], ['dark', true]]) {
  for (const [device, options] of Object.entries(devices)) {
    describe(`the ${theme} theme, ${device}${standingIn(options)}`, () => {
      test(`the window is ${theme}, and every text reads at ${kLegibleRatio}:1 or more`, async () => {
        const tab = await app.open({...options, dark});
        const touch = Boolean(options.touch);
        await clickOn(tab, 'etOre', {touch});
        await tab.type('1');
        await clickOn(tab, 'etKm', {touch});
        await tab.press('Control+A');
        await tab.type('36');
        await clickOn(tab, 'etMtsecTip', {touch}); // on a phone, its readout
        await tab.screenshot(`${shots}/${theme}-${touch ? 'phone' : 'desktop'}.png`);
        await clickOn(tab, 'etKm', {touch});
        await tab.type('x'); // and a report
        const {shown, ...backgrounds} = await textsShown(tab);
        for (const [part, colour] of Object.entries(backgrounds)) {
          assert.equal(luminance(colour) < 0.05, dark, `the ${part}: ${colour}`);
        }
        const names = shown.map(({name}) => name);
        for (const name of ['etKmh', 'Label1', 'BotAzzera', 'reportText', 'reportOk', 'Label7', 'Label8']) {
          assert.ok(names.includes(name), `${name} is among the texts shown: ${names.join(', ')}`);
        }
        for (const {name, colour, behind, large} of shown) {
          if (designed[name]) {
            assert.deepEqual([colour, ...behind].slice(0, designed[name].length), designed[name], name);
          }
          if (name === 'Label8') {
            const seen = contrast(colour, behind[0]);
            assert.equal(seen.toFixed(1), '3.7', 'the banner, as designed');
            assert.ok(seen >= kLargeTextRatio && (large || !touch), 'the banner, large on a touch screen');
            continue;
          }
          for (const background of behind) {
            const seen = contrast(colour, background);
            assert.ok(seen >= kLegibleRatio, `${name}: ${colour} on ${background} is ${seen.toFixed(2)}:1`);
          }
        }
        await tab.close();
      });
    });
  }
}
