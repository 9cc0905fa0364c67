#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of the core that the window and the page show translated: the
// compiler sees the English text, the translators' catalogue (lupdate, run by
// scripts/translations.py) reads the mark as a text of the given context.
#define HEXWRIGHT_TEXT(context, text) text
// The same for a text with a count (%n), which each language says in its own
// plural forms.
#define HEXWRIGHT_COUNTED_TEXT(context, text) text

namespace hexwright {

// The core's words are English patterns with %1, %2 for the figures; a front
// end in another language passes a lookup that gives its own pattern for
// each English one (the placeholders stay).
using WordLookup = std::function<std::string(const char* english)>;

// The words of an English pattern in the front end's language; the English
// without a lookup.
std::string Say(const WordLookup& lookup, const char* english);
// The pattern with %1, %2 ... replaced by the figures in order.
std::string Fill(std::string pattern, std::initializer_list<std::string_view> figures);

}  // namespace hexwright
