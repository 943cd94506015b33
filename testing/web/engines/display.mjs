// A virtual X display for one browser window alone: a window that shares a
// screen loses its keyboard focus, and WebKitGTK its text selection with
// it, whenever another comes up there. Xvfb picks the display's number
// itself (-displayfd), one that no other X server on the machine holds, in
// /tmp or in the abstract namespace that chroots share. How to end it,
// and its process, are told at once to a session's start (its ending and
// spawned). Resolves to the display's name.
import {endGroup, spawnGroup} from './process_group.mjs';

export function virtualDisplay({ending, spawned}) {
  const xvfb = spawnGroup('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
  ending(() => endGroup(xvfb));
  spawned('Xvfb', xvfb);
  let said = '';
  xvfb.stderr.on('data', (chunk) => { said = (said + chunk).slice(-2000); });
  return new Promise((started, failed) => {
    let number = '';
    xvfb.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.endsWith('\n')) started(`:${number.trim()}`);
    });
    xvfb.on('error', failed);
    xvfb.on('exit', (code, signal) => failed(new Error(`Xvfb ended (${signal ?? `exit code ${code}`}): ${said}`)));
  });
}
