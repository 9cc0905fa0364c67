#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace hexwright {

inline constexpr int kSettingsFieldCount = 44;

// What every missing field reads as: out of range for every field, so it
// takes its fallback.
inline constexpr int32_t kMissingSettingsValue = -99;

// Splits a settings text at commas (runs of commas count as one) and reads
// each token as a signed decimal, skipping leading white space and ignoring
// what follows the digits; a token without digits reads 0 and a number
// beyond 32 bits saturates. The text ends at a NUL character. Missing fields
// are kMissingSettingsValue; fields beyond the 44th are ignored.
std::array<int32_t, kSettingsFieldCount> ParseSettingsValues(std::string_view text);

}  // namespace hexwright
