// A browser that the tests spawn themselves, leading a process group of
// their making that all it starts joins (its content, GPU and network
// processes), and Puppeteer connected to it once it says where it listens.
import {spawn} from 'node:child_process';
import {mkdtempSync} from 'node:fs';
import {rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createInterface} from 'node:readline';
import puppeteer from 'puppeteer-core';

// A folder for BROWSER's profile, under the system's temporary folder,
// removed once the browser has gone: tried again for a while, as its last
// processes may still be writing in it as they end, and left if it will not
// go. profileFolder(WHAT), then removeWithBrowser(FOLDER, BROWSER).
export const profileFolder = (what) => mkdtempSync(join(tmpdir(), `zentrel-${what}-`));
export function removeWithBrowser(folder, browser) {
  browser.once('disconnected', () => {
    rm(folder, {recursive: true, force: true, maxRetries: 20, retryDelay: 100}).catch(() => {});
  });
}

// Spawns EXECUTABLE with ARGS (and ENV beside the process's) in a group of
// its own, which GROUP(pgid) is told of at once; waits until the browser's
// standard error says LISTENING (its address the first capture), then
// connects over PROTOCOL ('cdp' or 'webDriverBiDi') to the address that
// ADDRESS makes of it. Resolves to the connected browser.
export async function spawnAndConnect({executable, args, env = {}, listening, address = (at) => at,
  protocol = 'cdp', group}) {
  const browser = spawn(executable, args, {detached: true, stdio: ['ignore', 'ignore', 'pipe'],
    env: {...process.env, ...env}});
  browser.unref();
  group(browser.pid);
  const said = [];
  const endpoint = await new Promise((found, failed) => {
    const lines = createInterface({input: browser.stderr});
    lines.on('line', (line) => {
      said.push(line);
      const match = line.match(listening);
      if (!match) return;
      lines.close();
      found(match[1]);
    });
    browser.on('error', failed);
    browser.on('exit', (code, signal) => failed(new Error(
      `${executable} ended (${signal ?? `exit code ${code}`}) before it listened: ${said.slice(-5).join(' / ')}`)));
  });
  browser.stderr.resume(); // what it says later is read and let go
  return puppeteer.connect({browserWSEndpoint: address(endpoint), protocol, defaultViewport: null});
}

export {puppeteer};
