// The table both front ends share (tests/behaviours.json), as the page's
// tests run it: each step as a user does it, each check against what the
// page shows.
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {pointOn} from '../../../testing/web/browser.mjs';

export const behaviours = JSON.parse(await readFile(new URL('../../behaviours.json', import.meta.url)));

// A text as the table writes it: a string, or a list of pieces, a piece
// [TEXT, N] standing for TEXT N times.
export const spelled = (text) => (Array.isArray(text)
  ? text.map((piece) => (Array.isArray(piece) ? piece[0].repeat(piece[1]) : piece)).join('')
  : text);

// For a test that drives the page its own way: what the named scenario last
// types into a field, and what its last check of a kind ('texts',
// 'tooltips') holds of it, with a locale's decimal mark; a result's text is
// written down once, in the table.
export function sharedScenario(name, {decimal = '.'} = {}) {
  const scenario = behaviours.scenarios.find((s) => s.name === name);
  assert.ok(scenario, `behaviours.json has no scenario '${name}'`);
  const inLocale = (text) => text?.replaceAll('.', decimal);
  return {
    typed: (field) => inLocale(scenario.steps.findLast((step) => step.type === field)?.text),
    expected: (check, field) => inLocale(scenario.steps.map((step) => step.expect?.[check]?.[field])
      .findLast((text) => text !== undefined)),
  };
}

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
// the desktop tests do. Before the figures arrive (run.early) none can be.
export async function answerReports(tab, run, step) {
  if (run.answering || run.early) return; // the report up is the one being answered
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
export const steps = {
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

export async function act(tab, run, step) {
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
  if (!name) throw new Error(`no step in ${Object.keys(step).join(', ')}`);
  await steps[name](tab, run, step, {click, keys, press});
}

// What the runner checks of each check of the table, by name, given what
// the page shows.
export const checks = {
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

export const reportOpen = (tab) => tab.evaluate(() => document.getElementById('report').open);

// The page with today fixed at DATE (a local date, as new Date(y, m, d)),
// served by APP with SERVING's other options (serve's), open with OPTIONS.
export const openOn = (app, date, serving = {}, options = {}) => app.openServed({...serving, init: `{
  const fixed = ${date.getTime()}, RealDate = Date;
  globalThis.Date = class extends RealDate {
    constructor(...args) { super(...(args.length ? args : [fixed])); }
    static now() { return fixed; }
  };
}`}, options);

// The day a scenario starts on, if it names one.
export const todayOf = (scenario) => {
  if (!scenario.today) return undefined;
  const [year, month, day] = scenario.today.split('-').map(Number);
  return new Date(year, month - 1, day);
};
