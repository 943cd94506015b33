// The page's WebAssembly against the native build, bit for bit: draw_figures
// draws field texts and works each figure out natively; every line must come
// out of figures.wasm the same, faults and pace included.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {readFile} from 'node:fs/promises';
import {createInterface} from 'node:readline';
import {pageFolder} from '../../testing/web/browser.mjs';
import {loadFigures} from '../../web/figures.js';

const drawer = process.env.ZENTREL_DRAW_FIGURES ?? 'build/web-native/tests/web/draw_figures';
const count = Number(process.env.ZENTREL_DIFFERENTIAL_COUNT ?? 1_000_000);

test(`${count} drawn cases give the native outputs`, async () => {
  const figures = await loadFigures(await readFile(`${pageFolder}/figures.wasm`));
  const drawn = spawn(drawer, [String(count)], {stdio: ['ignore', 'pipe', 'inherit']});
  const differences = [];
  let cases = 0;
  for await (const line of createInterface({input: drawn.stdout})) {
    const {separator, figure, texts, output, pace} = JSON.parse(line);
    figures.setDecimalSeparator(separator);
    let ours;
    try {
      ours = `=${figures.figure(figure, ...texts)}`;
    } catch (fault) {
      ours = `!${fault.className}\t${fault.message}`;
    }
    if (ours !== output) differences.push({separator, figure, texts, native: output, wasm: ours});
    if (pace !== undefined && figures.pace(ours.slice(1)) !== pace) {
      differences.push({separator, kmh: ours.slice(1), native: pace, wasm: figures.pace(ours.slice(1))});
    }
    ++cases;
  }
  assert.equal(cases, count, 'draw_figures stopped early');
  assert.deepEqual(differences.slice(0, 5), [], `${differences.length} cases differ`);
});
