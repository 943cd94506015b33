// The page in a real browser: the scenarios both front ends share, at
// desktop size with a mouse and on a phone with touch; the layout against
// the desktop window's; an Italian browser; a reload with the network off;
// what of the report, the calendar and the link is the page's own; axe.
import {describe} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {clickOn, phones, pointOn, standingIn} from '../../../testing/web/browser.mjs';
import {act, behaviours, checks, openOn, reportOpen, sharedScenario, steps, todayOf} from './scenarios.mjs';
import {contrast, controlled, session, shots, test, value} from './session.mjs';

// The window as its description lays it out.
const designed = JSON.parse(execFileSync('python3',
  [fileURLToPath(new URL('../../../resources/window_description.py', import.meta.url))]));
const app = session();

test('the table holds only what it describes', () => {
  execFileSync('python3', [fileURLToPath(new URL('../../behaviours_check.py', import.meta.url))]);
});

test('the runner runs every step and check the table holds, and no other', () => {
  const sorted = (object) => Object.keys(object).sort();
  assert.deepEqual(sorted(steps), sorted(behaviours.holds.steps));
  assert.deepEqual(sorted(checks), sorted(behaviours.holds.checks));
});

// With touch, every click is a tap; what needs a mouse is not run there.
const devices = {'at desktop size, with a mouse': {}, 'on a phone, with touch': phones['360 × 740']};
for (const [device, options] of Object.entries(devices)) {
  describe(`the scenarios both front ends run, ${device}${standingIn(options)}`, () => {
    for (const scenario of behaviours.scenarios) {
      const skip = scenario.mouse && options.touch && 'a mouse of its own';
      test(scenario.name, {skip}, async () => {
        const today = todayOf(scenario);
        const tab = await (today ? openOn(app, today, {}, options) : app.open(options));
        const run = {reports: [], answered: new Set(), tabs: await tab.tabs(), touch: Boolean(options.touch)};
        for (const [number, step] of scenario.steps.entries()) {
          try {
            await act(tab, run, step);
            if (step.answer) assert.ok(run.answered.has(step), 'no report came to answer');
          } catch (failure) {
            failure.message = `step ${number + 1}: ${failure.message}`;
            throw failure;
          }
        }
        await tab.close();
      });
    }
  });
}

const textOf = (tab, selector) => tab.evaluate((selector) => document.querySelector(selector).textContent, selector);
const focused = (tab) => tab.evaluate(() => document.activeElement.id);

// Selects a field's text from the keyboard and types over it.
async function typeInto(tab, name, text) {
  await clickOn(tab, name);
  await tab.press('Control+A');
  await tab.type(text);
}

function pageRectangles(tab) {
  return tab.evaluate(() => {
    const origin = document.getElementById('fmConverti').getBoundingClientRect();
    const scale = origin.width / document.getElementById('fmConverti').offsetWidth;
    const rectangles = {};
    for (const element of document.querySelectorAll('#fmConverti [id]')) {
      const r = element.getBoundingClientRect();
      rectangles[element.id] = {x: (r.x - origin.x) / scale, y: (r.y - origin.y) / scale,
        width: r.width / scale, height: r.height / scale};
    }
    return {window: {width: origin.width / scale, height: origin.height / scale}, rectangles};
  });
}

