// The page in a real browser: the scenarios both front ends share, at
// desktop size with a mouse and on a phone with touch; the layout against
// the desktop window's; an Italian browser; a reload with the network off;
// the report, the calendar, the link, and axe.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFile} from 'node:fs/promises';
import {fileURLToPath} from 'node:url';
import {axeSource, clickOn, phones} from '../../testing/web/browser.mjs';
import {session, shots} from './session.mjs';

const behaviours = JSON.parse(await readFile(new URL('../behaviours.json', import.meta.url)));
// The window as its description lays it out, read by the page's own build.
const designed = JSON.parse(execFileSync('python3', [fileURLToPath(new URL('../../web/build_page.py', import.meta.url)), '--describe']));
const app = session();

// Each report shown is recorded and dismissed with its OK button, as the
// desktop tests do.
async function dismissReports(page, reports, touch) {
  for (;;) {
    const shown = await page.evaluate(() =>
      document.getElementById('report').open ? document.getElementById('reportText').textContent : null);
    if (shown === null) return;
    reports.push(shown);
    await clickOn(page, 'reportOk', {touch});
  }
}

const keyNames = {Space: ' '};

async function runStep(page, step, reports, touch) {
  const keys = async (typed) => {
    for (const key of typed) {
      await page.keyboard.type(key);
      await dismissReports(page, reports, touch);
    }
  };
  const press = async (key) => {
    await page.keyboard.press(keyNames[key] ?? key);
    await dismissReports(page, reports, touch);
  };
  if (step.type !== undefined) {
    await clickOn(page, step.type, {touch});
    await page.keyboard.press('ControlOrMeta+A');
    if (step.text === '') await press('Delete');
    await keys(step.text);
  } else if (step.append !== undefined) {
    await clickOn(page, step.append, {touch});
    await page.keyboard.press('End');
    await keys(step.text);
  } else if (step.click !== undefined) {
    await clickOn(page, step.click, {at: step.at, touch});
    await dismissReports(page, reports, touch);
  } else if (step.keys !== undefined) {
    await keys(step.keys);
  } else if (step.press !== undefined) {
    await press(step.press);
  } else {
    await check(page, step.expect, reports);
  }
}

async function check(page, expected, reports) {
  const seen = await page.evaluate(() => {
    const fields = [...document.querySelectorAll('input')];
    return {
      texts: Object.fromEntries(fields.map((field) => [field.id, field.value])),
      focus: document.activeElement?.id ?? '',
      selected: Object.fromEntries(fields.map((field) =>
        [field.id, field.value.slice(field.selectionStart, field.selectionEnd)])),
      tooltips: Object.fromEntries(fields.map((field) => [field.id, field.title])),
    };
  });
  for (const [name, text] of Object.entries(expected.texts ?? {})) assert.equal(seen.texts[name], text, name);
  if (expected.focus !== undefined) assert.equal(seen.focus, expected.focus, 'focus');
  for (const [name, text] of Object.entries(expected.selected ?? {})) {
    assert.equal(seen.selected[name], text, `${name} selected`);
  }
  for (const [name, text] of Object.entries(expected.tooltips ?? {})) {
    assert.equal(seen.tooltips[name], text, `${name} tooltip`);
  }
  if (expected.reports !== undefined) assert.deepEqual(reports, expected.reports, 'reports');
}

// With touch, every click is a tap.
const devices = {'at desktop size, with a mouse': {}, 'on a phone, with touch': phones['360 × 740']};
for (const [device, options] of Object.entries(devices)) {
  describe(`the scenarios both front ends run, ${device}`, () => {
    for (const scenario of behaviours.scenarios) {
      test(scenario.name, async () => {
        const page = await app.open(options);
        const reports = [];
        for (const [number, step] of scenario.steps.entries()) {
          try {
            await runStep(page, step, reports, Boolean(options.hasTouch));
          } catch (failure) {
            failure.message = `step ${number + 1}: ${failure.message}`;
            throw failure;
          }
        }
        await page.context().close();
      });
    }
  });
}

