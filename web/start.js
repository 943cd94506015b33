// The page's first script, written into the page itself (build_page.py), so
// that the first screen waits for nothing but the document. It checks that
// this browser has what the page needs, and where it has not, says so in
// place of the window. Where it has, it finishes the first screen as the
// window starts (this month's days in the calendar, today selected, the
// hours focused with their text selected), does what of the window needs no
// figures, keeps what the user does until the figures are ready, for the
// window to do then, and once the screen is painted, loads the window's
// module; once the page has loaded, it registers the service worker, even
// if the window then fails, so that such a visit still leaves a working
// copy for the next. Kept to what every browser runs.
(function () {
  var page = document.documentElement;
  function unsupported() {
    var notice = document.getElementById('notice');
    notice.textContent = 'Questo browser non può eseguire Zentrel. Servono Chrome o Edge 102, ' +
      'Firefox 112, Safari 16 o una loro versione successiva.';
    notice.hidden = false;
    var form = document.getElementById('fmConverti');
    form.hidden = true;
    if (form.contains(document.activeElement)) document.activeElement.blur();
    page.setAttribute('data-ready', '');
  }
  if (!(typeof WebAssembly === 'object' && 'noModule' in HTMLScriptElement.prototype &&
    typeof HTMLDialogElement === 'function' && typeof TextEncoder === 'function' &&
    'inert' in HTMLElement.prototype)) {
    return unsupported();
  }
  // A module with one try ... catch_all: it compiles only where WebAssembly
  // has exception handling, which the figures' faults travel by. Every
  // browser with the rest has it too; so this costlier check waits until
  // the first screen is painted.
  var exceptions = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
    10, 8, 1, 6, 0, 6, 64, 25, 11, 11]);

  // This month, today selected: the calendar's weeks are in the page
  // already, each cell named Calendar1-ROW-COLUMN. They are filled in apart
  // and put in whole. Where the first screen was drawn before this script
  // ran (a busy machine, a page that arrives in parts), Firefox, told of
  // each day as it was written into its cell, later told a screen reader
  // nothing of the report as it opened.
  var today = new Date();
  var year = today.getFullYear(), month = today.getMonth();
  var blanks = new Date(year, month, 1).getDay(), days = new Date(year, month + 1, 0).getDate();
  var calendar = document.getElementById('Calendar1');
  var weeks = calendar.tBodies[0].cloneNode(true);
  function cellOf(day) {
    var at = blanks + day - 1;
    return weeks.rows[Math.floor(at / 7)].cells[at % 7];
  }
  for (var day = 1; day <= days; ++day) cellOf(day).textContent = day;
  // A blank is no cell for a screen reader to move to.
  [].forEach.call(weeks.querySelectorAll('td:empty'), function (blank) {
    blank.setAttribute('aria-hidden', 'true');
  });
  cellOf(today.getDate()).setAttribute('aria-selected', 'true');
  calendar.replaceChild(weeks, calendar.tBodies[0]);
  calendar.setAttribute('aria-activedescendant', cellOf(today.getDate()).id);

  // What the window does that needs no figures, done here from the first
  // screen on, so that it is the same before the figures arrive as after:
  // Tab and Shift+Tab go round the window's controls, selecting a field's
  // text, as on the desktop (and on the button, the arrow keys too); the
  // button takes the focus whenever it is pressed, which some browsers
  // leave where it was; a click on a caption, a result or the link leaves
  // the focus where it is; a double click on the link opens it once; the
  // keypad's decimal key types the decimal mark.
  var form = document.getElementById('fmConverti');
  var stops = [].slice.call(form.querySelectorAll('[data-tab]'));
  var button = document.getElementById('BotAzzera');
  var arrows = {ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1};
  form.addEventListener('keydown', function (event) {
    var at = stops.indexOf(event.target), step = 0;
    if (at < 0) return;
    if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      step = event.shiftKey ? -1 : 1;
    } else if (event.target === button && !event.shiftKey) {
      step = arrows[event.key] || 0;
    }
    if (!step) return;
    event.preventDefault();
    var next = stops[(at + step + stops.length) % stops.length];
    // Selected before it is focused: a screen reader told of a selection
    // that changes once the field has the focus says so, at every field.
    if (next.select) next.setSelectionRange(0, next.value.length);
    next.focus();
  });
  form.addEventListener('mousedown', function (event) {
    if (!event.target.closest('input:enabled, button, table')) event.preventDefault();
  });
  button.addEventListener('pointerdown', function () { button.focus(); });
  button.addEventListener('click', function () { button.focus(); }, true);
  form.addEventListener('click', function (event) {
    if (event.target.id === 'Label7' && event.detail > 1) event.preventDefault();
  });
  // The keypad's decimal key types the decimal mark of the browser's
  // language, as the figures read it (one character, or else '.'), whatever
  // the keyboard layout makes of the key; a '.' from the main keyboard stays.
  // Worked out once for each language: a number format is costly to make.
  var marks = {};
  function markOf(asked) {
    if (asked in marks) return marks[asked];
    var language;
    try {
      language = Intl.getCanonicalLocales(asked)[0];
    } catch (notATag) {} // WebKitGTK's 'C': the browser's own formats
    var mark = new Intl.NumberFormat(language).formatToParts(1.5).filter(function (part) {
      return part.type === 'decimal';
    })[0];
    return (marks[asked] = mark && mark.value.length === 1 && mark.value < '\x80' ? mark.value : '.');
  }
  form.addEventListener('keydown', function (event) {
    if (event.code !== 'NumpadDecimal' || event.ctrlKey || event.altKey || event.metaKey ||
      !event.target.matches('input:enabled')) return;
    event.preventDefault();
    document.execCommand('insertText', false, markOf(navigator.language)); // as typed: one edit
  });

  // Until the window takes over, what it would act on, in order, each with
  // the fields' texts as they were then: each edit, each click on the
  // button, each press, drag and key in the calendar. A reset's zeros are
  // written at once, for the typing that follows to go on from them.
  var fields = [].slice.call(form.querySelectorAll('input'));
  var kinds = ['input', 'click', 'pointerdown', 'pointermove', 'keydown'];
  var early = [];
  function keep(event) {
    var on = event.target.closest('#BotAzzera, #Calendar1');
    var reset = on === button && event.type === 'click';
    var inCalendar = on && on !== button && event.type !== 'click' &&
      (event.type !== 'pointermove' || (event.buttons & 1));
    if (event.type !== 'input' && !reset && !inCalendar) return;
    var texts = {};
    fields.forEach(function (field) { if (!field.disabled) texts[field.id] = field.value; });
    early.push({event: event, texts: texts});
    if (reset) {
      fields.forEach(function (field) {
        if (field.value === '0') return;
        field.value = '0';
        field.setSelectionRange(0, 0);
      });
    }
  }
  kinds.forEach(function (kind) { form.addEventListener(kind, keep); });
  // The window takes them, and from then on acts itself.
  window.zentrelEarly = function () {
    kinds.forEach(function (kind) { form.removeEventListener(kind, keep); });
    return early;
  };
  // The window as designed gives way to the layout for touch wherever its
  // text does not fit its design: a wider face than the designed one, or
  // text that the reader's own settings enlarge or space out. Two controls
  // that overlap by more than the pixel by which the design lays a caption
  // over the top of its field, or one out of the window, say so: looked at
  // as the page starts and whenever a control's size changes.
  var designed = document.getElementById('designed'), forTouch = document.getElementById('touch');
  var controls = [].slice.call(form.children).filter(function (control) { return control.id !== 'readout'; });
  function crowded() {
    if (!matchMedia(designed.media).matches) return false;
    var frame = form.getBoundingClientRect();
    var boxes = controls.map(function (control) { return control.getBoundingClientRect(); });
    return boxes.some(function (a, i) {
      if (a.width && (a.left < frame.left - 1 || a.right > frame.right + 1 || a.bottom > frame.bottom + 1)) {
        return true;
      }
      return boxes.slice(i + 1).some(function (b) {
        return Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1.5 &&
          Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1.5;
      });
    });
  }
  function reflowIfCrowded() {
    if (!crowded()) return false;
    designed.media = 'not all';
    forTouch.media = 'all';
    return true;
  }
  if (!reflowIfCrowded()) {
    var sizes = new ResizeObserver(function () { if (reflowIfCrowded()) sizes.disconnect(); });
    controls.forEach(function (control) { sizes.observe(control); });
  }

  // The banner's instruction is heard once, with the window: a screen
  // reader reads it with the first focus, which the hours have, described
  // by it in the markup until the focus leaves them.
  var hours = document.getElementById('etOre');
  hours.addEventListener('blur', function () { hours.removeAttribute('aria-describedby'); },
    {once: true});
  // The focus as the first frame is drawn: given during the parsing, it
  // would lay the page out once more before that.
  requestAnimationFrame(function () {
    hours.focus();
    hours.select();
    // Once the screen is painted.
    setTimeout(function () {
      if (!WebAssembly.validate(exceptions)) return unsupported();
      var module = document.createElement('script');
      module.type = 'module';
      module.src = new URL('window.js', document.baseURI).href;
      document.body.appendChild(module);
    });
  });
  if ('serviceWorker' in navigator) {
    addEventListener('load', function () { navigator.serviceWorker.register('sw.js'); });
  }
})();
