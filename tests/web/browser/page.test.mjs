// The page in a real browser: the scenarios both front ends share, at
// desktop size with a mouse and on a phone with touch; the layout against
// the desktop window's; an Italian browser; a reload with the network off;
// what of the report, the calendar and the link is the page's own; axe.
import {describe} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFile} from 'node:fs/promises';
import {fileURLToPath} from 'node:url';
import {clickOn, phones, pointOn, standingIn} from '../../../testing/web/browser.mjs';
import {contrast, controlled, session, shots, test, value} from './session.mjs';

const behaviours = JSON.parse(await readFile(new URL('../../behaviours.json', import.meta.url)));
// The window as its description lays it out.
const designed = JSON.parse(execFileSync('python3',
  [fileURLToPath(new URL('../../../resources/window_description.py', import.meta.url))]));
const app = session();

// A text as the table writes it: a string, or a list of pieces, a piece
// [TEXT, N] standing for TEXT N times.
const spelled = (text) => (Array.isArray(text)
  ? text.map((piece) => (Array.isArray(piece) ? piece[0].repeat(piece[1]) : piece)).join('')
  : text);

// How many tabs the page has opened since RUN began: the EXPECTED number
// however long a busy machine takes to open them, and any more a moment
// after.
async function tabsOpened(tab, run, expected) {
  for (const deadline = Date.now() + 10000;
    (await tab.tabs()) < run.tabs + expected && Date.now() < deadline;) {
    await new Promise((wait) => setTimeout(wait, 50));
  }
  await new Promise((wait) => setTimeout(wait, 500));
  return (await tab.tabs()) - run.tabs;
}

// The point a step names: a control's middle, 4 points from its right edge,
// or a cell of the calendar (row 0 its header).
function pointOf(tab, name, {at, cell} = {}) {
  const selector = !cell ? `#${name}`
    : cell[0] === 0 ? `#${name} thead th:nth-child(${cell[1] + 1})` : `#${name}-${cell[0]}-${cell[1]}`;
  return pointOn(tab, selector, at);
}

// Each report shown is recorded, then answered with the step's answer if it
// is the first the step brings, or else dismissed with its OK button, as
// the desktop tests do.
async function answerReports(tab, run, step) {
  if (run.answering) return; // the report up is the one being answered
  for (;;) {
    const shown = await tab.evaluate(() =>
      document.getElementById('report').open ? document.getElementById('reportText').textContent : null);
    if (shown === null) return;
    run.reports.push(shown);
    if (step.answer && !run.answered.has(step)) {
      run.answered.add(step);
      run.answering = true;
      for (const answer of step.answer) await act(tab, run, answer);
      run.answering = false;
      assert.equal(await reportOpen(tab), false, 'the answer leaves the report up');
    } else {
      await act(tab, run, {click: 'reportOk'});
    }
  }
}

// What the runner does of each step of the table, by name.
const steps = {
  async type(tab, run, step, {click, press, keys}) {
    await click(step.type, {});
    await tab.press('Control+A');
    if (step.text === '') await press('Delete');
    await keys(step.text);
  },
  async append(tab, run, step, {click, keys}) {
    await click(step.append, {});
    await tab.press('End');
    await keys(step.text);
  },
  async paste(tab, run, step, {click}) {
    await click(step.paste, {});
    await tab.press('Control+A');
    // As a paste inserts it: one edit of the whole text.
    await tab.evaluate((text) => document.execCommand('insertText', false, text), spelled(step.text));
    await answerReports(tab, run, step);
  },
  async click(tab, run, step, {click}) {
    await click(step.click, step);
    await answerReports(tab, run, step);
  },
  async drag(tab, run, step) {
    const middle = await pointOf(tab, step.drag);
    const offset = step.by ?? step.from;
    const away = [middle[0] + offset[0], middle[1] + offset[1]];
    await (step.by ? tab.drag(middle, away) : tab.drag(away, middle));
    await answerReports(tab, run, step);
  },
  keys: (tab, run, step, {keys}) => keys(step.keys),
  press: (tab, run, step, {press}) => press(step.press),
  expect: (tab, run, step) => check(tab, run, step.expect),
};

