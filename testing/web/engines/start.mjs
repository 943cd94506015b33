// A session's start, in every engine (a driver and its browser, or a
// browser): up within a deadline, or ended as a whole with the evidence of
// why kept, and started once more, saying so; a second failure fails the
// test. A start is the only thing ever tried again: a test's own actions
// and checks never are.
import {appendFileSync, existsSync, mkdirSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync}
  from 'node:fs';
import {execFileSync} from 'node:child_process';
import {basename, dirname, join} from 'node:path';
import {end, members, track} from './groups.mjs';
import {runFolder} from './run_folder.mjs';

const startsFile = `${runFolder}/starts.jsonl`;

// Unloaded, a session starts in about a second in each engine, and in at
// most a few beside a package build; a start still going after ten times
// the longest this run has seen, and never before kFloorMs, never will end.
const kFloorMs = 30000;
const kMargin = 10;

// Each session this run started: [{what, ms, attempt}], ms its start's.
export function startTimes() {
  if (!existsSync(startsFile)) return [];
  return readFileSync(startsFile, 'utf8').split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

function deadline() {
  return Math.max(kFloorMs, kMargin * Math.max(0, ...startTimes().map(({ms}) => ms)));
}

// The files that a log named PATH is written to: PATH, or, as Gecko writes
// it, one a process, named after it.
const logFiles = (path) => readdirSync(dirname(path))
  .filter((name) => name.startsWith(basename(path))).map((name) => join(dirname(path), name));

// Removes a log of a session that started: kept only where a start failed.
export const removeLog = (path) => logFiles(path).forEach((file) => rmSync(file, {force: true}));

// What this machine was doing when a start failed.
function machine() {
  const meminfo = readFileSync('/proc/meminfo', 'utf8');
  const field = (name) => meminfo.match(new RegExp(`^${name}:\\s+(\\d+)`, 'm'))?.[1] / 1024;
  return `load ${readFileSync('/proc/loadavg', 'utf8').trim()}; ` +
    `memory free ${field('MemFree').toFixed(0)} MiB, available ${field('MemAvailable').toFixed(0)} MiB`;
}

const firstLine = (failure) => String(failure.message).split('\n')[0];

// Keeps what tells why attempt TRACE failed in a folder of its own, and
// says it in the output too, where a CI log shows it. Returns the folder.
function keepEvidence(trace, failure, groups) {
  const folder = `${runFolder}/failed-start-${Date.now()}`;
  mkdirSync(folder, {recursive: true});
  const alive = groups.map((group) => `group ${group}: ${members(group).map(({pid, name, state}) =>
    `${name} (${pid}, ${state})`).join(', ') || 'none alive'}`);
  const steps = trace.steps.map(({name, ms}) => `${name} after ${ms} ms`);
  const summary = [`${trace.what}, attempt ${trace.attempt}: ${firstLine(failure)}`,
    `steps: ${steps.join('; ') || 'none done'}`, ...alive, machine()];
  writeFileSync(`${folder}/summary.txt`, `${[...summary, '', failure.stack ?? failure.message].join('\n')}\n`);
  writeFileSync(`${folder}/processes.txt`,
    execFileSync('ps', ['-eo', 'pid,ppid,pgid,stat,etime,time,rss,args', '--sort=pgid']));
  const logs = trace.logs.flatMap(logFiles);
  for (const log of logs) renameSync(log, `${folder}/${basename(log)}`);
  const tail = logs.flatMap((log) => [`--- the last of ${basename(log)}:`,
    ...readFileSync(`${folder}/${basename(log)}`, 'utf8').trimEnd().split('\n').slice(-25)]);
  console.log([...summary, ...tail, `(all of it in ${folder})`].map((line) => `# ${line}`).join('\n'));
  return folder;
}

// Starts a session of WHAT (e.g. 'WebKitGTK, en-US'): ATTEMPT({step, log,
// group}) starts it and resolves to it, naming each step it has done with
// step(NAME), each file that its driver or browser writes its output to
// with log(PATH), and, as soon as it has spawned it, each process group it
// made with group(PGID): a driver, a browser or a display, each spawned
// leading a group of its own. Resolves to {session, groups}.
export async function startSession(what, attempt) {
  for (let number = 1; ; ++number) {
    const began = Date.now();
    const trace = {what, attempt: number, steps: [], logs: []};
    const step = (name) => trace.steps.push({name, ms: Date.now() - began});
    const log = (path) => trace.logs.push(path);
    const groups = [];
    const group = (pgid) => {
      groups.push(pgid);
      track(pgid, what);
    };
    const limit = deadline();
    let timer;
    try {
      const session = await Promise.race([attempt({step, log, group}), new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`not started within ${limit} ms`)), limit);
      })]);
      const ms = Date.now() - began;
      appendFileSync(startsFile, `${JSON.stringify({what, ms, attempt: number})}\n`);
      return {session, groups};
    } catch (failure) {
      const evidence = keepEvidence(trace, failure, groups);
      await Promise.all(groups.map(end));
      if (number === 2) {
        throw new Error(`${what} did not start, twice: ${firstLine(failure)} (evidence in ${evidence})`);
      }
      console.log(`# ${what} did not start: ${firstLine(failure)}; starting it once more, afresh`);
    } finally {
      clearTimeout(timer);
    }
  }
}
