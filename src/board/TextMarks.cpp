/*
 * Gives an English pattern its wording through an optional lookup, and puts figures into a pattern
 * in one pass, so a % inside a figure is never expanded.
 */
#include "board/TextMarks.h"

namespace hexwright {

std::string Say(const WordLookup& lookup, const char* english) {
    return lookup ? lookup(english) : std::string(english);
}

std::string Fill(std::string pattern, std::initializer_list<std::string_view> figures) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit counts: %2 takes index 1, and %10 reads as %1 followed by a plain 0.
        const size_t figure = static_cast<size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && figure < figures.size()) {
            text += figures.begin()[figure];
            ++i;
            continue;
        }
        // A mark with no matching figure stays in the text.
        text += pattern[i];
    }
    return text;
}

}  // namespace hexwright
