// Where a run of the page's tests keeps its notes, one folder an engine: how
// long each session took to start, and the evidence of a start that failed. testing/web/run_engine.sh empties it
// before the engine's run and reports on it after (run_report.mjs).
import {mkdirSync} from 'node:fs';
import {resolve} from 'node:path';
import {chosen} from './chosen.mjs';

export const runFolder = resolve(process.env.ZENTREL_WEB_RUN ?? `build/web-run/${chosen}`);
mkdirSync(runFolder, {recursive: true});
