// The page's first script, kept to what every browser runs: it checks that
// this browser has what the page needs before the window's module runs (it
// runs next, in document order), and where it has not, says so plainly in
// the page and marks the page so that the window does not start. Where the
// page can run, it registers the service worker even if the window then
// fails, so that such a visit can still leave a working copy for the next.
(function () {
  // A module with one try ... catch_all: compiles only where WebAssembly has
  // exception handling, which the figures' faults travel by.
  var exceptions = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
    10, 8, 1, 6, 0, 6, 64, 25, 11, 11]);
  var supported = typeof WebAssembly === 'object' && WebAssembly.validate(exceptions) &&
    'noModule' in HTMLScriptElement.prototype && typeof HTMLDialogElement === 'function' &&
    typeof TextEncoder === 'function' && 'inert' in HTMLElement.prototype;
  if (!supported) {
    var notice = document.getElementById('notice');
    notice.textContent = 'Questo browser non può eseguire Zentrel. Servono Chrome o Edge 102, ' +
      'Firefox 112, Safari 16 o una loro versione successiva.';
    notice.hidden = false;
    document.getElementById('fmConverti').hidden = true;
    document.documentElement.setAttribute('data-unsupported', '');
    document.documentElement.setAttribute('data-ready', '');
    return;
  }
  // Once the page has loaded, so that its copying does not slow the first
  // visit down.
  if ('serviceWorker' in navigator) {
    addEventListener('load', function () { navigator.serviceWorker.register('sw.js'); });
  }
})();
