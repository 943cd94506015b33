// What the window tells screen readers of its results as they change,
// through a polite live region of its own, since the results sit out of the
// tab order and nobody moves to them: once the typing pauses, one message
// with each result changed since the last, under its caption, with its whole
// figure (for km/h, with the pace), as on the desktop.
const kPauseMs = 500; // longer than a keystroke's repeat, short enough to feel prompt
const region = document.getElementById('announcement');
const report = document.getElementById('report');

export function announceResults(results) {
  const changed = new Set();
  let pause = 0;
  return function resultChanged(result) {
    // Emptied while news gathers, the region is told of every message, the
    // same as the last one too; and Chromium, when the page comes back from
    // under a report, tells again the text that a region held before.
    region.textContent = '';
    changed.add(result);
    clearTimeout(pause);
    pause = setTimeout(function announceChanged() {
      // Under the report the rest of the page is inert, and a region
      // changed there is told late, if at all: the news waits until the
      // report is dismissed.
      if (report.open) {
        pause = setTimeout(announceChanged, kPauseMs);
        return;
      }
      const parts = results.filter((r) => changed.has(r))
        .map((r) => `${r.getAttribute('aria-label')} ${r.title.replace('\n', ', ')}`);
      changed.clear();
      region.textContent = parts.join('. ');
    }, kPauseMs);
  };
}
