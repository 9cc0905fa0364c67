#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include "render/NativePath.h"

namespace hexwright {

struct FileWriteResult {
    bool written = false;
    bool opened = false;  // false when the file could not even be opened
    QString error;        // the system's reason, for the user
};

// Writes every byte to the open device, going on after short writes; false
// as soon as the device refuses one (its errorString() says why).
bool WriteAll(QIODevice& device, const QByteArray& content);

// Makes the content the whole file at the path, or changes nothing: the bytes
// go to a temporary file beside it, every write, the flush and the sync to
// disk are checked, and only then does the temporary file replace the old
// one (a symbolic link's target, so that the link stays). A character device
// or a pipe (and "-", standard output) is written directly, since it cannot
// be replaced; any other special file, and a path the system cannot follow
// (a loop of links, a folder it may not search), is refused.
FileWriteResult WriteWholeFile(const FilePath& path, const QByteArray& content);

}  // namespace hexwright
