// The figures' WebAssembly (boundary.h) as the page calls it: field texts
// in, the text to show out, or a Fault with the desktop's class and message.
export const KMH = 0, MTSEC = 1, GRASSI = 2, CAL = 3;

export class Fault extends Error {
  constructor(className, message) {
    super(message);
    this.className = className;
  }
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// What the module asks of its host: nothing the figures use; a call would be
// a fault of the module itself.
function hostCall(name) {
  return () => { throw new Error(`figures.wasm called ${name}`); };
}
function imports(module) {
  const wanted = {};
  for (const {module: from, name} of WebAssembly.Module.imports(module)) {
    (wanted[from] ??= {})[name] = hostCall(`${from}.${name}`);
  }
  return wanted;
}

// Loads the module from a URL (the page) or from its bytes (Node).
export async function loadFigures(source) {
  const bytes = typeof source === 'string' || source instanceof URL
    ? await (await fetch(source)).arrayBuffer() : source;
  const module = await WebAssembly.compile(bytes);
  const exports = (await WebAssembly.instantiate(module, imports(module))).exports;
  exports._initialize?.();

  // Writes the texts one after the other into the module's input; gives their sizes.
  const write = (texts) => {
    const encoded = texts.map((text) => encoder.encode(text));
    const at = exports.zentrel_input(encoded.reduce((total, bytes) => total + bytes.length, 0));
    const memory = new Uint8Array(exports.memory.buffer);
    let offset = at;
    for (const bytes of encoded) {
      memory.set(bytes, offset);
      offset += bytes.length;
    }
    return encoded.map((bytes) => bytes.length);
  };
  const output = (size) => decoder.decode(new Uint8Array(exports.memory.buffer, exports.zentrel_output(), size));

  return {
    setDecimalSeparator(separator) {
      exports.zentrel_set_decimal_separator(...write([separator]));
    },
    // The text to show; throws the Fault that stopped the figure.
    figure(which, ...texts) {
      const sizes = write(texts);
      while (sizes.length < 4) sizes.push(0);
      const out = output(exports.zentrel_figure(which, ...sizes));
      if (out[0] === '=') return out.slice(1);
      const tab = out.indexOf('\t');
      throw new Fault(out.slice(1, tab), out.slice(tab + 1));
    },
    // The pace line for a km/h text, or ''.
    pace(kmh) {
      return output(exports.zentrel_pace(...write([kmh])));
    },
  };
}
