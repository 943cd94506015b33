// The error report: a modal box captioned "Zentrel" with the stop icon, the
// fault's message with its full stop, and one OK button, which Enter or Space
// presses. While it is up the window takes no input; dismissed, the window
// has its focus back where it was.
const dialog = document.getElementById('report');
const text = document.getElementById('reportText');
const ok = document.getElementById('reportOk');
const kShownHalf = 200; // characters kept at each end of a long message
const waiting = [];
let focusBefore = null;

// A full stop after the message, unless it is empty or already ends in a
// character at or below '.' (a quote, a space, a parenthesis...).
export function withFullStop(message) {
  return message !== '' && message.charCodeAt(message.length - 1) > 46 ? message + '.' : message;
}

// Shortened in the middle past a few hundred characters, so that even a
// pasted megabyte lays out at once; never splitting a character.
export function reportText(message) {
  const whole = withFullStop(message);
  if (whole.length <= 2 * kShownHalf + 1) return whole;
  const isHigh = (i) => (whole.charCodeAt(i) & 0xfc00) === 0xd800;
  const isLow = (i) => (whole.charCodeAt(i) & 0xfc00) === 0xdc00;
  let head = kShownHalf, tail = whole.length - kShownHalf;
  if (isHigh(head - 1)) --head;
  if (isLow(tail)) ++tail;
  return `${whole.slice(0, head)} … ${whole.slice(tail)}`;
}

function showNext() {
  if (dialog.open || waiting.length === 0) return;
  focusBefore = document.activeElement;
  text.textContent = waiting.shift();
  dialog.showModal();
  ok.focus();
}

// Shows one fault's message; reports raised meanwhile follow in turn.
export function showReport(message) {
  waiting.push(reportText(message));
  showNext();
}

// The focus goes back before the next key can arrive, not when the
// browser's close event comes round.
function dismiss() {
  dialog.close();
  focusBefore?.focus();
  showNext();
}
ok.addEventListener('click', dismiss);
// OK keeps the focus while the box is up, as a message box's button does: a
// press on OK, the caption, the text or the page beside the box moves it
// nowhere. Were the focus to leave, Enter would press nothing, and Chromium
// would give the field its focus back after the box but not its typing.
dialog.addEventListener('mousedown', (event) => event.preventDefault());
dialog.addEventListener('cancel', (event) => { // Escape
  event.preventDefault();
  dismiss();
});
