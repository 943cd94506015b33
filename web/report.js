// The error report: a modal box captioned "Zentrel" with the stop icon, the
// fault's message as the figures' module words it (with its full stop,
// shortened when long), and one OK button, which Enter or Space presses.
// While it is up the window takes no input; dismissed, the window has its
// focus back where it was. The box stands first in the page's body: the
// window goes from the page's accessible tree as the box opens, and a
// screen reader that looks in the page for where it is (Orca 43, on a busy
// machine) then finds the box before anything gone, and tells it.
const dialog = document.getElementById('report');
const text = document.getElementById('reportText');
const ok = document.getElementById('reportOk');
const waiting = [];
let focusBefore = null;

function showNext() {
  if (dialog.open || waiting.length === 0) return;
  focusBefore = document.activeElement;
  text.textContent = waiting.shift();
  dialog.showModal();
  ok.focus();
}

// Shows one report's text; reports raised meanwhile follow in turn.
export function showReport(text) {
  waiting.push(text);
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
