/*
 * Reads and writes text files named by a FilePath, handing the work to ReadFirstLine and
 * WriteWholeFile, with the text's bytes passed on unchanged.
 */
#include "app/TextFiles.h"

#include "settings/SettingsFile.h"

namespace hexwright {

std::optional<std::string> ReadFirstLineOf(const FilePath& path) {
    return ReadFirstLine(path.string());
}

FileWriteResult WriteWholeTextFile(const FilePath& path, const std::string& text) {
    return WriteWholeFile(path, QByteArray::fromStdString(text));
}

}  // namespace hexwright
