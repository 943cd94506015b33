// Prints the engine under test (ZENTREL_ENGINE) and its version, as the
// browser it starts reports it.
import {engine} from './browser.mjs';

const browser = await engine.start();
console.log(`${engine.name} ${browser.version}`);
await browser.close();
