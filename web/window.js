// The Zentrel window as a page. The fields keep the desktop's semantics: a
// handler sets a text, and a set that changes it raises that field's change
// at once, nested; a user's edit raises it once; a handler computes only
// while its field has the focus. Every handler runs in a guard that reports
// its fault and lets whatever raised the event go on.
import {loadFigures, KMH, MTSEC, GRASSI, CAL} from './figures.js';
import {showReport} from './report.js';
import {MonthGrid} from './calendar.js';

const control = (name) => document.getElementById(name);
const [etOre, etMinuti, etSecondi, etKm, etPeso] =
  ['etOre', 'etMinuti', 'etSecondi', 'etKm', 'etPeso'].map(control);
const [etKmh, etMtsec, etGrassi, etCal] = ['etKmh', 'etMtsec', 'etGrassi', 'etCal'].map(control);
const BotAzzera = control('BotAzzera');
const Calendar1 = control('Calendar1');
const tabOrder = [etOre, etMinuti, etSecondi, etKm, etPeso, BotAzzera, Calendar1];
const figures = await loadFigures(new URL('figures.wasm', import.meta.url));

function guarded(body) {
  try {
    body();
  } catch (fault) {
    showReport(fault.message);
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
}

function setText(field, text) {
  if (field.value === text) return;
  field.value = text;
  field.setSelectionRange(0, 0); // a long figure shows its leading digits
  if (field.disabled) showTooltip(field);
  change(field);
}

const hasFocus = (field) => document.activeElement === field;
const text = (field) => field.value;

function etKmChange() {
  if (!hasFocus(etKm)) return;
  setText(etKmh, figures.figure(KMH, text(etKm), text(etOre), text(etMinuti), text(etSecondi)));
}
function etKmhChange() {
  if (!hasFocus(etKm)) return;
  setText(etMtsec, figures.figure(MTSEC, text(etKmh)));
}
function etPesoChange() {
  if (!hasFocus(etPeso)) return;
  setText(etGrassi, figures.figure(GRASSI, text(etKm), text(etPeso)));
}
function etGrassiChange() {
  if (!hasFocus(etPeso)) return;
  setText(etCal, figures.figure(CAL, text(etKm), text(etPeso)));
}
// The creation event and the reset button.
function FormCreate() {
  for (const field of [etMinuti, etOre, etSecondi, etKm, etKmh, etMtsec, etPeso, etGrassi, etCal]) {
    setText(field, '0');
  }
}

// The decimal separator of the browser's locale, for both conversions.
function readNumberSettings() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  figures.setDecimalSeparator(parts.find((part) => part.type === 'decimal')?.value ?? '.');
}

// As from the keyboard: the whole text selected, so typing replaces it.
function focusFromKeyboard(target) {
  target.focus();
  if (target instanceof HTMLInputElement) target.select();
}

// Tab and Shift+Tab go round the window's controls, as on the desktop; on
// the button, the arrow keys move the focus too.
function moveFocus(event) {
  const at = tabOrder.indexOf(event.currentTarget);
  let step = 0;
  if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
    step = event.shiftKey ? -1 : 1;
  } else if (event.currentTarget === BotAzzera && !event.shiftKey) {
    step = {ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1}[event.key] ?? 0;
  }
  if (step === 0) return;
  event.preventDefault();
  focusFromKeyboard(tabOrder[(at + step + tabOrder.length) % tabOrder.length]);
}

changeHandlers.set(etKm, etKmChange);
changeHandlers.set(etKmh, etKmhChange);
changeHandlers.set(etPeso, etPesoChange);
changeHandlers.set(etGrassi, etGrassiChange);
for (const field of [etOre, etMinuti, etSecondi, etKm, etPeso]) {
  field.addEventListener('input', () => change(field));
}
for (const target of tabOrder) target.addEventListener('keydown', moveFocus);
// A click on a caption or a result leaves the focus where it is.
control('fmConverti').addEventListener('mousedown', (event) => {
  if (!event.target.closest('input:enabled, button, table, a')) event.preventDefault();
});
// The button holds the focus whenever it is pressed, as on the desktop:
// some browsers leave it where it was on a click.
BotAzzera.addEventListener('pointerdown', () => BotAzzera.focus());
BotAzzera.addEventListener('click', () => {
  BotAzzera.focus();
  guarded(FormCreate);
});
const calendar = new MonthGrid(Calendar1);
addEventListener('languagechange', () => {
  guarded(readNumberSettings);
  calendar.readDayNames();
});

// The window fits the screen's width on a phone: it scales, keeping its
// proportions, and never reflows.
const form = control('fmConverti');
function fitToScreen() {
  const scale = Math.min(innerWidth / form.offsetWidth, innerHeight / form.offsetHeight);
  document.documentElement.style.setProperty('--scale', innerWidth < 2 * form.offsetWidth ? scale : 1);
}
addEventListener('resize', fitToScreen);
fitToScreen();

readNumberSettings();
guarded(FormCreate);
for (const result of [etKmh, etMtsec, etGrassi, etCal]) showTooltip(result);
focusFromKeyboard(etOre);
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
document.documentElement.dataset.ready = '';
