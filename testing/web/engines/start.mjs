// A session's start, in every engine (a driver and its browser, or a
// browser): up within a deadline, or ended as a whole with the evidence of
// why kept, and started once more, saying so; a second failure fails the
// test. A start is the only thing ever tried again: a test's own actions
// and checks never are. Every session a test file started and has not
// closed is ended with the file (endStarted).
import {appendFileSync, existsSync, mkdirSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync}
  from 'node:fs';
import {execFileSync} from 'node:child_process';
import {basename, dirname, join} from 'node:path';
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
function keepEvidence(trace, failure) {
  const folder = `${runFolder}/failed-start-${Date.now()}`;
  mkdirSync(folder, {recursive: true});
  const alive = trace.processes.map(({what, process}) => `${what} (${process.pid}): ${
    process.exitCode === null && process.signalCode === null ? 'alive' :
      `ended, ${process.signalCode ?? `exit code ${process.exitCode}`}`}`);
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

// Every session started and not yet closed: how to end each.
const started = new Set();

// Starts a session of WHAT (e.g. 'WebKitGTK, en-US'): ATTEMPT({step, log,
// spawned, ending}) starts it and resolves to it, naming each step it has
// done with step(NAME), each file that its driver or browser writes its
// output to with log(PATH), each process it spawned with spawned(WHAT,
// CHILD), and, as soon as it has started something, how to end it with
// ending(END); LIMIT is the deadline, for a launch to take as its own.
// Resolves to {session, close}: close() ends all it started.
export async function startSession(what, attempt) {
  for (let number = 1; ; ++number) {
    const began = Date.now();
    const trace = {what, attempt: number, steps: [], logs: [], processes: []};
    const step = (name) => trace.steps.push({name, ms: Date.now() - began});
    const log = (path) => trace.logs.push(path);
    const spawned = (name, process) => trace.processes.push({what: name, process});
    const ends = [];
    const close = async () => {
      started.delete(close);
      // The last started, the first ended: a browser before its driver's display.
      for (const end of ends.splice(0).reverse()) await end().catch(() => {});
    };
    started.add(close);
    const ending = (end) => ends.push(end);
    const limit = deadline();
    let timer;
    const pending = attempt({step, log, spawned, ending, limit});
    try {
      const session = await Promise.race([pending, new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`not started within ${limit} ms`)), limit);
      })]);
      const ms = Date.now() - began;
      appendFileSync(startsFile, `${JSON.stringify({what, ms, attempt: number})}\n`);
      return {session, close};
    } catch (failure) {
      const evidence = keepEvidence(trace, failure);
      await close();
      // What the attempt still starts after its deadline goes as it comes.
      pending.then(close, close);
      if (number === 2) {
        throw new Error(`${what} did not start, twice: ${firstLine(failure)} (evidence in ${evidence})`);
      }
      console.log(`# ${what} did not start: ${firstLine(failure)}; starting it once more, afresh`);
    } finally {
      clearTimeout(timer);
    }
  }
}

// Ends every session this process started and did not close.
export const endStarted = () => Promise.all([...started].map((close) => close()));
