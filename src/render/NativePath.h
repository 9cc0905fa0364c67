#pragma once

#include <QString>
#include <filesystem>

namespace hexwright {

// A file's name as the system holds it. On Unix that is bytes, which need not
// be UTF-8: such a name cannot pass through a QString unchanged (each byte
// that is not UTF-8 becomes a replacement character), so every path the
// program opens or writes stays in this form.
using FilePath = std::filesystem::path;

// The path of a name typed or chosen in the window. Qt shows a name whose
// bytes are not UTF-8 with replacement characters; such a part names the one
// entry of its folder that reads so, unless a file of exactly that name is
// there.
FilePath NativePath(const QString& path);

// The path as the user reads it; for messages only.
QString DisplayPath(const FilePath& path);

}  // namespace hexwright
