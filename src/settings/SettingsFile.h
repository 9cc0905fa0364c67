#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace hexwright {

// The most a program text file (settings or world code) yields: its first
// line, at most this many characters, the line end included when present.
inline constexpr int kMaxFileLineLength = 4095;

// Reads the first line of a text file as above; an empty file gives the empty
// text. nullopt when the file cannot be opened or is a folder.
std::optional<std::string> ReadFirstLine(const std::string& path);
// The same from a file already open, read from where it stands.
std::string ReadFirstLineFrom(std::FILE* file);

}  // namespace hexwright
