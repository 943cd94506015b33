// Every driver, browser and display the tests start is spawned leading a
// process group of its own, which holds all it starts in turn (a browser's
// content processes, MiniBrowser's web and network processes): a tab ends
// as a whole group, and a run checks that none of its groups has a process
// left.
import {appendFileSync, readFileSync, readdirSync} from 'node:fs';
import {runFolder} from './run_folder.mjs';

const groupsFile = `${runFolder}/groups.jsonl`;

// The groups this process started.
const ours = new Set();

// Notes the group PGID (WHAT started it) as this run's.
export function track(pgid, what) {
  ours.add(pgid);
  appendFileSync(groupsFile, `${JSON.stringify({pgid, what})}\n`);
}

// The processes alive in group PGID: [{pid, name, state}], from /proc.
export const members = (pgid) => processes().filter((found) => found.group === pgid);

// Every process alive: [{pid, name, state, parent, group}].
function processes() {
  const found = [];
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let stat;
    try {
      stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    } catch {
      continue; // gone meanwhile
    }
    // pid (name) state ppid pgrp ...: the name may hold spaces and brackets.
    const close = stat.lastIndexOf(')');
    const [state, parent, group] = stat.slice(close + 2).split(' ');
    if (state === 'Z') continue; // ended, not yet reaped
    found.push({pid: Number(pid), name: stat.slice(stat.indexOf('(') + 1, close), state,
      parent: Number(parent), group: Number(group)});
  }
  return found;
}

const pause = (ms) => new Promise((wait) => setTimeout(wait, ms));

// Ends group PGID: asked to stop, then, after a grace, killed. Resolves once
// no process of it is left.
export async function end(pgid) {
  const signal = (name) => {
    try {
      process.kill(-pgid, name);
    } catch (failure) {
      if (failure.code !== 'ESRCH') throw failure; // ESRCH: none left to signal
    }
  };
  signal('SIGTERM');
  for (let waited = 0; members(pgid).length > 0; waited += 50) {
    if (waited === 2000) signal('SIGKILL');
    if (waited > 10000) throw new Error(`process group ${pgid} outlives SIGKILL: ${describe(members(pgid))}`);
    await pause(50);
  }
}

// Ends every group this process started that has a process left.
export const endOurs = () => Promise.all([...ours].map(end));

const describe = (processes) => processes.map(({pid, name}) => `${name} (${pid})`).join(', ');

// What is left of the groups this process started, or with 'run', of every
// group of the run, once all its test files have ended (test files run side
// by side, each with groups of its own): a line for each group that has a
// process alive, as 'WHAT: NAME (PID), ...'.
export function leftOver(of = 'process') {
  let noted = '';
  try {
    noted = readFileSync(groupsFile, 'utf8');
  } catch {} // no group started
  return noted.split('\n').filter(Boolean).map((line) => JSON.parse(line))
    .filter(({pgid}) => of === 'run' || ours.has(pgid))
    .map(({pgid, what}) => ({what, alive: members(pgid)}))
    .filter(({alive}) => alive.length > 0)
    .map(({what, alive}) => `${what}: ${describe(alive)}`);
}
