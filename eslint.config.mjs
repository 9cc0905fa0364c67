// The linter of the page's scripts, its tests and the measuring scripts:
// ESLint's recommended rules, with the globals each place runs among.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build*/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['web/**/*.js'],
    languageOptions: { sourceType: 'module', globals: { ...globals.browser } },
  },
  {
    files: ['web/core-worker.js', 'web/service-worker.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.worker, ...globals.serviceworker, createHexwrightCore: 'readonly' } },
  },
  {
    files: ['tests/web/**/*.mjs', 'scripts/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