async function pageRectangles(page) {
  return page.evaluate(() => {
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
    const page = await app.open();
    await page.locator('#fmConverti').screenshot({path: `${shots}/page.png`});
    const {window, rectangles} = await pageRectangles(page);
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
    await page.context().close();
  });

  // A caption is drawn under the field that follows it in the description, so
  // it never hides the field's border, as on the desktop.
  test("every field's border is whole, the captions' boxes beneath it", async () => {
    const page = await app.open();
    const hidden = await page.evaluate(() => {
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
    await page.context().close();
  });

  test('the greyed results read at 4.5:1 or more against their field', async () => {
    const page = await app.open();
    const colours = await page.$$eval('input:disabled', (fields) => fields.map((field) => {
      const style = getComputedStyle(field);
      return [field.id, style.color, style.backgroundColor];
    }));
    const luminance = (css) => {
      const [r, g, b] = css.match(/\d+/g).slice(0, 3).map((c) => {
        const s = c / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    for (const [name, text, background] of colours) {
      const [light, dark] = [luminance(text), luminance(background)].sort((x, y) => y - x);
      const ratio = (light + 0.05) / (dark + 0.05);
      assert.ok(ratio >= 4.5, `${name}: ${text} on ${background} is ${ratio.toFixed(2)}:1`);
    }
    await page.context().close();
  });
});

test('an Italian browser reads and writes the decimal comma and names the days in Italian', async () => {
  const page = await app.open({locale: 'it-IT'});
  await clickOn(page, 'etOre');
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.type('1');
  await clickOn(page, 'etKm');
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.type('42,195');
  assert.equal(await page.inputValue('#etKmh'), '42,195');
  assert.equal(await page.inputValue('#etMtsec'), '11,7208333333333');
  const days = await page.$$eval('#Calendar1 th', (cells) => cells.map((cell) => cell.textContent));
  assert.deepEqual(days, ['dom', 'lun', 'mar', 'mer', 'gio', 'ven', 'sab']);
  await page.context().close();
});

test('after one visit the page works with the network off', async () => {
  const page = await app.open();
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
    }
  });
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  await clickOn(page, 'etOre');
  await page.keyboard.type('1');
  await clickOn(page, 'etKm');
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.type('36');
  assert.equal(await page.inputValue('#etMtsec'), '10');
  await page.context().close();
});

describe('the report', () => {
  test('is a modal box captioned Zentrel; Enter dismisses it and the field keeps the focus', async () => {
    const page = await app.open();
    await clickOn(page, 'etKm');
    await page.keyboard.type('5'); // "05" over no time at all
    assert.equal(await page.locator('#report').evaluate((box) => box.open && box.matches(':modal')), true);
    assert.equal(await page.textContent('#reportCaption'), 'Zentrel');
    assert.equal(await page.textContent('#reportText'), 'Floating point division by zero.');
    await page.keyboard.type('7'); // the window takes no input meanwhile
    assert.equal(await page.inputValue('#etKm'), '05');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#report').evaluate((box) => box.open), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'etKm');
    await page.keyboard.type('0');
    assert.equal(await page.inputValue('#etKm'), '050');
    await page.keyboard.press('Escape'); // and its second report goes with Escape too
    assert.equal(await page.locator('#report').evaluate((box) => box.open), false);
    await page.context().close();
  });

  test('a click on its caption, its text or the page beside it leaves OK the focus, and typing goes on', async () => {
    const page = await app.open();
    for (let i = 0; i < 3; ++i) await page.keyboard.press('Tab');
    await page.keyboard.type('5'); // 5 km in no time at all
    assert.equal(await page.textContent('#reportText'), 'Floating point division by zero.');
    await clickOn(page, 'reportCaption');
    await clickOn(page, 'reportText');
    await page.mouse.click(5, 5);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'reportOk');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#report').evaluate((box) => box.open), false);
    await page.keyboard.type('0');
    assert.equal(await page.inputValue('#etKm'), '50');
    await page.context().close();
  });

  test('a pasted megabyte is reported once, shortened in the middle', async () => {
    const page = await app.open();
    await clickOn(page, 'etKm');
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.insertText('x'.repeat(1 << 20));
    const whole = `'${'x'.repeat(1 << 20)}' is not a valid floating point value.`;
    assert.equal(await page.textContent('#reportText'), `${whole.slice(0, 200)} … ${whole.slice(-200)}`);
    await page.context().close();
  });
});