async function act(tab, run, step) {
  const click = async (name, options) => {
    const [x, y] = await pointOf(tab, name, options);
    await (run.touch ? tab.tap(x, y) : tab.click(x, y, {count: options.count ?? 1}));
  };
  const keys = async (typed) => {
    for (const key of typed) {
      await tab.type(key);
      await answerReports(tab, run, step);
    }
  };
  const press = async (key) => {
    await tab.press(key);
    await answerReports(tab, run, step);
  };
  const [name] = Object.keys(step).filter((key) => key in steps);
  await steps[name](tab, run, step, {click, keys, press});
}

// What the runner checks of each check of the table, by name, given what
// the page shows.
const checks = {
  texts: (expected, seen) => eachField(expected, seen.texts, 'text'),
  async lengths(expected, seen, tab) {
    // WebKit holds no more than 524,288 characters in a field, by its own
    // rule: the field keeps what its engine lets it.
    const most = await tab.evaluate(() =>
      Object.assign(document.createElement('input'), {value: 'x'.repeat(1 << 21)}).value.length);
    for (const [name, length] of Object.entries(expected)) {
      assert.equal(seen.texts[name].length, Math.min(length, most), `${name} length (at most ${most} here)`);
    }
  },
  focus: (expected, seen) => assert.equal(seen.focus, expected, 'focus'),
  selected: (expected, seen) => eachField(expected, seen.selected, 'selected'),
  tooltips: (expected, seen) => eachField(expected, seen.tooltips, 'tooltip'),
  day: (expected, seen) => assert.equal(seen.day, expected, 'day'),
  opened: async (expected, seen, tab, run) =>
    assert.equal(await tabsOpened(tab, run, expected), expected, 'opened'),
  report: (expected, seen) => assert.deepEqual(seen.report, expected, 'the modal report'),
  reports: (expected, seen, tab, run) => assert.deepEqual(run.reports, expected.map(spelled), 'reports'),
};
const eachField = (expected, seen, what) => {
  for (const [name, text] of Object.entries(expected)) assert.equal(seen[name], text, `${name} ${what}`);
};

async function check(tab, run, expected) {
  const seen = await tab.evaluate(() => {
    const fields = [...document.querySelectorAll('input')];
    const report = document.getElementById('report');
    return {
      texts: Object.fromEntries(fields.map((field) => [field.id, field.value])),
      focus: document.activeElement?.id ?? '',
      selected: Object.fromEntries(fields.map((field) =>
        [field.id, field.value.slice(field.selectionStart, field.selectionEnd)])),
      tooltips: Object.fromEntries(fields.map((field) => [field.id, field.title])),
      day: Number(document.querySelector('#Calendar1 [aria-selected="true"]').textContent),
      report: report.matches('[open]:modal') && {caption: document.getElementById('reportCaption').textContent,
        text: document.getElementById('reportText').textContent},
    };
  });
  for (const [name, value] of Object.entries(expected)) await checks[name](value, seen, tab, run);
}

// Why a scenario cannot run as written: each key, step or check in it that
// the table's description does not hold, by name.
function unknowns(scenario) {
  const {holds} = behaviours;
  const takes = (key) => Object.values(holds.steps).some((kind) => kind.with.includes(key));
  const inSteps = (list, where) => list.flatMap((step, index) => {
    const at = `${where}step ${index + 1}: `;
    const keys = Object.keys(step);
    const named = keys.filter((key) => key in holds.steps);
    if (named.length !== 1) {
      return [...(named.length > 1 ? [`${at}two steps in one: ${named.join(', ')}`] : []),
        ...keys.filter((key) => !takes(key)).map((key) => `${at}no step '${key}'`)];
    }
    return [
      ...keys.filter((key) => key !== named[0] && !holds.steps[named[0]].with.includes(key))
        .map((key) => `${at}${named[0]} takes no '${key}'`),
      ...Object.keys(step.expect ?? {}).filter((key) => !(key in holds.checks)).map((key) => `${at}no check '${key}'`),
      ...inSteps(step.answer ?? [], `${at}answer `),
    ];
  });
  return [...Object.keys(scenario).filter((key) => !(key in holds.scenario)).map((key) => `no scenario key '${key}'`),
    ...inSteps(scenario.steps, '')];
}

