// The page in a real browser: the scenarios both front ends share, the
// layout against the desktop window's, a phone, an Italian browser, a reload
// with the network off, the report, the calendar, the link, and axe.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFile, mkdir} from 'node:fs/promises';
import {axeSource, launch, open, serve} from '../../testing/web/browser.mjs';

const behaviours = JSON.parse(await readFile(new URL('../behaviours.json', import.meta.url)));
const designed = await readFile(new URL('../../resources/conv.ui', import.meta.url), 'utf8');
const shots = process.env.ZENTREL_WEB_SHOTS ?? 'build/web-shots';
let server, browser;

before(async () => {
  server = await serve();
  browser = await launch();
  await mkdir(shots, {recursive: true});
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Each report shown is recorded and dismissed with its OK button, as the
// desktop tests do.
async function dismissReports(page, reports) {
  for (;;) {
    const shown = await page.evaluate(() =>
      document.getElementById('report').open ? document.getElementById('reportText').textContent : null);
    if (shown === null) return;
    reports.push(shown);
    await clickOn(page, 'reportOk');
  }
}

async function clickOn(page, name, at = 'middle') {
  const box = await page.locator(`#${name}`).boundingBox();
  const x = at === 'right' ? box.x + box.width - 4 : box.x + box.width / 2;
  await page.mouse.click(x, box.y + box.height / 2);
}

const keyNames = {Space: ' '};

async function runStep(page, step, reports) {
  const keys = async (typed) => {
    for (const key of typed) {
      await page.keyboard.type(key);
      await dismissReports(page, reports);
    }
  };
  const press = async (key) => {
    await page.keyboard.press(keyNames[key] ?? key);
    await dismissReports(page, reports);
  };
  if (step.type !== undefined) {
    await clickOn(page, step.type);
    await page.keyboard.press('ControlOrMeta+A');
    if (step.text === '') await press('Delete');
    await keys(step.text);
  } else if (step.append !== undefined) {
    await clickOn(page, step.append);
    await page.keyboard.press('End');
    await keys(step.text);
  } else if (step.click !== undefined) {
    await clickOn(page, step.click, step.at);
    await dismissReports(page, reports);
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

describe('the scenarios both front ends run', () => {
  for (const scenario of behaviours.scenarios) {
    test(scenario.name, async () => {
      const page = await open(browser, server.url);
      const reports = [];
      for (const [number, step] of scenario.steps.entries()) {
        try {
          await runStep(page, step, reports);
        } catch (failure) {
          failure.message = `step ${number + 1}: ${failure.message}`;
          throw failure;
        }
      }
      await page.context().close();
    });
  }
});

// Where the window's description puts each control of the desktop window.
function designedRectangles() {
  const rectangles = {};
  const widget = /<widget class="([^"]+)" name="([^"]+)">[\s\S]*?<rect><x>(\d+)<\/x><y>(\d+)<\/y><width>(\d+)<\/width><height>(\d+)<\/height><\/rect>/g;
  for (const [, kind, name, ...numbers] of designed.matchAll(widget)) {
    const [x, y, width, height] = numbers.map(Number);
    if (name !== 'fmConverti') rectangles[name] = {kind, x, y, width, height};
  }
  return rectangles;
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
    const page = await open(browser, server.url);
    await page.locator('#fmConverti').screenshot({path: `${shots}/page.png`});
    const {window, rectangles} = await pageRectangles(page);
    assert.deepEqual(window, {width: 278, height: 266});
    for (const [name, want] of Object.entries(designedRectangles())) {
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

  test('on a phone the whole window fits the screen, scaled, and the fields bring up a decimal keyboard', async () => {
    const page = await open(browser, server.url,
      {viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true, deviceScaleFactor: 3});
    await page.screenshot({path: `${shots}/phone.png`});
    const box = await page.locator('#fmConverti').boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 360.5, `the window spans ${box.x} to ${box.x + box.width}`);
    assert.ok(box.width > 300, `the window is only ${box.width} px wide`);
    assert.ok(Math.abs(box.width / box.height - 278 / 266) < 0.01, 'the window keeps its proportions');
    const modes = await page.$$eval('input:enabled', (fields) => fields.map((field) => field.inputMode));
    assert.deepEqual(modes, Array(5).fill('decimal'));
    for (const [name, text] of [['etOre', '1'], ['etKm', '12']]) {
      await page.locator(`#${name}`).tap();
      await page.keyboard.press('ControlOrMeta+A');
      await page.keyboard.type(text);
    }
    assert.equal(await page.inputValue('#etKmh'), '12');
    await page.context().close();
  });
});

test('an Italian browser reads and writes the decimal comma and names the days in Italian', async () => {
  const page = await open(browser, server.url, {locale: 'it-IT'});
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
  const page = await open(browser, server.url);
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
    const page = await open(browser, server.url);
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

  test('a pasted megabyte is reported once, shortened in the middle', async () => {
    const page = await open(browser, server.url);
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
  async function openOn(date) {
    const context = await browser.newContext({locale: 'en-US'});
    await context.addInitScript(`{
      const fixed = ${date.getTime()}, RealDate = Date;
      globalThis.Date = class extends RealDate {
        constructor(...args) { super(...(args.length ? args : [fixed])); }
        static now() { return fixed; }
      };
    }`);
    const page = await context.newPage();
    await page.goto(server.url);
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

test('the link opens the home page in a new tab', async () => {
  const page = await open(browser, server.url);
  assert.equal(await page.textContent('#Label7'), 'www.zentrel.it');
  const opened = page.context().waitForEvent('page');
  await clickOn(page, 'Label7');
  const tab = await opened;
  assert.match(tab.url(), /^(https:\/\/zentrel\.it\/?|about:blank|chrome-error:.*)$/);
  assert.equal(await page.getAttribute('#Label7', 'href'), 'https://zentrel.it');
  await page.context().close();
});

describe('accessibility', () => {
  async function violations(page) {
    await page.addScriptTag({content: await axeSource()});
    return page.evaluate(async () => (await axe.run()).violations.map((v) => `${v.id}: ${v.help}`));
  }

  test('axe finds nothing on the window', async () => {
    const page = await open(browser, server.url);
    assert.deepEqual(await violations(page), []);
    await page.context().close();
  });

  test('axe finds nothing with a report up', async () => {
    const page = await open(browser, server.url);
    await clickOn(page, 'etKm');
    await page.keyboard.type('x');
    assert.deepEqual(await violations(page), []);
    await page.context().close();
  });
});
