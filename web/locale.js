// The browser's locale settings, worked out in a worker of their own: the
// first use of the browser's date formatting takes tens of milliseconds,
// which would hold up the page's first moments. Asked with a request's
// number and a locale, it answers with that number, the decimal separator
// and the seven short and long day names, Sunday first ('' where the locale
// gives none).
onmessage = ({data: {request, language: asked}}) => {
  // A name that is no language tag (WebKitGTK says 'C' in the C locale)
  // gets the browser's own formats.
  let locale;
  try {
    locale = Intl.getCanonicalLocales(asked)[0];
  } catch {}
  const parts = new Intl.NumberFormat(locale).formatToParts(1.5);
  const short = new Intl.DateTimeFormat(locale, {weekday: 'short', timeZone: 'UTC'});
  const long = new Intl.DateTimeFormat(locale, {weekday: 'long', timeZone: 'UTC'});
  const week = Array.from({length: 7}, (_, day) => new Date(Date.UTC(2023, 0, 1 + day))); // a Sunday first
  postMessage({
    request,
    decimalSeparator: parts.find((part) => part.type === 'decimal')?.value ?? '.',
    dayNames: week.map((day) => [short.format(day), long.format(day)]),
  });
};
