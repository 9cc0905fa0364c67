#pragma once

#include <optional>
#include <string>

#include "render/WholeFile.h"

namespace hexwright {

// The first line of a program text file (see ReadFirstLine); nullopt when the
// file cannot be opened.
std::optional<std::string> ReadFirstLineOf(const FilePath& path);

// Writes the text as the whole file, without a line end. The old file stays
// intact unless the new one was written completely.
FileWriteResult WriteWholeTextFile(const FilePath& path, const std::string& text);

}  // namespace hexwright
