// The engine under test, as ZENTREL_ENGINE names it: Chromium unless it
// names another.
export const engines = ['chromium', 'firefox', 'webkit'];
export const chosen = process.env.ZENTREL_ENGINE ?? 'chromium';
if (!engines.includes(chosen)) throw new Error(`ZENTREL_ENGINE is ${chosen}, not one of ${engines.join(', ')}`);