describe('the layout', () => {
  test('every field, the button and the calendar stand where the desktop window has them', async () => {
    const tab = await app.open();
    await tab.screenshot(`${shots}/page.png`, {selector: '#fmConverti'});
    const {window, rectangles} = await pageRectangles(tab);
    assert.deepEqual(window, {width: designed.width, height: designed.height});
    for (const [name, want] of Object.entries(designed.controls)) {
      const got = rectangles[name];
      assert.ok(got, `${name} is missing`);
      const near = (a, b) => Math.abs(a - b) <= 1;
      assert.ok(near(got.x, want.x) && near(got.y, want.y), `${name} at ${got.x},${got.y}, not ${want.x},${want.y}`);
      if (!want.kind.endsWith('Label')) {
        assert.ok(near(got.width, want.width) && near(got.height, want.height),
          `${name} is ${got.width}×${got.height}, not ${want.width}×${want.height}`);
      }
    }
    await tab.close();
  });

  // A caption is drawn under the field that follows it in the description, so
  // it never hides the field's border, as on the desktop.
  test("every field's border is whole, the captions' boxes beneath it", async () => {
    const tab = await app.open();
    const hidden = await tab.evaluate(() => {
      const covered = [];
      for (const field of document.querySelectorAll('#fmConverti input')) {
        const box = field.disabled ? field.parentElement : field; // a result takes no pointer
        const r = box.getBoundingClientRect();
        for (let x = r.left + 1; x < r.right - 1; x += 2) {
          for (const y of [r.top + 0.5, r.bottom - 0.5]) {
            const seen = document.elementFromPoint(x, y);
            if (seen !== box) covered.push(`${field.id} at ${x},${y} under ${seen?.id}`);
          }
        }
      }
      return covered;
    });
    assert.deepEqual(hidden.slice(0, 3), [], `${hidden.length} border points hidden`);
    await tab.close();
  });

  test('the greyed results read at 4.5:1 or more against their field', async () => {
    const tab = await app.open();
    const colours = await tab.evaluate(() => [...document.querySelectorAll('input:disabled')].map((field) => {
      const style = getComputedStyle(field);
      return [field.id, style.color, style.backgroundColor];
    }));
    for (const [name, text, background] of colours) {
      const ratio = contrast(text, background);
      assert.ok(ratio >= 4.5, `${name}: ${text} on ${background} is ${ratio.toFixed(2)}:1`);
    }
    await tab.close();
  });
});

// Workouts as shared scenarios type them, and what they show: in a
// locale's decimal mark, and in any.
const marathonIn = (decimal) => sharedScenario('a marathon in an hour: a distance with decimals, and the same speed',
  {decimal});
const workout = sharedScenario('an hour for 36 km and 70 kg: each result with its whole figure, the km/h with the pace');
async function typeWorkout(tab, shown = workout) {
  for (const field of ['etOre', 'etKm']) await typeInto(tab, field, shown.typed(field));
}

test('an Italian browser reads and writes the decimal comma and names the days in Italian', async () => {
  const tab = await app.open({locale: 'it-IT'});
  const marathon = marathonIn(',');
  await typeWorkout(tab, marathon);
  for (const result of ['etKmh', 'etMtsec']) {
    assert.equal(await value(tab, result), marathon.expected('texts', result));
  }
  const days = await tab.evaluate(() => [...document.querySelectorAll('#Calendar1 th')].map((cell) => cell.textContent));
  assert.deepEqual(days, ['dom', 'lun', 'mar', 'mer', 'gio', 'ven', 'sab']);
  await tab.close();
});

// Whatever the keyboard layout makes of it; a '.' from the main keyboard is
// the scenarios' own.
for (const [locale, mark] of [['it-IT', ','], ['en-US', '.']]) {
  test(`the keypad's decimal key types the decimal mark of an ${locale} browser`, async () => {
    const tab = await app.open({locale});
    await typeInto(tab, 'etOre', '1');
    await typeInto(tab, 'etKm', '10');
    await tab.press('NumpadDecimal');
    await tab.type('5');
    assert.equal(await value(tab, 'etKm'), `10${mark}5`);
    assert.equal(await value(tab, 'etKmh'), `10${mark}5`);
    assert.equal(await reportOpen(tab), false);
    await tab.close();
  });
}

