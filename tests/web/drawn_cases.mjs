// Field texts drawn by the native build (draw_figures), each with the outputs
// it worked out: an async series of cases for figure_cases.mjs.
import {spawn} from 'node:child_process';
import {createInterface} from 'node:readline';

const drawer = process.env.ZENTREL_DRAW_FIGURES ?? 'build/web-native/tests/web/draw_figures';

export async function* drawnCases(count, seed) {
  const drawn = spawn(drawer, [String(count), ...(seed === undefined ? [] : [String(seed)])],
    {stdio: ['ignore', 'pipe', 'inherit']});
  for await (const line of createInterface({input: drawn.stdout})) yield JSON.parse(line);
}
