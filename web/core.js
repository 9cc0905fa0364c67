// The world builder's core (C++ in WebAssembly) as plain JavaScript calls.
// `factory` is createHexwrightCore from hexwright-core.js; options go to it
// (the page passes none, node passes the wasm bytes).
export async function loadCore(factory, options = {}) {
  const module = await factory(options);
  const call = (name, types, values) => module.ccall(name, 'string', types, values);
  const json = (name, types, values) => JSON.parse(call(name, types, values));
  return {
    // Preset and method names, the balance criteria with their defaults.
    choices: () => json('hw_choices', [], []),
    // The settings text after choosing a preset (0: none) and a method (-1: none).
    settingsText: (base, preset = 0, method = -1) =>
      call('hw_settings_text', ['string', 'number', 'number'], [base, preset, method]),
    // {code} or {refusal}; balanced searches add tried and perhaps misses.
    build: ({ settings = '', seed, balanced = false, tries = 10000, criteria = '' }) =>
      json('hw_build', ['string', 'number', 'number', 'number', 'string'],
        [settings, seed >>> 0, balanced ? 1 : 0, tries, criteria]),
    // The statistics of a world code, as `hexwright-cli stats CODE --json`, plus exact.
    stats: (code, criteria = '') => json('hw_stats', ['string', 'string'], [code, criteria]),
    // What the world's picture is made of, in drawing order (painter.js draws it).
    scene: (code, marks = false) => json('hw_scene', ['string', 'number'], [code, marks ? 1 : 0]),
  };
}
