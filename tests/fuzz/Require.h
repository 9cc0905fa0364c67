// A fuzzer's promise: when it breaks, the run ends (the fuzzer keeps the
// input) and says which promise it was.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace hexwright::fuzz {

inline void Require(bool holds, std::string_view what = "a promise") {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace hexwright::fuzz
