// The Zentrel window as a page. The fields keep the desktop's semantics: a
// handler sets a text, and a set that changes it raises that field's change
// at once, nested; a user's edit raises it once; a handler computes only
// while its field has the focus. Every handler runs in a guard that reports
// its fault and lets whatever raised the event go on. Which handler each
// control calls, and the tab order, come with the page from the window's
// description (data-change, data-click, data-tab). The page's first script
// (start.js) has drawn the first screen, does what needs no figures (the
// focus, the link, the keypad's mark, a reset's zeros) and kept what the
// user did since; once the figures and the browser's locale are in, the
// window does it, each action on the texts and with the focus as they were
// then.
import {loadFigures, KMH, MTSEC, GRASSI, CAL} from './figures.js';
import {showReport} from './report.js';
import {MonthGrid} from './calendar.js';
import {announceResults} from './announce.js';

const control = (name) => document.getElementById(name);
const form = control('fmConverti');
const [etOre, etMinuti, etSecondi, etKm, etPeso] =
  ['etOre', 'etMinuti', 'etSecondi', 'etKm', 'etPeso'].map(control);
const [etKmh, etMtsec, etGrassi, etCal] = ['etKmh', 'etMtsec', 'etGrassi', 'etCal'].map(control);
const BotAzzera = control('BotAzzera');
const Calendar1 = control('Calendar1');

// The page says what failed, and that nothing can be computed, in place of
// a window that would take typing and never answer.
function cannotCompute(failure) {
  const notice = control('notice');
  notice.textContent = `Zentrel non può calcolare: ${failure.message}.`;
  notice.hidden = false;
  form.inert = true;
}

// The browser's locale: the decimal separator for both conversions, and the
// calendar's day names, from a worker (locale.js). Each answer names the
// request it answers, and only the latest request's is used: of two quick
// changes of language, the second wins.
const localeWorker = new Worker(new URL('locale.js', import.meta.url));
let latestRequest = 0;
function readLocale() {
  const request = ++latestRequest;
  return new Promise((done) => {
    const answered = ({data}) => {
      if (data.request !== request) return;
      localeWorker.removeEventListener('message', answered);
      done(data);
    };
    localeWorker.addEventListener('message', answered);
    localeWorker.postMessage({request, language: navigator.language});
  });
}
const isLatest = ({request}) => request === latestRequest;
function useLocale({decimalSeparator, dayNames}) {
  figures?.setDecimalSeparator(decimalSeparator);
  calendar.setDayNames(dayNames);
}

// All the window waits for; from here on it acts at once, so that nothing
// the user does falls between what start.js kept and what it takes.
const locale = readLocale();
let figures;
try {
  figures = await loadFigures(new URL('figures.wasm', import.meta.url));
} catch (failure) {
  cannotCompute(failure);
}
const settings = await locale;

function guarded(body) {
  try {
    body();
  } catch (fault) {
    if (then) then.focus = null; // the report takes it
    const message = typeof fault?.message === 'string' ? fault.message : figures?.unknownFault ?? String(fault);
    let text = message;
    try {
      text = figures.report(message);
    } catch {} // a module past working still has its fault shown, as it is
    showReport(text);
  }
}

const changeHandlers = new Map();

function change(field) {
  const handler = changeHandlers.get(field);
  if (handler) guarded(handler);
}

// A result shows its whole figure when the mouse rests on it, and the km/h
// one the pace too; screen readers read the same as its description.
function showTooltip(result) {
  let tip = result.value;
  if (result === etKmh) {
    const pace = figures.pace(tip);
    if (pace) tip += `\n${pace}`;
  }
  result.title = tip;
  result.parentElement.title = tip;
  if (readFrom === result) readout.textContent = tip;
}

const resultChanged = announceResults([etKmh, etMtsec, etGrassi, etCal]);

// A finger cannot hover: in the touch layout, a tap on a result shows what
// its tooltip holds under it, until the next tap anywhere.
const readout = control('readout');
let readFrom = null;
function showReadout(result) {
  readFrom = result;
  readout.textContent = result.title;
  const box = result.parentElement;
  readout.style.top = `${box.offsetTop + box.offsetHeight + 4}px`;
  readout.hidden = false;
}
function hideReadout() {
  readFrom = null;
  readout.hidden = true;
}
const touchLayout = () => getComputedStyle(form).display === 'grid';

// An action done again once the figures are in sees the fields' texts and
// the focus as they were when it was done: {texts: {ID: TEXT}, focus}. What
// it writes into a field the user types in stays there, as start.js has
// written it on screen already; the results it writes are on screen.
let then = null;
const thenHolds = (field) => then !== null && Object.hasOwn(then.texts, field.id);
const hasFocus = (field) => (then ? then.focus : document.activeElement) === field;
const text = (field) => (thenHolds(field) ? then.texts[field.id] : field.value);