describe('the calendar', () => {
  // February 2026 starts on a Sunday and fills four rows.
  async function openOn(date, options = {}) {
    const context = await app.browser.newContext({locale: 'en-US', ...options});
    await context.addInitScript(`{
      const fixed = ${date.getTime()}, RealDate = Date;
      globalThis.Date = class extends RealDate {
        constructor(...args) { super(...(args.length ? args : [fixed])); }
        static now() { return fixed; }
      };
    }`);
    const page = await context.newPage();
    await page.goto(app.url);
    await page.waitForSelector('html[data-ready]');
    return page;
  }
  const grid = (page) => page.$$eval('#Calendar1 tr', (rows) => rows.map((row) =>
    [...row.cells].map((cell) => cell.textContent)));
  const selected = (page) => page.textContent('#Calendar1 [aria-selected="true"]');

  test('shows the month of today, Sunday first, today selected', async () => {
    const page = await openOn(new Date(2026, 1, 11));
    const rows = await grid(page);
    assert.deepEqual(rows[0], ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat']);
    assert.deepEqual(rows[1], ['1', '2', '3', '4', '5', '6', '7']);
    assert.deepEqual(rows[4], ['22', '23', '24', '25', '26', '27', '28']);
    assert.deepEqual(rows[5], Array(7).fill(''));
    assert.equal(await selected(page), '11');
    await page.context().close();
  });

  // Blank rows stand as tall as the rest: February 2026 has two, April 2027
  // and February 2028 one.
  for (const [device, options] of Object.entries({desktop: {}, phone: phones['360 × 740']})) {
    test(`its seven rows are of equal height, blank ones too (${device})`, async () => {
      for (const date of [new Date(2026, 1, 1), new Date(2027, 3, 1), new Date(2028, 1, 1)]) {
        const page = await openOn(date, options);
        const heights = await page.$$eval('#Calendar1 tr', (rows) => rows.map((row) => row.getBoundingClientRect().height));
        assert.equal(heights.length, 7);
        assert.ok(Math.max(...heights) - Math.min(...heights) < 0.5, `${date.toDateString()}: ${heights.join(' / ')}`);
        await page.context().close();
      }
    });
  }

  test('keys and clicks choose a day of the month and never leave it', async () => {
    const page = await openOn(new Date(2026, 7, 1)); // August 2026: the 1st on a Saturday
    const rows = await grid(page);
    assert.deepEqual(rows[1], ['', '', '', '', '', '', '1']);
    assert.deepEqual(rows[6], ['30', '31', '', '', '', '', '']);
    await page.focus('#Calendar1');
    const moves = [['ArrowLeft', '1'], ['ArrowDown', '8'], ['Home', '2'], ['ArrowLeft', '2'],
      ['PageDown', '30'], ['End', '31'], ['ArrowRight', '31'], ['PageUp', '3'], ['ArrowUp', '3']];
    for (const [key, day] of moves) {
      await page.keyboard.press(key);
      assert.equal(await selected(page), day, key);
    }
    await page.click('#Calendar1 tr:nth-child(1) td:nth-child(1)'); // a blank cell
    assert.equal(await selected(page), '3');
    await page.click('#Calendar1 thead th:nth-child(3)'); // the header
    assert.equal(await selected(page), '3');
    await page.click('#Calendar1 tbody tr:nth-child(3) td:nth-child(4)');
    assert.equal(await selected(page), '12');
    await page.context().close();
  });
});

describe('the link', () => {
  // The new tabs a context opens while BODY runs: the EXPECTED ones however
  // long a busy machine takes to open them, and any more a moment after.
  async function tabsOpened(page, body, expected) {
    const tabs = [];
    page.context().on('page', (tab) => tabs.push(tab));
    await body();
    for (const deadline = Date.now() + 10000; tabs.length < expected && Date.now() < deadline;) {
      await page.waitForTimeout(50);
    }
    await page.waitForTimeout(500);
    return tabs;
  }

  test('opens the home page in a new tab, and the focus stays where it was', async () => {
    const page = await app.open();
    assert.equal(await page.textContent('#Label7'), 'www.zentrel.it');
    assert.equal(await page.getAttribute('#Label7', 'href'), 'https://zentrel.it');
    await clickOn(page, 'etKm');
    const tabs = await tabsOpened(page, () => clickOn(page, 'Label7'), 1);
    assert.equal(tabs.length, 1);
    assert.match(tabs[0].url(), /^(https:\/\/zentrel\.it\/?|about:blank|chrome-error:.*|)$/);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'etKm');
    await page.context().close();
  });

  test('a double click opens it once; a press dragged off it, never', async () => {
    const page = await app.open();
    const box = await page.locator('#Label7').boundingBox();
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    assert.equal((await tabsOpened(page, () => page.mouse.dblclick(x, y), 1)).length, 1);
    const dragged = await tabsOpened(page, async () => {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x, y + 40);
      await page.mouse.up();
    }, 0);
    assert.equal(dragged.length, 0);
    await page.context().close();
  });
});

describe('accessibility', () => {
  async function violations(page) {
    await page.evaluate(await axeSource()); // as the DevTools run it: the page's policy admits no inline script
    return page.evaluate(async () => (await axe.run()).violations.map((v) => `${v.id}: ${v.help}`));
  }

  test('axe finds nothing on the window', async () => {
    const page = await app.open();
    assert.deepEqual(await violations(page), []);
    await page.context().close();
  });

  test('axe finds nothing with a report up', async () => {
    const page = await app.open();
    await clickOn(page, 'etKm');
    await page.keyboard.type('x');
    assert.deepEqual(await violations(page), []);
    await page.context().close();
  });
});
