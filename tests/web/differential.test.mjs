// The page's WebAssembly against the native build, bit for bit, in Node:
// every drawn case must come out of figures.wasm the same, faults and pace
// included. browser/figures.test.mjs draws a sample inside the page too, in
// each engine's own WebAssembly.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {pageFolder} from '../../testing/web/serve.mjs'; // no browser needed
import {loadFigures} from '../../web/figures.js';
import {differences} from './figure_cases.mjs';
import {drawnCases} from './drawn_cases.mjs';

const count = Number(process.env.ZENTREL_DIFFERENTIAL_COUNT ?? 1_000_000);

// A case takes some 0.1 ms; a hang fails in a millisecond a case.
test(`${count} drawn cases give the native outputs`, {timeout: count}, async () => {
  const figures = await loadFigures(await readFile(`${pageFolder}/figures.wasm`));
  const found = [];
  let cases = 0;
  for await (const drawn of drawnCases(count)) {
    found.push(...differences(figures, drawn));
    ++cases;
  }
  assert.equal(cases, count, 'draw_figures stopped early');
  assert.deepEqual(found.slice(0, 5), [], `${found.length} cases differ`);
});