test("a result's menu offers Copia, which copies its whole figure", async () => {
  const tab = await app.openServed({init: `
    navigator.clipboard.writeText = (text) => {
      (globalThis.copied ??= []).push(text);
      return Promise.resolve();
    };`});
  await typeInto(tab, 'etOre', '3');
  await typeInto(tab, 'etKm', '10');
  const [x, y] = await pointOn(tab, '#etMtsecTip');
  await tab.click(x, y, {button: 'right'});
  assert.equal(await textOf(tab, '#copyMenu:not([hidden])'), 'Copia');
  assert.equal(await focused(tab), 'copyItem');
  await clickOn(tab, 'copyItem');
  // Its whole figure, as its tooltip holds it: what that is, the shared
  // scenarios hold.
  const whole = await tab.evaluate(() => document.getElementById('etMtsec').title);
  assert.ok(whole.length > 8, `the whole figure: '${whole}'`);
  assert.deepEqual(await tab.evaluate(() => globalThis.copied), [whole]);
  assert.equal(await tab.evaluate(() => document.getElementById('copyMenu').hidden), true);
  assert.equal(await focused(tab), 'etKm');
  assert.equal(await tab.evaluate(() => document.getElementById('etMtsec').disabled), true);
  // Escape closes it, copying nothing; a caption has no menu of ours.
  await tab.click(x, y, {button: 'right'});
  await tab.press('Escape');
  assert.equal(await focused(tab), 'etKm');
  const [cx, cy] = await pointOn(tab, '#Label4');
  await tab.click(cx, cy, {button: 'right'});
  assert.equal(await tab.evaluate(() => document.getElementById('copyMenu').hidden), true);
  assert.deepEqual(await tab.evaluate(() => globalThis.copied), [whole], 'nothing more copied');
  await tab.close();
});

test('of two quick changes of language, the second one wins', async () => {
  // As the browser changes it: its language, then languagechange.
  const tab = await app.openServed({init: `{
    let language = navigator.language;
    Object.defineProperty(Navigator.prototype, 'language', {get: () => language});
    globalThis.changeLanguage = (next) => {
      language = next;
      dispatchEvent(new Event('languagechange'));
    };
  }`});
  await tab.evaluate(() => {
    changeLanguage('it-IT');
    changeLanguage('ja-JP');
  });
  const firstDay = () => tab.evaluate(() => document.querySelector('#Calendar1 th').textContent);
  for (const deadline = Date.now() + 5000; await firstDay() !== '日' && Date.now() < deadline;) {
    await new Promise((wait) => setTimeout(wait, 50));
  }
  assert.equal(await firstDay(), '日', 'the day names');
  const marathon = marathonIn('.');
  await typeWorkout(tab, marathon);
  assert.equal(await value(tab, 'etMtsec'), marathon.expected('texts', 'etMtsec'), 'the decimal mark');
  await tab.close();
});

test('a browser whose language is no language tag starts all the same, in the formats it has', async () => {
  // As WebKitGTK names the C locale.
  const tab = await app.openServed({init: `Object.defineProperty(Navigator.prototype, 'language', {get: () => 'C'});`});
  assert.equal(await tab.evaluate(() => navigator.language), 'C');
  await typeWorkout(tab);
  assert.equal(await value(tab, 'etMtsec'), workout.expected('texts', 'etMtsec'));
  await tab.close();
});

test('after one visit the page works with its server gone', async () => {
  const tab = await app.openServed({});
  await controlled(tab);
  tab.server.close();
  await tab.reload();
  await typeWorkout(tab);
  assert.equal(await value(tab, 'etMtsec'), workout.expected('texts', 'etMtsec'));
  await tab.close();
});

// The report's caption and text are the page's own drawing: a click on
// either leaves OK the focus. (The desktop's caption is on the frame, and
// its text can be selected.)
test("a click on the report's caption or text leaves OK the focus", async () => {
  const tab = await app.open();
  await clickOn(tab, 'etKm');
  await tab.type('5'); // "05" over no time at all
  for (const name of ['reportCaption', 'reportText']) {
    await clickOn(tab, name);
    assert.equal(await focused(tab), 'reportOk', name);
  }
  await tab.press('Enter');
  assert.equal(await reportOpen(tab), false);
  await tab.close();
});

