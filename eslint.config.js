// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's flat configuration for the page's JavaScript: the kit's parts
// (platform/web/kit/, checked as the one script the build joins them into)
// and the page's tests (tests/web/). ESLint and its rules are the pinned
// ones of tests/web/package.json; tests/web/lint_test.sh runs it.
'use strict';
const {createRequire} = require('module');
const path = require('path');
const fromTests = createRequire(path.join(__dirname, 'tests', 'web', 'package.json'));
const js = fromTests('@eslint/js');
const globals = fromTests('globals');

module.exports = [
  js.configs.recommended,
  {
    // The kit: a script in the page, beside emscripten's runtime.
    files: ['**/kit-joined.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: {...globals.browser, Module: 'readonly', HEAPU8: 'readonly', HEAPU32: 'readonly'},
    },
    linterOptions: {reportUnusedDisableDirectives: 'error'},
    rules: {'no-unused-vars': ['error', {args: 'none', caughtErrors: 'none'}]},
  },
  {
    // The tests: node scripts, with functions that run in the page.
    files: ['tests/web/**/*.js', 'eslint.config.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'commonjs',
      globals: {...globals.node, ...globals.browser, InterferenzKit: 'readonly'},
    },
    linterOptions: {reportUnusedDisableDirectives: 'error'},
    rules: {
      'no-unused-vars': ['error', {args: 'none', caughtErrors: 'none'}],
      // The tests' comments and strings show the invisible characters they test.
      'no-irregular-whitespace': ['error', {skipComments: true, skipStrings: true, skipTemplates: true}],
    },
  },
];
