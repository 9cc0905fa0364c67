#pragma once

// Marks a text of the core that the window and the page show translated: the
// compiler sees the English text, the translators' catalogue (lupdate, run by
// scripts/translations.py) reads the mark as a text of the given context.
#define HEXWRIGHT_TEXT(context, text) text
// The same for a text with a count (%n), which each language says in its own
// plural forms.
#define HEXWRIGHT_COUNTED_TEXT(context, text) text
