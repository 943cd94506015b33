// Every driver, browser and display the tests start is spawned leading a
// process group of its own, which holds all it starts in turn (a browser's
// content processes, MiniBrowser's web and network processes): a tab ends
// as a whole group, and a run checks that none of its groups has a process
// left.
import {appendFileSync, readFileSync, readdirSync} from 'node:fs';
import {runFolder} from './run_folder.mjs';

const groupsFile = `${runFolder}/groups.jsonl`;

// The groups this process started: the start of each one's leader.
const ours = new Map();

// A group's number is its leader's process id, which the system gives again
// once the group has gone: on a busy machine, soon. A group is told from a
// later one of the same number by when its leader started, and once seen
// empty it is gone for good.
const startOf = (pid) => processes().find((found) => found.pid === pid)?.started;

// Notes the group PGID (WHAT started it) as this run's.
export function track(pgid, what) {
  const started = startOf(pgid);
  ours.set(pgid, started);
  appendFileSync(groupsFile, `${JSON.stringify({pgid, what, started})}\n`);
}

// The processes alive in group PGID: [{pid, name, state}], from /proc.
export const members = (pgid) => processes().filter((found) => found.group === pgid);

// Those of the group PGID whose leader started at STARTED: none where the
// number is another group's now.
function membersOf({pgid, started}) {
  const alive = members(pgid);
  const leader = alive.find((found) => found.pid === pgid);
  return leader && leader.started !== started ? [] : alive;
}

// Every process alive: [{pid, name, state, parent, group, started}].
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
    const fields = stat.slice(close + 2).split(' ');
    const [state, parent, group] = fields;
    if (state === 'Z') continue; // ended, not yet reaped
    found.push({pid: Number(pid), name: stat.slice(stat.indexOf('(') + 1, close), state,
      parent: Number(parent), group: Number(group), started: fields[19]}); // since boot, in ticks
  }
  return found;
}

const pause = (ms) => new Promise((wait) => setTimeout(wait, ms));

// Ends group PGID, one this process started: asked to stop, then, after a
// grace, killed. Resolves once no process of it is left. A number that is
// another group's by now is left alone.
export async function end(pgid) {
  const group = {pgid, started: ours.get(pgid)};
  const signal = (name) => {
    if (membersOf(group).length === 0) return;
    try {
      process.kill(-pgid, name);
    } catch (failure) {
      if (failure.code !== 'ESRCH') throw failure; // ESRCH: none left to signal
    }
  };
  signal('SIGTERM');
  for (let waited = 0; membersOf(group).length > 0; waited += 50) {
    if (waited === 2000) signal('SIGKILL');
    if (waited > 10000) throw new Error(`process group ${pgid} outlives SIGKILL: ${describe(membersOf(group))}`);
    await pause(50);
  }
  appendFileSync(groupsFile, `${JSON.stringify({pgid, gone: true})}\n`);
}

// Ends every group this process started that has a process left.
export const endOurs = () => Promise.all([...ours.keys()].map(end));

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
  const groups = new Map(); // each number's latest group, unless seen gone since
  for (const record of noted.split('\n').filter(Boolean).map((line) => JSON.parse(line))) {
    if (record.gone) groups.delete(record.pgid);
    else groups.set(record.pgid, record);
  }
  return [...groups.values()].filter(({pgid}) => of === 'run' || ours.has(pgid))
    .map((group) => ({what: group.what, alive: membersOf(group)}))
    .filter(({alive}) => alive.length > 0)
    .map(({what, alive}) => `${what}: ${describe(alive)}`);
}
