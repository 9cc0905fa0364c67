#pragma once

#include <string>
#include <string_view>

#include "board/TextMarks.h"

namespace hexwright {

// What a text a user gave as a world turned out to be.
enum class WorldCodeOrigin {
    Code,              // a world code, perhaps with stray characters
    Link,              // a share link carrying a world code
    NewerLink,         // a link of a format this program does not read
    LinkWithoutWorld,  // a link that carries no world, such as a build link
};

struct GivenWorldCode {
    WorldCodeOrigin origin = WorldCodeOrigin::Code;
    // What to decode: the text itself, or the code the link carries with its
    // escapes undone. Characters outside the code's alphabet stay in it: the
    // decoding skips them.
    std::string code;
    // The format version the link names; empty when it names none.
    std::string linkVersion;

    bool HasWorld() const {
        return origin == WorldCodeOrigin::Code || origin == WorldCodeOrigin::Link;
    }
};

// Takes the world code out of what a user typed, pasted, opened or passed: a
// share link (base#w=CODE&v=1, with or without the base, percent-escaped or
// not, in a chat message's line breaks and full stops) or a code.
GivenWorldCode TakeWorldCode(std::string_view text);

// Why a given text opens no world, for the user, in the lookup's words;
// empty when it opens one.
std::string GivenWorldCodeProblem(const GivenWorldCode& given, const WordLookup& lookup = {});

}  // namespace hexwright
