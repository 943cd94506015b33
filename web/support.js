// The page's first script, kept to what every browser runs: it checks that
// this browser has what the page needs before any of the page's modules is
// loaded, and says so plainly in the page when it has not. It registers the
// service worker before the window starts, so that a visit whose window
// fails can still leave a working copy for the next.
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
    document.documentElement.setAttribute('data-ready', '');
    return;
  }
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  var script = document.createElement('script');
  script.type = 'module';
  script.src = 'window.js';
  document.head.appendChild(script);
})();
