#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace hexwright {

// The worlds shown in this session, oldest first, with the one on screen
// marked: Back and Forward walk it as a browser walks its pages. A world is
// kept as its world code, which restores it exactly.
class CWorldHistory {
public:
    struct Entry {
        std::string worldCode;
        // Whether the code the world came from decoded whole; a restored
        // world keeps the verdict it was shown with.
        bool completeCode = true;
        // Whether a balanced build rearranged it.
        bool rearranged = false;
        // The name of the world code file it came from or went to, if any.
        std::string name;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr size_t kMaxEntries = 100;

    // A newly shown world: drops the worlds ahead of the current one, then
    // adds this one unless it is the current one already; the oldest goes
    // when the history is full.
    void Record(Entry entry);

    bool CanGoBack() const { return current_ > 0; }
    bool CanGoForward() const { return current_ + 1 < entries_.size(); }
    // Moves one world back or forward and returns it; call only when allowed.
    const Entry& Back();
    const Entry& Forward();

    size_t Size() const { return entries_.size(); }

private:
    std::deque<Entry> entries_;
    size_t current_ = 0;
};

}  // namespace hexwright
