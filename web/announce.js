// What the window tells screen readers of its results as they change,
// through a polite live region of its own, since the results sit out of the
// tab order and nobody moves to them: once the typing pauses, one message
// with each result changed since the last, under its caption, with its whole
// figure (for km/h, with the pace), as on the desktop.
const kPauseMs = 500; // longer than a keystroke's repeat, short enough to feel prompt
const region = document.getElementById('announcement');

function announce(message) {
  // A region is told of a change, not of a text that is the same again.
  region.textContent = region.textContent === message ? `${message}\u00a0` : message;
}

export function announceResults(results) {
  const changed = new Set();
  let pause = 0;
  return function resultChanged(result) {
    changed.add(result);
    clearTimeout(pause);
    pause = setTimeout(() => {
      const parts = results.filter((r) => changed.has(r))
        .map((r) => `${r.getAttribute('aria-label')} ${r.title.replace('\n', ', ')}`);
      changed.clear();
      announce(parts.join('. '));
    }, kPauseMs);
  };
}
