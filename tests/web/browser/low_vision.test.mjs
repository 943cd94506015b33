// The page for a runner who sees poorly. Under the system's forced colours
// (Windows' High Contrast as Chromium applies it, in its dark and its light
// scheme, and Firefox's own colours for every page), the chosen day, the
// greyed results, the report's edge and the focus on every control still
// show. With more contrast asked for, the greyed results read at 7:1 and
// every control's edge at 3:1 against what is on either side of it. With
// large text (text alone zoomed to 200 %, WCAG's text-spacing overrides),
// nothing is clipped, nothing overlaps, nothing needs a sideways scroll.
import {describe} from 'node:test';
import assert from 'node:assert/strict';
import {cannotRun, clickOn, phones, standingIn} from '../../../testing/web/browser.mjs';
import {chosen} from '../../../testing/web/engines/chosen.mjs';
import {contrast, session, test} from './session.mjs';

const app = session();
const devices = {'at desktop size, with a mouse': {}, 'on a 360 × 740 phone': phones['360 × 740']};
const kLegibleRatio = 4.5, kMoreRatio = 7, kEdgeRatio = 3;

// The colours of the system's palette, as this page is given them.
const systemColours = (tab) => tab.evaluate(() => {
  const probe = document.body.appendChild(document.createElement('span'));
  const colours = {};
  for (const name of ['Canvas', 'CanvasText', 'Highlight', 'HighlightText', 'GrayText', 'LinkText', 'Field', 'FieldText']) {
    probe.style.color = name;
    colours[name] = getComputedStyle(probe).color;
  }
  probe.remove();
  return colours;
});
const style = (tab, selector, ...properties) => tab.evaluate(({selector, properties}) => {
  const computed = getComputedStyle(document.querySelector(selector));
  return Object.fromEntries(properties.map((property) => [property, computed[property]]));
}, {selector, properties});
// A colour with its alpha laid over an opaque one.
function over(colour, under) {
  const [r, g, b, a = 1] = colour.match(/[\d.]+/g).map(Number);
  const [ur, ug, ub] = under.match(/[\d.]+/g).map(Number);
  return `rgb(${r * a + ur * (1 - a)}, ${g * a + ug * (1 - a)}, ${b * a + ub * (1 - a)})`;
}

// The colour that shows where the focus is, on TARGET after a Tab from the
// control before it, against what is around it: the outline's, or where
// there is none, the border's.
async function focusShownOn(tab, target, from, touch) {
  await clickOn(tab, from, {touch});
  await tab.press('Tab');
  return tab.evaluate((target) => {
    const element = document.querySelector(target);
    const s = getComputedStyle(element);
    if (s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0) return {width: parseFloat(s.outlineWidth), colour: s.outlineColor};
    return {width: 0, colour: s.borderTopColor};
  }, target);
}

