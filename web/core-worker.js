// Runs the core's calls for the page away from its main thread, so that a
// long balanced search leaves the page responsive and can be stopped.
importScripts('hexwright-core.js');
const ready = createHexwrightCore();
onmessage = async ({ data: { name, types, values } }) => {
  const module = await ready;
  postMessage(module.ccall(name, 'string', types, values));
};
