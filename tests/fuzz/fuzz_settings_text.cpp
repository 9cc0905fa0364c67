// Applies arbitrary text as settings: every list selection must stay within
// its list, every slider within its range, and applying the text the model
// then writes must change nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "SettingsChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hexwright::fuzz::ApplyAndCheck(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
