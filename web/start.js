// The page's first script, written into the page itself (build_page.py), so
// that the first screen waits for nothing but the document. It checks that
// this browser has what the page needs, and where it has not, says so in
// place of the window. Where it has, it finishes the first screen as the
// window starts (this month's days in the calendar, today selected, the
// hours focused with their text selected), keeps what the user does until
// the figures are ready, for the window to do then, and once the screen is
// painted, loads the window's module; once the page has loaded, it
// registers the service worker, even if the window then fails, so that such
// a visit still leaves a working copy for the next. Kept to what every
// browser runs.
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

  // This month, today selected: the calendar's cells are in the page
  // already, named Calendar1-ROW-COLUMN.
  var today = new Date();
  var year = today.getFullYear(), month = today.getMonth();
  var blanks = new Date(year, month, 1).getDay(), days = new Date(year, month + 1, 0).getDate();
  var calendar = document.getElementById('Calendar1');
  calendar.setAttribute('data-today', year + '-' + (month + 1) + '-' + today.getDate());
  function cellOf(day) {
    var at = blanks + day - 1;
    return document.getElementById('Calendar1-' + (1 + Math.floor(at / 7)) + '-' + (at % 7));
  }
  for (var day = 1; day <= days; ++day) cellOf(day).textContent = day;
  cellOf(today.getDate()).setAttribute('aria-selected', 'true');
  calendar.setAttribute('aria-activedescendant', cellOf(today.getDate()).id);

  // Until the window takes over, what it would act on, in order: each edit,
  // each click on the button, each press and key in the calendar. A double
  // click on the link opens it once.
  var form = document.getElementById('fmConverti');
  var kinds = ['input', 'click', 'pointerdown', 'keydown'];
  var early = [];
  function keep(event) {
    var on = event.target.closest('#BotAzzera, #Calendar1');
    var acted = event.type === 'input' ||
      (on && (on.id === 'BotAzzera' ? event.type === 'click' : event.type !== 'click'));
    if (acted) early.push(event);
    if (event.target.id === 'Label7' && event.detail > 1) event.preventDefault();
  }
  kinds.forEach(function (kind) { form.addEventListener(kind, keep); });
  // The window takes them, and from then on acts itself.
  window.zentrelEarly = function () {
    kinds.forEach(function (kind) { form.removeEventListener(kind, keep); });
    return early;
  };
  // The focus as the first frame is drawn: given during the parsing, it
  // would lay the page out once more before that.
  requestAnimationFrame(function () {
    var hours = document.getElementById('etOre');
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
