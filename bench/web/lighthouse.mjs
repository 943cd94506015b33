// The page as the web measures itself: Lighthouse's four scores, the first
// and the largest contentful paint (and what the largest was) and the total
// blocking time, on its mobile and its desktop settings, for the page and
// for a page of one label served the same way. Each run in a fresh Debian
// Chromium; the pages and settings in turns, so that a slow spell of the
// machine falls on each alike; medians. The page's first screen comes with
// its document: on the mobile setting its paints must be within kBar of the
// one label's, or the run says so and fails.
// Usage: node bench/web/lighthouse.mjs [RUNS] (default 3; after
// scripts/build-web.sh, npm ci --prefix testing/web and
// npm ci --prefix bench/web)
import {mkdtemp, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {createRequire} from 'node:module';
import {join} from 'node:path';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import {launch, serve} from '../../testing/web/browser.mjs';

const runs = Number(process.argv[2] ?? 3);
const kBar = 1.1;
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const settings = {mobile: undefined, desktop: desktopConfig};
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// As small a page as Lighthouse can score in full.
async function oneLabel() {
  const folder = await mkdtemp(join(tmpdir(), 'zentrel-label-'));
  await writeFile(join(folder, 'index.html'), `<!doctype html>
<html lang="it"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Zentrel</title><meta name="description" content="Una pagina con una sola etichetta">
</head><body><p>Zentrel</p></body></html>`);
  return serve(folder);
}

async function measure(url, config) {
  const chrome = await launch();
  try {
    const port = Number(new URL(chrome.wsEndpoint()).port);
    const {lhr} = await lighthouse(url, {port, logLevel: 'error', onlyCategories: categories}, config);
    return {
      ...Object.fromEntries(categories.map((name) => [name, Math.round(lhr.categories[name].score * 100)])),
      fcp: lhr.audits['first-contentful-paint'].numericValue,
      lcp: lhr.audits['largest-contentful-paint'].numericValue,
      largest: lhr.audits['largest-contentful-paint-element'].details?.items[0]?.items[0]?.node?.snippet,
      tbt: lhr.audits['total-blocking-time'].numericValue,
      failed: categories.flatMap((name) => lhr.categories[name].auditRefs
        .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
        .map((ref) => `${name}: ${ref.id} ${lhr.audits[ref.id].score}`)),
    };
  } finally {
    await chrome.close();
  }
}

const zentrel = await serve(), label = await oneLabel();
const pages = {Zentrel: zentrel.url, 'one label': label.url};
const seen = {};
for (let run = 0; run < runs; ++run) {
  for (const [setting, config] of Object.entries(settings)) {
    for (const [page, url] of Object.entries(pages)) {
      ((seen[setting] ??= {})[page] ??= []).push(await measure(url, config));
    }
  }
}
zentrel.close();
label.close();

const {version} = createRequire(import.meta.url)('lighthouse/package.json');
console.log(`Lighthouse ${version}, Chromium ${process.env.CHROMIUM ?? '/usr/bin/chromium'}, medians of ${runs} runs`);
console.log('| setting | page | performance | accessibility | best practices | SEO | first contentful paint | largest contentful paint | total blocking time |');
console.log('|---|---|---|---|---|---|---|---|---|');
const medians = {};
for (const [setting, byPage] of Object.entries(seen)) {
  for (const [page, results] of Object.entries(byPage)) {
    const m = (key) => median(results.map((result) => result[key]));
    (medians[setting] ??= {})[page] = {fcp: m('fcp'), lcp: m('lcp')};
    console.log(`| ${setting} | ${page} | ${categories.map(m).join(' | ')} | ${(m('fcp') / 1000).toFixed(2)} s | ` +
      `${(m('lcp') / 1000).toFixed(2)} s | ${Math.round(m('tbt'))} ms |`);
  }
}
const largest = [...new Set(seen.mobile.Zentrel.map((result) => result.largest))];
console.log(`The page's largest contentful paint, on the mobile setting: ${largest.join('; ')}`);
let over = false;
for (const paint of ['fcp', 'lcp']) {
  const ratio = medians.mobile.Zentrel[paint] / medians.mobile['one label'][paint];
  over ||= ratio > kBar;
  console.log(`mobile ${paint.toUpperCase()}: ${ratio.toFixed(2)} times the one label's (the bar: ${kBar})`);
}
if (over) process.exitCode = 1;
const short = [...new Set(Object.values(seen).flatMap((byPage) => byPage.Zentrel.flatMap((result) => result.failed)))];
if (short.length) console.log(`Audits the page did not pass in full, in some run: ${short.join('; ')}`);