describe('the calendar', () => {
  const grid = (tab) => tab.evaluate(() => [...document.querySelectorAll('#Calendar1 tr')].map((row) =>
    [...row.cells].map((cell) => cell.textContent)));
  const selected = (tab) => textOf(tab, '#Calendar1 [aria-selected="true"]');

  // February 2026 starts on a Sunday and fills four rows.
  test('shows the month of today, Sunday first, today selected', async () => {
    const tab = await openOn(app, new Date(2026, 1, 11));
    const rows = await grid(tab);
    assert.deepEqual(rows[0], ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat']);
    assert.deepEqual(rows[1], ['1', '2', '3', '4', '5', '6', '7']);
    assert.deepEqual(rows[4], ['22', '23', '24', '25', '26', '27', '28']);
    assert.deepEqual(rows[5], Array(7).fill(''));
    assert.equal(await selected(tab), '11');
    await tab.close();
  });

  // Blank rows stand as tall as the rest: February 2026 has two, April 2027
  // and February 2028 one.
  for (const [device, options] of Object.entries({desktop: {}, phone: phones['360 × 740']})) {
    test(`its seven rows are of equal height, blank ones too (${device})${standingIn(options)}`, async () => {
      for (const date of [new Date(2026, 1, 1), new Date(2027, 3, 1), new Date(2028, 1, 1)]) {
        const tab = await openOn(app, date, {}, options);
        const heights = await tab.evaluate(() =>
          [...document.querySelectorAll('#Calendar1 tr')].map((row) => row.getBoundingClientRect().height));
        assert.equal(heights.length, 7);
        assert.ok(Math.max(...heights) - Math.min(...heights) < 0.5, `${date.toDateString()}: ${heights.join(' / ')}`);
        await tab.close();
      }
    });
  }
});

test('the link shows the home page and leads to its address', async () => {
  const tab = await app.open();
  assert.equal(await textOf(tab, '#Label7'), 'www.zentrel.it');
  assert.equal(await tab.evaluate(() => document.getElementById('Label7').getAttribute('href')), 'https://zentrel.it');
  await tab.close();
});

describe('accessibility', () => {
  // axe, loaded as a script of the page's own origin, as its policy admits.
  async function violations(tab) {
    return tab.evaluate(async () => {
      if (typeof axe === 'undefined') {
        const script = Object.assign(document.createElement('script'), {src: '/axe.min.js'});
        await new Promise((loaded, failed) => {
          script.onload = loaded;
          script.onerror = failed;
          document.head.append(script);
        });
      }
      return (await axe.run()).violations.map((v) => `${v.id}: ${v.help}`);
    });
  }

  // Captions are hidden from it: each field is named by its own.
  test('a screen reader meets the controls in the order they stand on screen', async () => {
    const tab = await app.open();
    const order = await tab.evaluate(() => {
      const controls = [...document.querySelectorAll('#fmConverti > :not([aria-hidden="true"])')]
        .filter((control) => control.id !== 'readout');
      const place = (control) => control.getBoundingClientRect();
      const reading = [...controls].sort((a, b) => place(a).top - place(b).top || place(a).left - place(b).left);
      return {document: controls.map((control) => control.id), screen: reading.map((control) => control.id)};
    });
    assert.deepEqual(order.document, order.screen);
    await tab.close();
  });

  test('axe finds nothing on the window', async () => {
    const tab = await app.open();
    assert.deepEqual(await violations(tab), []);
    await tab.close();
  });

  test('axe finds nothing with a report up', async () => {
    const tab = await app.open();
    await clickOn(tab, 'etKm');
    await tab.type('x');
    assert.deepEqual(await violations(tab), []);
    await tab.close();
  });
});
