// Keys as the tests name them: one key ('Enter', 'Space', 'a'), or one with
// modifiers held ('Shift+Tab', 'Control+A').
export function parseKeys(keys) {
  const parts = keys.split('+');
  const key = parts.pop();
  return {modifiers: parts, key: key === 'Space' ? ' ' : key};
}

// Presses them on a Puppeteer keyboard, with down, up and press.
export async function pressKeys(keyboard, keys) {
  const {modifiers, key} = parseKeys(keys);
  for (const modifier of modifiers) await keyboard.down(modifier);
  await keyboard.press(key.length === 1 && modifiers.length ? key.toLowerCase() : key);
  for (const modifier of modifiers.reverse()) await keyboard.up(modifier);
}

// WebDriver's codes for the keys that are not characters.
const webDriverCodes = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009',
  Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017',
  NumpadDecimal: '\uE028',
};
const code = (key) => webDriverCodes[key] ?? (key.length === 1 ? key : fail(key));
const fail = (key) => { throw new Error(`no WebDriver code for the key ${key}`); };

// The WebDriver key actions that press KEYS (one key, with its modifiers).
export function webDriverPress(keys) {
  const {modifiers, key} = parseKeys(keys);
  const held = modifiers.map(code);
  const pressed = code(modifiers.length && key.length === 1 ? key.toLowerCase() : key);
  return [...held.map((value) => ({type: 'keyDown', value})), {type: 'keyDown', value: pressed},
    {type: 'keyUp', value: pressed}, ...held.reverse().map((value) => ({type: 'keyUp', value}))];
}
