/*
 * Converts between the names Qt shows and the paths the system holds. On Windows both are wide
 * strings and convert directly; elsewhere a name with replacement characters is resolved part by
 * part against the folders on disk.
 */
#include "render/NativePath.h"

#include <QFile>
#include <system_error>

namespace hexwright {

namespace {

#ifndef Q_OS_WIN
// The entry of the folder whose name reads as the given one shown; the name
// itself when that file exists, or when no entry or several read so.
FilePath EntryShownAs(const FilePath& folder, const FilePath& shown) {
    std::error_code error;
    const FilePath literal = folder / shown;
    // The link itself is examined, not its target, so a dangling link still counts as an existing
    // entry. The error code keeps a failed lookup from throwing.
    if (std::filesystem::symlink_status(literal, error).type() !=
        std::filesystem::file_type::not_found)
        return literal;
    const QString text = QFile::decodeName(QByteArray::fromStdString(shown.native()));
    FilePath match;
    int matches = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
        const std::string name = entry.path().filename().native();
        if (QFile::decodeName(QByteArray::fromStdString(name)) == text) {
            match = folder / name;
            ++matches;
        }
    }
    // With two entries that read alike the choice would be a guess, so the literal name is
    // returned.
    return matches == 1 ? match : literal;
}
#endif

}  // namespace

FilePath NativePath(const QString& path) {
#ifdef Q_OS_WIN
    return FilePath(path.toStdWString());
#else
    const FilePath encoded(QFile::encodeName(path).toStdString());
    // Without a replacement character no byte was lost, and no folder needs reading.
    if (!path.contains(QChar::ReplacementCharacter))
        return encoded;
    FilePath resolved;
    for (const FilePath& part : encoded) {
        const bool shownReplaced = QFile::decodeName(QByteArray::fromStdString(part.native()))
                                       .contains(QChar::ReplacementCharacter);
        // Each part is looked up in the folder already resolved, so an unreadable folder name is
        // settled before the names inside it. Ordinary parts are appended without a search.
        resolved = shownReplaced ? EntryShownAs(resolved, part) : resolved / part;
    }
    return resolved;
#endif
}

QString DisplayPath(const FilePath& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

}  // namespace hexwright
