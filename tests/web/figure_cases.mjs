// One drawn case held against the figures' WebAssembly: the ways its
// outputs differ from the native ones that draw_figures gave (none when the
// figure, its fault and its pace are the same). It runs in Node and inside
// the page alike: FIGURES is what figures.js's loadFigures gives.
export function differences(figures, {separator, figure, texts, output, pace}) {
  figures.setDecimalSeparator(separator);
  let ours;
  try {
    ours = `=${figures.figure(figure, ...texts)}`;
  } catch (fault) {
    ours = `!${fault.className}\t${fault.message}`;
  }
  const found = [];
  if (ours !== output) found.push({separator, figure, texts, native: output, wasm: ours});
  if (pace !== undefined && figures.pace(ours.slice(1)) !== pace) {
    found.push({separator, kmh: ours.slice(1), native: pace, wasm: figures.pace(ours.slice(1))});
  }
  return found;
}