// The page with today fixed at DATE (a local date, as new Date(y, m, d)).
const openOn = (date, options = {}) => app.openServed({init: `{
  const fixed = ${date.getTime()}, RealDate = Date;
  globalThis.Date = class extends RealDate {
    constructor(...args) { super(...(args.length ? args : [fixed])); }
    static now() { return fixed; }
  };
}`}, options);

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
        assert.deepEqual(unknowns(scenario), []);
        const [year, month, day] = (scenario.today ?? '').split('-').map(Number);
        const tab = await (scenario.today ? openOn(new Date(year, month - 1, day), options) : app.open(options));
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
const reportOpen = (tab) => tab.evaluate(() => document.getElementById('report').open);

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

test('an Italian browser reads and writes the decimal comma and names the days in Italian', async () => {
  const tab = await app.open({locale: 'it-IT'});
  await typeInto(tab, 'etOre', '1');
  await typeInto(tab, 'etKm', '42,195');
  assert.equal(await value(tab, 'etKmh'), '42,195');
  assert.equal(await value(tab, 'etMtsec'), '11,7208333333333');
  const days = await tab.evaluate(() => [...document.querySelectorAll('#Calendar1 th')].map((cell) => cell.textContent));
  assert.deepEqual(days, ['dom', 'lun', 'mar', 'mer', 'gio', 'ven', 'sab']);
  await tab.close();
});

test('what is done before the figures arrive is done as soon as they have', async () => {
  // The first screen as the document brings it, the figures held back.
  let arrive;
  const held = new Promise((done) => { arrive = done; });
  const tab = await app.openServed({answers: {'/figures.wasm': () => held.then(() => false)}}, {ready: false});
  await typeInto(tab, 'etOre', '1');
  await typeInto(tab, 'etKm', '36');
  await typeInto(tab, 'etPeso', '70');
  assert.equal(await value(tab, 'etKmh'), '0', 'computed with no figures');
  arrive();
  await tab.started();
  const results = await tab.evaluate(() => ['etKmh', 'etMtsec', 'etGrassi', 'etCal']
    .map((name) => document.getElementById(name).value));
  assert.deepEqual(results, ['36', '10', '126', '2268']);
  assert.equal(await focused(tab), 'etPeso');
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
  await typeInto(tab, 'etOre', '1');
  await typeInto(tab, 'etKm', '10');
  assert.equal(await value(tab, 'etMtsec'), '2.77777777777778', 'the decimal mark');
  await tab.close();
});

test('a browser whose language is no language tag starts all the same, in the formats it has', async () => {
  // As WebKitGTK names the C locale.
  const tab = await app.openServed({init: `Object.defineProperty(Navigator.prototype, 'language', {get: () => 'C'});`});
  assert.equal(await tab.evaluate(() => navigator.language), 'C');
  await typeInto(tab, 'etOre', '1');
  await typeInto(tab, 'etKm', '36');
  assert.equal(await value(tab, 'etMtsec'), '10');
  await tab.close();
});

test('after one visit the page works with its server gone', async () => {
  const tab = await app.openServed({});
  await controlled(tab);
  tab.server.close();
  await tab.reload();
  await typeInto(tab, 'etOre', '1');
  await typeInto(tab, 'etKm', '36');
  assert.equal(await value(tab, 'etMtsec'), '10');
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
    const tab = await openOn(new Date(2026, 1, 11));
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
        const tab = await openOn(date, options);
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
