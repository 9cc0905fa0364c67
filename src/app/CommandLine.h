#pragma once

#include <string>
#include <vector>

#include "render/NativePath.h"

namespace hexwright {

// The program's arguments as one text, everything after the program's own
// name: the system splits the command line at spaces, so joining the parts
// with spaces gives back a path that holds spaces. The arguments are the
// system's bytes, which need not be UTF-8.
std::string CommandLineText(const std::vector<std::string>& arguments);

// The one path the text names: without its enclosing double quotes when it
// starts with one (its first and last characters are dropped).
FilePath CommandLinePath(const std::string& text);

// Whether a path names a settings file: it ends in ".hws", in any case.
bool IsSettingsFilePath(const FilePath& path);

}  // namespace hexwright
