// After an engine's run of the page's tests: how long its sessions took to
// start, and that none of the drivers, browsers and web processes it started
// is left: run in the run's own process namespace (run_engine.sh), it finds
// there nothing but the run's shell and itself. Exits non-zero, naming them,
// if one is.
import {execFileSync} from 'node:child_process';
import {engine} from './browser.mjs';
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
if (process.env.ZENTREL_OWN_NAMESPACE) {
  const ps = execFileSync('ps', ['-e', '-o', 'pid=,args='], {encoding: 'utf8'});
  const left = ps.split('\n').map((line) => line.trim()).filter(Boolean)
    .map((line) => ({pid: Number(line.split(' ')[0]), what: line}))
    .filter(({pid}) => pid !== 1 && pid !== process.pid && pid !== process.ppid)
    .filter(({what}) => !/^\d+ ps -e/.test(what));
  if (left.length) {
    console.log(`${engine.name}: the run left running: ${left.map(({what}) => what).join('; ')}`);
    process.exitCode = 1;
  }
} else {
  console.log(`${engine.name}: what the run left running is not checked: no process namespace could be made here`);
}
