// The About box's link opens http and https addresses with a host only, as
// the window's does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { webAddress } from '../../web/about.js';

test('only an http or https address with a host is opened', () => {
  for (const [given, opened] of [
    ['https://hexwright.github.io/', 'https://hexwright.github.io/'],
    [' http://example.org/a?b#c ', 'http://example.org/a?b#c'],
    ['HTTPS://Example.org', 'https://example.org/'],
    ['javascript:alert(1)', null],
    ['data:text/html,hi', null],
    ['file:///etc/passwd', null],
    ['ftp://example.org/', null],
    ['//example.org/', null],
    ['https://', null],
    ['', null],
  ]) assert.equal(webAddress(given), opened, given);
});
