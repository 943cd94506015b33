// What a user does before the figures arrive ends as the same actions done
// once they are in: the server holds figures.wasm back until the last
// action, then lets it come. Both ways run every scenario of the table
// both front ends share, and sequences of actions drawn at random; both
// must end with the same nine texts and tooltips, the same reports in the
// same order (each dismissed with OK: live as it comes, early one after
// another once the window has taken over), the same focus and text
// selected in it, and the same day in the calendar.
//   ZENTREL_DRAWN_SEQUENCES  how many to draw (default: a few hundred in
//                            Chromium, a sample in the other engines)
//   ZENTREL_DRAW_SEED        which ones (default: the same every run)
import {describe} from 'node:test';
import assert from 'node:assert/strict';
import {chosen} from '../../../testing/web/browser.mjs';
import {kStartMs} from '../../../testing/web/engines/started.mjs';
import {act, answerReports, behaviours, openOn, todayOf} from './scenarios.mjs';
import {session, test} from './session.mjs';

const app = session();

// A scenario's steps as actions alone: no checks, and no answers, since
// early no report can come to be answered; every report is dismissed with OK.
const actionsOf = (steps) => steps.filter((step) => !('expect' in step)).map(({answer, ...action}) => action);

// What the page ends with, beside the reports.
const endOf = (tab) => tab.evaluate(() => {
  const fields = [...document.querySelectorAll('#fmConverti input')];
  const focus = document.activeElement;
  return {
    texts: Object.fromEntries(fields.map((field) => [field.id, field.value])),
    tooltips: Object.fromEntries(fields.filter((field) => field.disabled).map((field) => [field.id, field.title])),
    focus: focus?.id ?? '',
    selection: focus instanceof HTMLInputElement ? [focus.selectionStart, focus.selectionEnd] : null,
    day: Number(document.querySelector('#Calendar1 [aria-selected="true"]').textContent),
  };
});

const taken = (tab) => tab.evaluate(() => document.documentElement.hasAttribute('data-ready'));

// The first screen is finished once the hours have the focus.
async function firstScreen(tab) {
  const deadline = Date.now() + kStartMs;
  while (await tab.evaluate(() => document.activeElement?.id) !== 'etOre') {
    if (Date.now() > deadline) throw new Error(`the hours had no focus within ${kStartMs} ms`);
    await new Promise((wait) => setTimeout(wait, 20));
  }
}

// ACTIONS done on a page open on TODAY (or the real day) once it has
// started, each report dismissed as it comes.
async function live(actions, today) {
  const tab = await (today ? openOn(app, today) : app.open());
  const run = {reports: [], answered: new Set(), tabs: await tab.tabs()};
  for (const action of actions) await act(tab, run, action);
  const end = {...(await endOf(tab)), reports: run.reports};
  await tab.close();
  return end;
}

// The same on the first screen, with the figures held back until the last
// action is done; then the reports, one after another.
async function early(actions, today) {
  let arrive;
  const held = new Promise((done) => { arrive = done; });
  const serving = {answers: {'/figures.wasm': () => held.then(() => false)}};
  const tab = await (today ? openOn(app, today, serving, {ready: false}) : app.openServed(serving, {ready: false}));
  await firstScreen(tab);
  const run = {reports: [], answered: new Set(), tabs: await tab.tabs(), early: true};
  for (const action of actions) await act(tab, run, action);
  assert.equal(await taken(tab), false, 'the window took over before the figures came');
  arrive();
  await tab.started();
  run.early = false;
  await answerReports(tab, run, {});
  const end = {...(await endOf(tab)), reports: run.reports};
  await tab.close();
  return end;
}

describe('what is done before the figures arrive ends as the same done live', () => {
  for (const scenario of behaviours.scenarios) {
    test(scenario.name, async () => {
      const actions = actionsOf(scenario.steps);
      const today = todayOf(scenario);
      assert.deepEqual(await early(actions, today), await live(actions, today));
    });
  }
});

// A small generator of its own, so that a seed draws the same sequences in
// every engine and on every machine.
function randomFrom(seed) {
  let state = seed >>> 0;
  const next = () => { // mulberry32
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  return {below, pick: (list) => list[below(list.length)]};
}

const fields = ['etOre', 'etMinuti', 'etSecondi', 'etKm', 'etPeso'];
const calendarKeys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown'];
// What a user does, as the table's steps, and how often, by weight.
const drawn = [
  [10, ({pick}) => ({keys: pick([...'0123456789'])})],
  [3, ({pick}) => ({keys: pick(['.', ','])})],
  [1, ({pick}) => ({keys: pick(['a', 'x', 'E'])})],
  [3, () => ({press: 'Backspace'})],
  [1, () => ({press: 'Control+A'})],
  [3, ({pick}) => ({press: pick(['Tab', 'Shift+Tab'])})],
  [4, ({pick}) => ({click: pick(fields)})],
  [1, () => ({click: 'BotAzzera'})],
  [1, () => ({press: 'Enter'})],
  [2, ({pick}) => ({press: pick(calendarKeys)})],
  [1, ({below}) => ({click: 'Calendar1', cell: [1 + below(6), below(7)]})],
];
function drawSequence(random) {
  const total = drawn.reduce((sum, [weight]) => sum + weight, 0);
  return Array.from({length: 2 + random.below(13)}, () => {
    let at = random.below(total);
    const [, draw] = drawn.find(([weight]) => (at -= weight) < 0);
    return draw(random);
  });
}

const samples = {chromium: 300, firefox: 40, webkit: 20};
const count = Number(process.env.ZENTREL_DRAWN_SEQUENCES ?? samples[chosen]);
const seed = Number(process.env.ZENTREL_DRAW_SEED ?? 20270103);
const drawnOn = new Date(2027, 1, 14); // a month that starts on a Monday

test(`${count} sequences drawn at random end alike, early and live (seed ${seed})`,
  {timeout: Math.max(180000, count * 4000)}, async () => {
    const random = randomFrom(seed);
    for (let number = 1; number <= count; ++number) {
      const actions = drawSequence(random);
      const named = `sequence ${number} of seed ${seed}: ${JSON.stringify(actions)}`;
      assert.deepEqual(await early(actions, drawnOn), await live(actions, drawnOn), named);
    }
  });
