// Whether a text is one well-formed JSON value, as a browser's JSON.parse
// takes it.
#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

namespace hexwright::fuzz {

// Checks a text by recursive descent, with one cursor, at_, moving forward over text_ and nothing
// built or copied. IsJson starts Value, which picks a rule by the first character; arrays and
// objects come back to Value through List, one level deeper. A value that fails ends the whole
// check, so no rule puts the cursor back.
class CJsonCheck {
public:
    static bool IsJson(std::string_view text) {
        CJsonCheck check(text);
        // The trailing space is skipped before the end is compared: "1 " passes, while "1 2" stops
        // with at_ at 2 of 3 and fails.
        return check.Value(0) && (check.SkipSpace(), check.at_ == text.size());
    }

private:
    explicit CJsonCheck(std::string_view text) : text_(text) {}

    // Nesting deeper than any answer goes is a fault too.
    static constexpr int kDeepest = 64;

    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    bool Take(char c) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word) {
        // at_ never passes text_.size(), so substr does not throw; near the end it gives a shorter
        // piece, which cannot equal the word.
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }
    bool Digits() {
        const size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }
    bool Number() {
        Take('-');
        if (!Digits())
            return false;
        // The comma steps over the point before Digits looks, so "1.5" goes on and "1." fails.
        if (at_ < text_.size() && text_[at_] == '.' && (++at_, !Digits()))
            return false;
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            return Digits();
        }
        return true;
    }
    bool String() {
        if (!Take('"'))
            return false;
        while (at_ < text_.size()) {
            // Where char is signed, a UTF-8 byte such as 0xC3 would be negative without the cast
            // and be refused as under 0x20.
            const unsigned char c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (at_ >= text_.size())
                    return false;
                const char escaped = text_[at_++];
                if (escaped == 'u') {
                    for (int i = 0; i < 4; ++i, ++at_) {
                        if (at_ >= text_.size() ||
                            !std::isxdigit(static_cast<unsigned char>(text_[at_])))
                            return false;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    template <typename Member>
    bool List(char close, int depth, Member member) {
        // Only an empty list may close here. After a comma another member is due, so "[1,]" fails:
        // Number meets ']' and finds no digit.
        if (Take(close))
            return true;
        do {
            if (!member(depth + 1))
                return false;
        } while (Take(','));
        return Take(close);
    }
    bool Value(int depth) {
        // The outermost value has depth 0, so 65 nested empty arrays pass and 66 fail. The limit
        // also bounds the recursion.
        if (depth > kDeepest)
            return false;
        SkipSpace();
        if (at_ >= text_.size())
            return false;
        switch (text_[at_]) {
            case '{':
                ++at_;
                return List('}', depth,
                            [this](int inner) { return String() && Take(':') && Value(inner); });
            case '[':
                ++at_;
                return List(']', depth, [this](int inner) { return Value(inner); });
            case '"':
                return String();
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace hexwright::fuzz