const schemes = chosen === 'firefox' ? [['its own colours', false]] : [['the light scheme', false], ['the dark scheme', true]];
for (const [scheme, dark] of schemes) {
  for (const [device, options] of Object.entries(devices)) {
    const forced = {...options, dark, forcedColors: true};
    describe(`forced colours, ${scheme}, ${device}${standingIn(forced)}`, {skip: cannotRun(forced)}, () => {
      test('the chosen day in the selection colours, the results greyed, the link a link, the banner read', async () => {
        const tab = await app.open(forced);
        assert.ok(await tab.evaluate(() => matchMedia('(forced-colors: active)').matches));
        const system = await systemColours(tab);
        const day = await style(tab, '#Calendar1 [aria-selected="true"]', 'color', 'backgroundColor');
        const other = await style(tab, '#Calendar1 td:not([aria-selected]):not([aria-hidden])', 'backgroundColor');
        assert.equal(day.backgroundColor, system.Highlight, 'the chosen day on the selection colour');
        assert.equal(day.color, system.HighlightText, 'the chosen day in the selection text colour');
        assert.notEqual(other.backgroundColor, day.backgroundColor, 'another day, not selected');
        for (const result of ['etKmh', 'etMtsec', 'etGrassi', 'etCal']) {
          const {color, backgroundColor} = await style(tab, `#${result}`, 'color', 'backgroundColor');
          assert.equal(color, system.GrayText, `${result}: greyed, as a disabled control is`);
          const behind = backgroundColor.endsWith(', 0)') ? system.Canvas : backgroundColor;
          assert.ok(contrast(color, behind) >= kLegibleRatio, `${result}: ${color} on ${behind}`);
        }
        const field = await style(tab, '#etKm', 'color');
        assert.notEqual(field.color, system.GrayText, 'a field one types into, not greyed');
        assert.equal((await style(tab, '#Label7', 'color')).color, system.LinkText, 'the link');
        const banner = await style(tab, '#Label8', 'color', 'backgroundColor');
        assert.ok(contrast(banner.color, banner.backgroundColor) >= kLegibleRatio, `the banner: ${banner.color} on ${banner.backgroundColor}`);
        await tab.close();
      });

      test('the focus shows on every control, and the report has an edge', async () => {
        const tab = await app.open(forced);
        const system = await systemColours(tab);
        const touch = Boolean(options.touch);
        for (const [target, from] of [['#etMinuti', 'etOre'], ['#BotAzzera', 'etPeso'],
          ['#Calendar1 [aria-selected="true"]', 'BotAzzera']]) {
          const {width, colour} = await focusShownOn(tab, target, from, touch);
          assert.ok(width >= 1, `${target}: an outline`);
          // Against what it stands beside: the page, and the chosen day's own colour.
          const beside = [system.Canvas, ...(target.includes('Calendar1') ? [over(system.Highlight, system.Canvas)] : [])];
          const seen = Math.max(...beside.map((other) => contrast(colour, other)));
          assert.ok(seen >= kEdgeRatio, `${target}: ${colour} beside ${beside.join(', ')}`);
        }
        await clickOn(tab, 'etKm', {touch});
        await tab.type('x');
        const edge = await style(tab, '#report', 'borderTopWidth', 'borderTopStyle', 'borderTopColor');
        assert.ok(parseFloat(edge.borderTopWidth) >= 1 && edge.borderTopStyle !== 'none', 'the report has an edge');
        assert.ok(contrast(edge.borderTopColor, system.Canvas) >= kEdgeRatio, `its edge: ${edge.borderTopColor}`);
        await tab.press('Escape');
        await tab.close();
      });

      test('at 400 %, on a 320 px screen, nothing needs a sideways scroll', async () => {
        const tab = await app.open({...forced, viewport: {width: 320, height: 512}});
        const width = await tab.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= 320, `the page is ${width} px wide`);
        await tab.close();
      });
    });
  }
}

// Each control's edge against its own background and against what is behind
// it (under a gradient, each of its colours); and the greyed results.
const edges = (tab) => tab.evaluate(() => {
  const colours = (css) => css.match(/rgba?\([^)]*\)/g) ?? [];
  const opaque = (colour) => !/rgba\(.*,\s*0\)$/.test(colour);
  const fill = (element) => {
    for (let at = element; at; at = at.parentElement) {
      const s = getComputedStyle(at);
      const layers = [...colours(s.backgroundImage), s.backgroundColor].filter(opaque);
      if (layers.length) return layers;
    }
    return [getComputedStyle(document.documentElement).backgroundColor];
  };
  return [...document.querySelectorAll('#fmConverti input, #BotAzzera, #Calendar1, #report[open]')].map((control) => ({
    name: control.id, edge: getComputedStyle(control).borderTopColor,
    sides: [...fill(control), ...fill(control.parentElement.closest('#fmConverti, body'))],
  }));
});
for (const [theme, dark] of [['light', false], ['dark', true]]) {
  for (const [device, options] of Object.entries(devices)) {
    const more = {...options, dark, moreContrast: true};
    describe(`more contrast, the ${theme} theme, ${device}${standingIn(more)}`, {skip: cannotRun(more)}, () => {
      test(`the results read at ${kMoreRatio}:1, every control's edge at ${kEdgeRatio}:1`, async () => {
        const tab = await app.open(more);
        assert.ok(await tab.evaluate(() => matchMedia('(prefers-contrast: more)').matches));
        for (const result of ['etKmh', 'etMtsec', 'etGrassi', 'etCal']) {
          const {color, backgroundColor} = await style(tab, `#${result}`, 'color', 'backgroundColor');
          const seen = contrast(color, backgroundColor);
          assert.ok(seen >= kMoreRatio, `${result}: ${color} on ${backgroundColor} is ${seen.toFixed(2)}:1`);
        }
        await clickOn(tab, 'etKm', {touch: Boolean(options.touch)});
        await tab.type('x'); // and the report
        for (const {name, edge, sides} of await edges(tab)) {
          for (const side of sides) {
            const seen = contrast(edge, side);
            assert.ok(seen >= kEdgeRatio, `${name}: its edge ${edge} beside ${side} is ${seen.toFixed(2)}:1`);
          }
        }
        await tab.press('Escape');
        await tab.close();
      });
    });
  }
}

