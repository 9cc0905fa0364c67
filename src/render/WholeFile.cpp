#include "render/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

#ifdef Q_OS_WIN
#include <io.h>

#include <QFileInfo>
#include <QSaveFile>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hexwright {

namespace {

FileWriteResult CannotOpen(const QString& reason) {
    return {false, false, reason};
}

FileWriteResult Failure(const QString& reason) {
    return {false, true, reason};
}

FileWriteResult Written() {
    return {true, true, {}};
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

#ifdef Q_OS_WIN

FileWriteResult WriteReplacing(const FilePath& path, const QByteArray& content) {
    const QString name = QString::fromStdWString(path.native());
    if (QFileInfo(name).isDir())
        return CannotOpen(QCoreApplication::translate("WholeFile", "It is a folder."));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotOpen(file.errorString());
    // QSaveFile::commit() does not notice every failed write of the buffered
    // rest, so each step is checked here before the old file is replaced.
    QString reason;
    if (!WriteAll(file, content) || !file.flush() || file.error() != QFileDevice::NoError)
        reason = file.errorString();
    else if (::_commit(file.handle()) != 0)
        reason = qt_error_string(errno);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return Failure(reason);
    }
    if (!file.commit())
        return Failure(file.errorString());
    return Written();
}

#else

FileWriteResult WriteToDevice(const std::string& name, const QByteArray& content) {
    const int handle = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (handle < 0)
        return CannotOpen(qt_error_string(errno));
    QFile device;
    if (!device.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return CannotOpen(device.errorString());
    }
    return WriteToStream(device, content);
}

// The file a save replaces: a symbolic link's target, so that the link stays.
FilePath ReplacedFile(const FilePath& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const FilePath canonical = std::filesystem::canonical(path, error);
    if (!error)
        return canonical;
    // A link to a file yet to be made: the file it names.
    const FilePath target = std::filesystem::read_symlink(path, error);
    return error ? path : path.parent_path() / target;
}

// A new file beside the target, created with the permissions a new file gets
// (the umask applies) or the old file's, never an existing file.
int CreateTemporary(const FilePath& target, const struct stat* old, std::string& name) {
    std::random_device entropy;
    std::mt19937 pick(entropy());
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        name = target.native() + ".";
        for (int i = 0; i < 6; ++i)
            name += kLetters[pick() % (sizeof kLetters - 1)];
        const int handle = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0 || errno != EEXIST) {
            if (handle >= 0 && old != nullptr)
                ::fchmod(handle, old->st_mode & 07777);
            return handle;
        }
    }
}

// The system's reason when not every byte reached the disk, empty when all did.
QString WriteAndSync(int handle, const QByteArray& content) {
    const char* next = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? qt_error_string(errno) : qt_error_string(ENOSPC);
        next += written;
        left -= written;
    }
    return ::fsync(handle) == 0 ? QString() : qt_error_string(errno);
}

FileWriteResult WriteReplacing(const FilePath& path, const QByteArray& content) {
    const FilePath target = ReplacedFile(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    std::string temporary;
    const int handle = CreateTemporary(target, exists ? &old : nullptr, temporary);
    if (handle < 0)
        return CannotOpen(qt_error_string(errno));
    QString reason = WriteAndSync(handle, content);
    if (::close(handle) != 0 && reason.isEmpty())
        reason = qt_error_string(errno);
    if (reason.isEmpty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        reason = qt_error_string(errno);
    if (!reason.isEmpty()) {
        ::unlink(temporary.c_str());
        return Failure(reason);
    }
    return Written();
}

#endif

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

FileWriteResult WriteWholeFile(const FilePath& path, const QByteArray& content) {
    if (path == "-")
        return WriteToStandardOutput(content);
#ifndef Q_OS_WIN
    // stat follows symbolic links: a link is judged by what it points to.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // A file yet to be made; any other reason (a loop of links, a folder
        // that may not be searched) stops the save before anything changes.
        if (errno != ENOENT)
            return CannotOpen(qt_error_string(errno));
    } else if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode)) {
        return WriteToDevice(path.native(), content);
    } else if (S_ISDIR(status.st_mode)) {
        return CannotOpen(QCoreApplication::translate("WholeFile", "It is a folder."));
    } else if (!S_ISREG(status.st_mode)) {
        return CannotOpen(QStringLiteral(
            "It is a special file that is neither a character device nor a pipe; it is "
            "left as it is."));
    }
#endif
    return WriteReplacing(path, content);
}

}  // namespace hexwright
