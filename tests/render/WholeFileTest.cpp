/*
 * Checks that a whole-file write either puts all its content in place or leaves the old file
 * alone, and how it treats targets that are not plain files. A device with limited room exercises
 * WriteAll in memory; the fixture's tests run WriteWholeFile on real paths, most of them in a
 * fresh temporary folder, then read the target back or list the folder to catch leftovers. Names
 * in that folder pass through NativePath, which turns Qt's text into the bytes of a file name.
 */
#include "render/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "FileSizeLimit.h"

namespace hexwright {
namespace {

// A device that takes at most `chunk` bytes a call and fails once `capacity`
// bytes are in, as a disk does when it fills up.
class CFillingDevice : public QIODevice {
public:
    CFillingDevice(qint64 capacity, qint64 chunk) : capacity_(capacity), chunk_(chunk) {
        // QIODevice refuses writes while it is closed, so the device opens itself.
        open(QIODevice::WriteOnly);
    }
    QByteArray received;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 room = capacity_ - received.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        // Capping by room makes the call that reaches the capacity a short success; the error
        // comes only with the next call. With capacity 999 and chunk 64, fifteen calls take 960
        // bytes, the sixteenth takes 39, and the one after fails.
        const qint64 taken = std::min({size, room, chunk_});
        received.append(data, taken);
        return taken;
    }

private:
    qint64 capacity_;
    qint64 chunk_;
};

TEST(WholeFileTest, WriteAllGoesOnAfterShortWritesAndStopsAtTheFirstFailure) {
    const QByteArray content(1000, 'x');
    struct Case {
        qint64 capacity;
        qint64 chunk;
        bool written;
    };
    // In order: many short writes, one write that takes everything, one byte too little room, no
    // room at all, and a first write cut short at 500 by the room rather than the chunk.
    const Case cases[] = {
        {1000, 7, true}, {5000, 1000, true}, {999, 64, false}, {0, 64, false}, {500, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "capacity " << c.capacity << ", chunk " << c.chunk);
        CFillingDevice device(c.capacity, c.chunk);
        EXPECT_EQ(WriteAll(device, content), c.written);
        // Even after a failure, the bytes that did get in must be the start of the content, with
        // nothing skipped or sent twice.
        EXPECT_EQ(device.received, content.left(std::min<qint64>(c.capacity, content.size())));
        if (!c.written) {
            EXPECT_EQ(device.errorString(), QStringLiteral("No space left on device"));
        }
    }
}

class WholeFileWriteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Qt removes a folder by the names it reads, and a name that is not UTF-8
    // reads as another: the folder goes by its bytes, or it stays behind.
    void TearDown() override {
        // The overload with an error code does not throw, so a failed removal cannot end the test
        // with an exception.
        std::error_code left;
        std::filesystem::remove_all(QFile::encodeName(dir_.path()).toStdString(), left);
    }

    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        // The marker text keeps a file that cannot be opened from comparing equal to an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    static void Write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    QStringList Entries() const {
        // Without QDir::System, Qt leaves sockets, pipes and broken links out of the list. The
        // names come back sorted, which the comparisons with fixed lists rely on.
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    QTemporaryDir dir_;
};

TEST_F(WholeFileWriteTest, ReplacesTheFileWhenEverythingWasWritten) {
    const QString path = Path("world.hwc");
    Write(path, "an old world code that is longer than the new one");
    const FileWriteResult result = WriteWholeFile(NativePath(path), "GEQABEQ");
    EXPECT_TRUE(result.written) << result.error.toStdString();
    EXPECT_EQ(Read(path), "GEQABEQ");
    EXPECT_EQ(Entries(), QStringList{"world.hwc"});
}

TEST_F(WholeFileWriteTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // Larger than the write buffer of a file, so that some writes pass first.
    const QByteArray content(100000, 'n');
    // The limits stop the write at its first byte, partway through, and one byte before the end of
    // the 100000.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{5000}, rlim_t{99999}}) {
        SCOPED_TRACE(limit);
        const QString path = Path("world.png");
        Write(path, "a good old picture");
        FileWriteResult result;
        {
            // The limit object lives only for this block, so the checks below and the next round's
            // Write run after it is gone.
            const testing::CFileSizeLimit full(limit);
            result = WriteWholeFile(NativePath(path), content);
        }
        EXPECT_FALSE(result.written);
        // The target was opened and the write failed later, unlike the refusals in later tests,
        // where opened is false.
        EXPECT_TRUE(result.opened);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(Read(path), "a good old picture");
        EXPECT_EQ(Entries(), QStringList{"world.png"});
    }
}

