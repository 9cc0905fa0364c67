// Runs the core's calls for the page away from its main thread, so that a
// long balanced search leaves the page responsive and can be stopped. A
// search's count of worlds tried comes as {tried, best} before its answer, a
// text; best is the world it would give now, as JSON, when that changed.
importScripts('hexwright-core.js');
const ready = import('./core.js').then(async ({ coreBinary, coreCaller }) => {
  const module = await createHexwrightCore({ wasmBinary: await coreBinary() });
  module.onSearchProgress = (tried, best) => postMessage({ tried, best });
  return coreCaller(module);
});
onmessage = async ({ data: { name, types, values } }) => {
  const call = await ready;
  postMessage(call(name, types, values));
};
