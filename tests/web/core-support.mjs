// Loads the page's core in node, from the folder scripts/build-web.sh filled,
// and runs hexwright-cli, for tests that compare the two.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

export const pageDir = process.env.HEXWRIGHT_PAGE_DIR;
export const cliPath = process.env.HEXWRIGHT_CLI;
if (!pageDir || !cliPath) {
  throw new Error('set HEXWRIGHT_PAGE_DIR (the built page) and HEXWRIGHT_CLI (hexwright-cli)');
}

// `options` go to the core's module, as onSearchProgress does in the worker.
export async function loadPageCore(options = {}) {
  const { loadCore } = await import(path.resolve(pageDir, 'core.js'));
  const factory = createRequire(import.meta.url)(path.resolve(pageDir, 'hexwright-core.js'));
  return loadCore(factory, { wasmBinary: fs.readFileSync(path.join(pageDir, 'hexwright-core.wasm')), ...options });
}

export function cli(...args) {
  return execFileSync(cliPath, args, { encoding: 'utf8' }).trimEnd();
}

// `text`, a settings text, with the fields `changes` names ({ 29: 3 }) set.
export function withFields(text, changes) {
  const fields = text.split(',');
  for (const [field, value] of Object.entries(changes)) fields[field] = String(value);
  return fields.join(',');
}

// A world of every size type: the largest preset with its Size field set.
export function worldsOfEverySize() {
  const largest = cli('settings', '--preset', '7');
  return Array.from({ length: 14 }, (_, sizeType) =>
    cli('build', '--settings', withFields(largest, { 29: sizeType }), '--seed', String(11 + sizeType)));
}

// CLI options of a criteria text as links carry it ("max-corner=11,no-red-apart").
export function criteriaOptions(text) {
  return text ? text.split(',').map((change) => `--${change}`) : [];
}