TEST_F(WholeFileWriteTest, ACharacterDeviceIsWrittenDirectlyAndNeverReplaced) {
    struct stat before {};
    ASSERT_EQ(::stat("/dev/full", &before), 0);
    // On Linux /dev/full accepts being opened but fails each write as a full disk would.
    const FileWriteResult full = WriteWholeFile("/dev/full", "picture");
    EXPECT_FALSE(full.written);
    EXPECT_EQ(full.error, QStringLiteral("No space left on device"));
    struct stat after {};
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    // The same device number, together with the character type, shows that the node was not
    // swapped for another file.
    EXPECT_EQ(after.st_rdev, before.st_rdev);

    EXPECT_TRUE(WriteWholeFile("/dev/null", "picture").written);
}

TEST_F(WholeFileWriteTest, APipeGetsTheWholeContent) {
    const QString path = Path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QByteArray content(200000, 'p');  // more than a pipe holds at once
    QByteArray received;
    // Opening a pipe for writing waits for a reader, and a write larger than the pipe's buffer
    // waits for it to be drained, so reading needs its own thread. The join must precede the use
    // of received, which that thread fills by reference.
    std::thread reader([&] {
        QFile pipe(path);
        if (pipe.open(QIODevice::ReadOnly))
            received = pipe.readAll();
    });
    const FileWriteResult result = WriteWholeFile(NativePath(path), content);
    reader.join();
    EXPECT_TRUE(result.written) << result.error.toStdString();
    EXPECT_EQ(received, content);
    QFileInfo info(path);
    // A write that renamed a temporary file over the path would have left a regular file here.
    EXPECT_FALSE(info.isFile());
}

TEST_F(WholeFileWriteTest, OtherSpecialFilesAndFoldersAreRefusedUntouched) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    const QString socketPath = Path("socket");
    // This creates a socket node in the file system without any process listening on it.
    ASSERT_EQ(::mknod(QFile::encodeName(socketPath).constData(), S_IFSOCK | 0600, 0), 0);
    for (const QString& path : {Path("folder"), socketPath}) {
        SCOPED_TRACE(path.toStdString());
        const FileWriteResult result = WriteWholeFile(NativePath(path), "picture");
        EXPECT_FALSE(result.written);
        EXPECT_FALSE(result.opened);
        EXPECT_FALSE(result.error.isEmpty());
    }
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(socketPath).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(Entries(), QStringList({"folder", "socket"}));
}

// A link to a file is followed, so the link stays and its file gets the
// content; a loop of links is refused with the system's reason, as a folder
// is, and stays as it was.
TEST_F(WholeFileWriteTest, LinksAreFollowedAndLoopsRefused) {
    const QString picture = Path("picture.png");
    Write(picture, "old");
    const QString link = Path("link.png");
    ASSERT_TRUE(QFile::link(picture, link));
    const FileWriteResult followed = WriteWholeFile(NativePath(link), "new");
    EXPECT_TRUE(followed.written) << followed.error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Read(picture), "new");

    const QString loop = Path("loop.png");
    // The relative target is resolved in the link's own folder, so the link points to itself.
    ASSERT_EQ(::symlink("loop.png", QFile::encodeName(loop).constData()), 0);
    const FileWriteResult refused = WriteWholeFile(NativePath(loop), "picture");
    EXPECT_FALSE(refused.written);
    EXPECT_FALSE(refused.opened);
    EXPECT_EQ(refused.error, QStringLiteral("Too many levels of symbolic links"));
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
    EXPECT_EQ(Entries(), QStringList({"link.png", "loop.png", "picture.png"}));
}

// The window's names are Qt's text, in which a name that is not UTF-8 shows
// with replacement characters: such a name is the file that reads so.
TEST_F(WholeFileWriteTest, ANameShownWithReplacementCharactersIsTheFileThatReadsSo) {
    const std::string folder = QFile::encodeName(dir_.path()).toStdString();
    const QString shown = dir_.filePath(QStringLiteral("w\uFFFD.png"));
    // EF BF BD is the UTF-8 form of U+FFFD, so with no matching file the name is simply encoded as
    // it is shown.
    EXPECT_EQ(NativePath(shown), FilePath(folder + "/w\xEF\xBF\xBD.png"));  // no such file yet
    // The byte FF never occurs in UTF-8, so Qt reads this name as the shown one. The temporary
    // stream closes at the end of the statement, before the name is looked up.
    std::ofstream(folder + "/w\xFF.png") << "old";
    EXPECT_EQ(NativePath(shown), FilePath(folder + "/w\xFF.png"));
    EXPECT_TRUE(WriteWholeFile(NativePath(shown), "new").written);
    const auto entries = std::filesystem::directory_iterator(folder);
    // A single entry proves that the write reached the existing file instead of creating a second
    // one under the encoded replacement character.
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
    std::ifstream written(folder + "/w\xFF.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "new");
    // FE reads as the same character, so two files now match; the choice is ambiguous and the name
    // falls back to its plain encoding.
    std::ofstream(folder + "/w\xFE.png") << "other";
    EXPECT_EQ(NativePath(shown), FilePath(folder + "/w\xEF\xBF\xBD.png"));  // two read so
    EXPECT_EQ(NativePath(Path("plain.png")), FilePath(folder + "/plain.png"));
}

}  // namespace
}  // namespace hexwright
