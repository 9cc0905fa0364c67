/*
 * Takes paths as QString and converts path and text to the types the plain file functions expect.
 */
#include "app/TextFiles.h"

#include <QFile>

#include "settings/SettingsFile.h"

namespace hexwright {

std::optional<std::string> ReadFirstLineOf(const QString& path) {
    return ReadFirstLine(QFile::encodeName(path).toStdString());
}

FileWriteResult WriteWholeTextFile(const QString& path, const std::string& text) {
    return WriteWholeFile(path, QByteArray::fromStdString(text));
}

}  // namespace hexwright