function setText(field, text) {
  if (thenHolds(field)) {
    if (then.texts[field.id] === text) return;
    then.texts[field.id] = text;
  } else {
    if (field.value === text) return;
    field.value = text;
    field.setSelectionRange(0, 0); // a long figure shows its leading digits
    if (field.disabled) {
      showTooltip(field);
      resultChanged(field);
    }
  }
  change(field);
}

const handlers = {
  etKmChange() {
    if (!hasFocus(etKm)) return;
    setText(etKmh, figures.figure(KMH, text(etKm), text(etOre), text(etMinuti), text(etSecondi)));
  },
  etKmhChange() {
    if (!hasFocus(etKm)) return;
    setText(etMtsec, figures.figure(MTSEC, text(etKmh)));
  },
  etPesoChange() {
    if (!hasFocus(etPeso)) return;
    setText(etGrassi, figures.figure(GRASSI, text(etKm), text(etPeso)));
  },
  etGrassiChange() {
    if (!hasFocus(etPeso)) return;
    setText(etCal, figures.figure(CAL, text(etKm), text(etPeso)));
  },
  // The creation event and the reset button.
  FormCreate() {
    for (const field of [etMinuti, etOre, etSecondi, etKm, etKmh, etMtsec, etPeso, etGrassi, etCal]) {
      setText(field, '0');
    }
  },
};

for (const field of form.querySelectorAll('[data-change]')) {
  changeHandlers.set(field, handlers[field.dataset.change]);
  // A user's edit; a handler's set raises the change itself.
  if (!field.disabled) field.addEventListener('input', () => change(field));
}
// The link's click is start.js's: its own default opens the home page.
for (const target of form.querySelectorAll('[data-click]')) {
  const handler = handlers[target.dataset.click];
  if (handler) target.addEventListener('click', (event) => guarded(() => handler(event)));
}
document.addEventListener('pointerdown', (event) => guarded(() => {
  const result = event.target.closest?.('.result')?.querySelector('input');
  const again = result === readFrom;
  hideReadout();
  if (result && !again && touchLayout()) showReadout(result);
}), {capture: true});
addEventListener('resize', hideReadout);

// A result's own menu (a right click, or a long press on a touch screen)
// offers Copia, which puts its whole figure on the clipboard. The result
// stays greyed and out of the focus; the focus goes back where it was.
const copyMenu = control('copyMenu');
const copyItem = control('copyItem');
let copyFrom = null, focusBeforeMenu = null;
function closeCopyMenu() {
  if (copyMenu.hidden) return;
  copyMenu.hidden = true;
  focusBeforeMenu?.focus();
}
form.addEventListener('contextmenu', (event) => guarded(() => {
  const result = event.target.closest?.('.result')?.querySelector('input');
  if (!result) return;
  event.preventDefault();
  copyFrom = result;
  focusBeforeMenu = document.activeElement;
  copyMenu.hidden = false;
  const room = (at, size, space) => Math.max(0, Math.min(at, space - size));
  copyMenu.style.left = `${room(event.clientX, copyMenu.offsetWidth, innerWidth)}px`;
  copyMenu.style.top = `${room(event.clientY, copyMenu.offsetHeight, innerHeight)}px`;
  copyItem.focus();
}));
copyItem.addEventListener('click', () => guarded(() => {
  const figure = copyFrom.value;
  closeCopyMenu();
  navigator.clipboard.writeText(figure).catch((failure) => guarded(() => { throw failure; }));
}));
copyMenu.addEventListener('keydown', (event) => {
  if (event.key === 'Escape' || event.key === 'Tab') {
    event.preventDefault();
    closeCopyMenu();
  }
});
document.addEventListener('pointerdown', (event) => {
  if (!copyMenu.contains(event.target)) closeCopyMenu();
}, {capture: true});
addEventListener('blur', closeCopyMenu);
const calendar = new MonthGrid(Calendar1);

addEventListener('languagechange', async () => {
  const changed = await readLocale();
  if (isLatest(changed)) guarded(() => useLocale(changed));
});
if (isLatest(settings)) guarded(() => useLocale(settings));
// What the user did while the figures were on their way, done now, one
// action at a time, in order, each as it would have been done live: an edit
// raises its field's change, a click on the button resets, and the calendar
// takes its presses, drags and keys. The reports they bring come one after
// another. The fields hold the zeros the creation event would write.
const early = zentrelEarly();
if (figures) {
  for (const result of [etKmh, etMtsec, etGrassi, etCal]) showTooltip(result);
  for (const {event, texts} of early) {
    const reset = event.target.closest('#BotAzzera');
    if (event.type === 'input' || reset) {
      then = {texts, focus: reset ?? event.target};
      if (reset) guarded(handlers.FormCreate);
      else change(event.target);
      then = null;
    } else {
      guarded(() => (event.type === 'keydown' ? calendar.onKey(event) : calendar.onPointer(event)));
    }
  }
}
document.documentElement.dataset.ready = '';
