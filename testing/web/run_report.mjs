// After an engine's run of the page's tests: how long its sessions took to
// start, and that none of the drivers, browsers and web processes it started
// is left. Exits non-zero, naming them, if one is.
import {engine} from './browser.mjs';
import {leftOver} from './engines/groups.mjs';
import {startTimes} from './engines/start.mjs';

const starts = startTimes();
const times = starts.map(({ms}) => ms).sort((a, b) => a - b);
const again = starts.filter(({attempt}) => attempt > 1).length;
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
if (times.length) {
  const median = times[Math.floor(times.length / 2)];
  console.log(`${engine.name}: ${times.length} session starts, median ${seconds(median)}, ` +
    `longest ${seconds(times.at(-1))}${again ? `; ${again} on a second attempt` : ''}`);
}
const left = leftOver('run');
if (left.length) {
  console.log(`${engine.name}: the run left running: ${left.join('; ')}`);
  process.exitCode = 1;
}