// Where text is cut off or runs into another control: for each of the
// window's controls, what of its text its box does not show, and every two
// whose texts or boxes overlap (beyond the pixel by which the window's
// description lays a caption over the top of its field).
const crowding = (tab) => tab.evaluate(() => {
  const form = document.getElementById('fmConverti');
  const window = form.getBoundingClientRect();
  const controls = [...form.children].filter((element) => element.checkVisibility() && element.id !== 'readout');
  const problems = [];
  for (const element of [form, ...form.querySelectorAll('*')]) {
    if (!element.checkVisibility()) continue;
    const s = getComputedStyle(element);
    const cut = (scroll, client, overflow) => client > 0 && scroll > client + 1 && overflow !== 'visible';
    if (cut(element.scrollWidth, element.clientWidth, s.overflowX)) problems.push(`${element.id || element.tagName} cut across`);
    if (cut(element.scrollHeight, element.clientHeight, s.overflowY)) problems.push(`${element.id || element.tagName} cut below`);
  }
  const extent = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    const text = range.getBoundingClientRect(), box = element.getBoundingClientRect();
    if (!text.width) return box;
    return {left: Math.min(text.left, box.left), right: Math.max(text.right, box.right),
      top: Math.min(text.top, box.top), bottom: Math.max(text.bottom, box.bottom)};
  };
  const extents = controls.map((element) => [element.id, extent(element)]);
  for (const [name, r] of extents) {
    if (r.left < window.left - 1 || r.right > window.right + 1 || r.bottom > window.bottom + 1) problems.push(`${name} beyond the window`);
  }
  for (let i = 0; i < extents.length; ++i) {
    for (let j = i + 1; j < extents.length; ++j) {
      const [a, r] = extents[i], [b, q] = extents[j];
      const across = Math.min(r.right, q.right) - Math.max(r.left, q.left);
      const down = Math.min(r.bottom, q.bottom) - Math.max(r.top, q.top);
      if (across > 1.5 && down > 1.5) problems.push(`${a} over ${b}`);
    }
  }
  return {problems, wide: document.documentElement.scrollWidth > innerWidth};
});
// Until the page has laid itself out for what it was given: a size change
// is told to the page's observer in the frame it is laid out in, and what
// the page does about it shows in the next.
const settled = (tab) => tab.evaluate(() => new Promise((done) =>
  requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
const spacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; } ' +
  'p { margin-bottom: 2em !important; }';
const large = {...devices, 'on a wide screen, with a mouse': {viewport: {width: 1280, height: 800}}};
for (const [device, options] of Object.entries(large)) {
  const zoomed = {...options, textZoom: 2};
  describe(`text alone zoomed to 200 %, ${device}${standingIn(zoomed)}`, {skip: cannotRun(zoomed)}, () => {
    test('nothing is clipped, nothing overlaps, nothing needs a sideways scroll', async () => {
      const tab = await app.open(zoomed);
      await settled(tab);
      const {problems, wide} = await crowding(tab);
      assert.deepEqual(problems, []);
      assert.ok(!wide, 'a sideways scroll');
      await tab.close();
    });
  });
  describe(`WCAG's text spacing, ${device}${standingIn(options)}`, {skip: cannotRun(options)}, () => {
    test('nothing is clipped, nothing overlaps, nothing needs a sideways scroll', async () => {
      const tab = await app.open(options);
      // As a user's own style sheet, which the page's policy does not stop.
      await tab.evaluate((rules) => {
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(rules);
        document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
      }, spacing);
      await settled(tab);
      const {problems, wide} = await crowding(tab);
      assert.deepEqual(problems, []);
      assert.ok(!wide, 'a sideways scroll');
      await tab.close();
    });
  });
}
