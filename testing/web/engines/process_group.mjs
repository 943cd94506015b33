// A driver or a display the tests spawn themselves, leading a process group
// that all it starts joins (MiniBrowser and its web and network processes),
// so that it ends as a whole.
import {spawn} from 'node:child_process';

const pause = (ms) => new Promise((wait) => setTimeout(wait, ms));

// Spawns COMMAND with ARGS leading a group of its own (spawn's OPTIONS
// beside), never waited for: what the tests leave running is ended by
// their close.
export function spawnGroup(command, args, options = {}) {
  const child = spawn(command, args, {...options, detached: true});
  child.unref();
  return child;
}

const ended = (child) => child.exitCode !== null || child.signalCode !== null;

// Ends CHILD's group: asked to stop, then, after a grace, killed. A group's
// number is its leader's, which the system gives to no other process while
// a process of the group is alive; and in the run's own PID namespace,
// numbers come round again only once all the others have been given.
export async function endGroup(child) {
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch (failure) {
      if (failure.code !== 'ESRCH') throw failure; // ESRCH: none left to signal
    }
  };
  const gone = ended(child) ? Promise.resolve() : new Promise((done) => child.once('exit', done));
  signal('SIGTERM');
  await Promise.race([gone, pause(2000)]);
  signal('SIGKILL'); // the rest of its group, however its leader ended
  await gone;
}
