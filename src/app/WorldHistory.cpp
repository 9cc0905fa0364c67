/*
 * Keeps the session's worlds in a deque, with current_ as the index that Back and Forward move.
 */
#include "app/WorldHistory.h"

#include <cassert>

namespace hexwright {

void CWorldHistory::Record(Entry entry) {
    if (!entries_.empty()) {
        // Cut before comparing, so recording the world on screen again still drops the worlds
        // ahead.
        entries_.resize(current_ + 1);
        if (entries_.back() == entry)
            return;
    }
    entries_.push_back(std::move(entry));
    if (entries_.size() > kMaxEntries)
        entries_.pop_front();
    current_ = entries_.size() - 1;
}

const CWorldHistory::Entry& CWorldHistory::Back() {
    assert(CanGoBack());
    return entries_[--current_];
}

const CWorldHistory::Entry& CWorldHistory::Forward() {
    assert(CanGoForward());
    return entries_[++current_];
}

}  // namespace hexwright
