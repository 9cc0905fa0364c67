// Runs the core's calls for the page away from its main thread, so that a
// long balanced search leaves the page responsive and can be stopped. A
// search's count of worlds tried comes as {tried} before its answer, a text.
importScripts('hexwright-core.js');
const ready = import('./core.js').then(async ({ coreBinary, coreCaller }) => {
  const module = await createHexwrightCore({ wasmBinary: await coreBinary() });
  module.onSearchProgress = (tried) => postMessage({ tried });
  return coreCaller(module);
});
onmessage = async ({ data: { name, types, values } }) => {
  const call = await ready;
  postMessage(call(name, types, values));
};
