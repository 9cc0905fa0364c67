#include "render/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hexwright {

namespace {

enum class PathKind { NewOrRegular, Stream, Folder, OtherSpecial };

FileWriteResult CannotOpen(const QString& reason) {
    return {false, false, reason};
}

FileWriteResult Failure(const QString& reason) {
    return {false, true, reason};
}

FileWriteResult Written() {
    return {true, true, {}};
}

PathKind KindOf(const QString& path) {
#ifdef Q_OS_WIN
    return QFileInfo(path).isDir() ? PathKind::Folder : PathKind::NewOrRegular;
#else
    // stat follows symbolic links: a link is judged by what it points to.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return PathKind::NewOrRegular;
    if (S_ISREG(status.st_mode))
        return PathKind::NewOrRegular;
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))
        return PathKind::Stream;
    if (S_ISDIR(status.st_mode))
        return PathKind::Folder;
    return PathKind::OtherSpecial;
#endif
}

// The reason when the data did not reach the disk, empty when it did.
QString SyncToDisk(QFileDevice& file) {
#ifdef Q_OS_WIN
    const int status = ::_commit(file.handle());
#else
    const int status = ::fsync(file.handle());
#endif
    return status == 0 ? QString() : qt_error_string(errno);
}

FileWriteResult WriteToStream(QFile& stream, const QByteArray& content) {
    if (!WriteAll(stream, content) || !stream.flush())
        return Failure(stream.errorString());
    return Written();
}

FileWriteResult WriteToStandardOutput(const QByteArray& content) {
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotOpen(output.errorString());
    return WriteToStream(output, content);
}

FileWriteResult WriteToDevice(const QString& path, const QByteArray& content) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotOpen(device.errorString());
    return WriteToStream(device, content);
}

}  // namespace

bool WriteAll(QIODevice& device, const QByteArray& content) {
    const char* next = content.constData();
    qint64 left = content.size();
    while (left > 0) {
        const qint64 written = device.write(next, left);
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& content) {
    if (path == QLatin1String("-"))
        return WriteToStandardOutput(content);
    switch (KindOf(path)) {
        case PathKind::NewOrRegular:
            break;
        case PathKind::Stream:
            return WriteToDevice(path, content);
        case PathKind::Folder:
            return CannotOpen(QStringLiteral("It is a folder."));
        case PathKind::OtherSpecial:
            return CannotOpen(QStringLiteral(
                "It is a special file that is neither a character device nor a pipe; it is "
                "left as it is."));
    }
    QSaveFile file(path);
    // Unbuffered: the content is in memory already, and a failed write then
    // reports the system's reason rather than a buffered flush's.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotOpen(file.errorString());
    // QSaveFile::commit() does not notice every failed write of the buffered
    // rest, so each step is checked here before the old file is replaced.
    QString reason;
    if (!WriteAll(file, content) || !file.flush() || file.error() != QFileDevice::NoError)
        reason = file.errorString();
    else
        reason = SyncToDisk(file);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return Failure(reason);
    }
    if (!file.commit())
        return Failure(file.errorString());
    return Written();
}

}  // namespace hexwright
