// The page served for a check outside node's tests (tests/web/heard_through_orca.sh):
// prints its address, then serves until it is ended. With DAY (YYYY-MM-DD),
// the page's clock starts at noon on that day.
//   node testing/web/serve_folder.mjs FOLDER [DAY]
import {resolve} from 'node:path';
import {clockOn, serve} from './serve.mjs';

const [folder, day] = process.argv.slice(2);
const {url} = await serve(resolve(folder), day ? {init: clockOn(day)} : {});
console.log(url);
