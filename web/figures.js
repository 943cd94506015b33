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

// Why the module could not be loaded, in words for the page's notice.
export class LoadError extends Error {}

async function fetchBytes(url) {
  let response;
  try {
    response = await fetch(url);
  } catch (failure) {
    throw new LoadError(`figures.wasm non si scarica (${failure.message})`);
  }
  // A server's error page must never be taken for the module.
  if (!response.ok) throw new LoadError(`il server risponde ${response.status} per figures.wasm`);
  return response.arrayBuffer();
}

async function step(what, body) {
  try {
    return await body();
  } catch (failure) {
    throw new LoadError(`figures.wasm ${what} (${failure.message})`);
  }
}


// Loads the module from a URL (the page) or from its bytes (Node).
export async function loadFigures(source) {
  const bytes = typeof source === 'string' || source instanceof URL ? await fetchBytes(source) : source;
  const module = await step('non è un modulo valido', () => WebAssembly.compile(bytes));
  const exports = await step('non si avvia', async () => {
    const instance = await WebAssembly.instantiate(module, imports(module));
    instance.exports._initialize?.();
    return instance.exports;
  });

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
  const unknownFault = output(exports.zentrel_unknown_fault());

  // Anything else the module throws or traps on (out of memory, say) becomes
  // a fault with a message too, as the desktop reports any exception.
  const guard = (call) => {
    try {
      return call();
    } catch (failure) {
      if (failure instanceof Fault) throw failure;
      throw new Fault('Exception', typeof failure?.message === 'string' ? failure.message : unknownFault);
    }
  };

  return {
    // What a report says of a fault with no message of its own.
    unknownFault,
    setDecimalSeparator(separator) {
      guard(() => exports.zentrel_set_decimal_separator(...write([separator])));
    },
    // The text to show; throws the Fault that stopped the figure.
    figure(which, ...texts) {
      const out = guard(() => {
        const sizes = write(texts);
        while (sizes.length < 4) sizes.push(0);
        return output(exports.zentrel_figure(which, ...sizes));
      });
      if (out[0] === '=') return out.slice(1);
      const tab = out.indexOf('\t');
      throw new Fault(out.slice(1, tab), out.slice(tab + 1));
    },
    // What the error report shows of a fault's message: with its full
    // stop, shortened in the middle when long (the desktop's rule).
    report(message) {
      return guard(() => output(exports.zentrel_report(...write([message]))));
    },
    // The pace line for a km/h text, or ''.
    pace(kmh) {
      return guard(() => output(exports.zentrel_pace(...write([kmh]))));
    },
  };
}
