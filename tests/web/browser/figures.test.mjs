// The native build against the figures' WebAssembly as the engine under
// test runs it: a drawn sample, worked out inside the page, by the page's
// own figures.js and figures.wasm.
import assert from 'node:assert/strict';
import {drawnCases} from '../drawn_cases.mjs';
import {session, test} from './session.mjs';

const count = Number(process.env.ZENTREL_PAGE_DIFFERENTIAL_COUNT ?? 20_000);
const kBatch = 2000;
const app = session();

test(`${count} drawn cases give the native outputs inside the page`, async () => {
  const tab = await app.open();
  const inPage = (batch) => tab.evaluate(async (batch) => {
    const {loadFigures} = await import('./figures.js');
    const {differences} = await import('./figure_cases.mjs');
    window.figuresUnderTest ??= await loadFigures(new URL('figures.wasm', location.href));
    return batch.flatMap((drawn) => differences(window.figuresUnderTest, drawn));
  }, batch);
  const found = [];
  let batch = [], cases = 0;
  for await (const drawn of drawnCases(count, 2027)) { // other cases than the Node run's
    batch.push(drawn);
    if (batch.length === kBatch) {
      found.push(...await inPage(batch));
      batch = [];
    }
    ++cases;
  }
  if (batch.length) found.push(...await inPage(batch));
  assert.equal(cases, count, 'draw_figures stopped early');
  assert.deepEqual(found.slice(0, 5), [], `${found.length} cases differ`);
  await tab.close();
});
