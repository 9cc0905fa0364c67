/*
 * Checks how an image format is chosen and what saving a picture does to the disk, on success and
 * on failure. The first tests cover the lookups by index and by name and ask Qt for its writers,
 * without touching files. The others share a fixture with a temporary folder, save there through
 * SaveWorldImage or SaveImage, and read the bytes back. A failed save must report a reason and
 * leave what was there before unchanged.
 */
#include "render/ImageExport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "../balance/BalanceBoards.h"
#include "SyntheticSheets.h"

namespace hexwright {
namespace {

using test::SizedBoard;
using testing::SyntheticSheets;

// Indices 1 to 3 select a format; 0, 4 and -1 stand for values outside that range and fall back to
// JPEG.
TEST(ImageExportTest, TypeIndexAloneChoosesTheFormat) {
    const std::pair<int, ImageFormat> cases[] = {
        {1, ImageFormat::Jpeg}, {2, ImageFormat::Png},  {3, ImageFormat::Bmp},
        {0, ImageFormat::Jpeg}, {4, ImageFormat::Jpeg}, {-1, ImageFormat::Jpeg},
    };
    for (const auto& [index, format] : cases)
        EXPECT_EQ(ImageFormatForTypeIndex(index), format) << index;
}

TEST(ImageExportTest, FormatNamesAreRecognisedInAnyCase) {
    EXPECT_EQ(ImageFormatFromName(QStringLiteral("jpeg")), ImageFormat::Jpeg);
    EXPECT_EQ(ImageFormatFromName(QStringLiteral("JPG")), ImageFormat::Jpeg);
    EXPECT_EQ(ImageFormatFromName(QStringLiteral("Png")), ImageFormat::Png);
    EXPECT_EQ(ImageFormatFromName(QStringLiteral("bmp")), ImageFormat::Bmp);
    // An unknown name gives no format instead of a default, unlike an unknown type index; the null
    // string is treated the same way.
    EXPECT_EQ(ImageFormatFromName(QStringLiteral("gif")), std::nullopt);
    EXPECT_EQ(ImageFormatFromName(QString()), std::nullopt);
}

// Qt can load image formats as plugins at run time, so a writer may be absent even though the
// program builds and links.
TEST(ImageExportTest, AllThreeWritersArePresent) {
    EXPECT_EQ(MissingImageWriters(), QStringList());
}

// GoogleTest makes a new fixture object for each test, so tests never see one another's files, and
// QTemporaryDir removes the folder when the object goes.
class ImageExportFileTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with an invalid
    // folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A file that cannot be opened reads as empty, so compare the result with contents that are
    // not empty.
    QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The ASSERT needs a function returning void, and it leaves just this helper, not the calling
    // test. The data reaches the disk when the QFile is destroyed on return.
    void WriteFile(const QString& path, const QByteArray& data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QTemporaryDir dir;
};

TEST_F(ImageExportFileTest, ChosenFormatWinsOverTheFileNamesExtension) {
    struct Case {
        ImageFormat format;
        const char* fileName;
        QByteArray signature;
        QByteArray readerFormat;
    };
    // The names carry a wrong extension or none, so a save that let the name decide would produce
    // the wrong signature.
    const Case cases[] = {
        {ImageFormat::Jpeg, "world.png", QByteArray("\xFF\xD8\xFF"), "jpeg"},
        {ImageFormat::Png, "world.jpg", QByteArray("\x89PNG"), "png"},
        {ImageFormat::Bmp, "world.png", QByteArray("BM"), "bmp"},
        {ImageFormat::Png, "world", QByteArray("\x89PNG"), "png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const QString path = dir.filePath(QLatin1String(c.fileName));
        const ImageSaveResult result =
            SaveWorldImage(SizedBoard(13), SyntheticSheets(), NativePath(path), c.format);
        ASSERT_TRUE(result.saved) << result.error.toStdString();
        EXPECT_TRUE(ReadFile(path).startsWith(c.signature));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.readerFormat);
        EXPECT_EQ(reader.size(), QSize(757, 681));
    }
}

TEST_F(ImageExportFileTest, SavingIntoAMissingFolderFailsWithAReason) {
    const QString path = dir.filePath(QStringLiteral("missing/world.png"));
    const ImageSaveResult result =
        SaveWorldImage(SizedBoard(0), SyntheticSheets(), NativePath(path), ImageFormat::Png);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ImageExportFileTest, FailedSaveLeavesTheExistingFileIntact) {
    const QString path = dir.filePath(QStringLiteral("world.png"));
    WriteFile(path, "a good old picture");
    // A null picture cannot be encoded, which makes the save fail although the folder and the file
    // are writable.
    const ImageSaveResult result = SaveImage(QImage(), NativePath(path), ImageFormat::Png);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(ReadFile(path), "a good old picture");
    // The listing also catches a temporary file left behind by the failed save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"world.png"});
}

TEST_F(ImageExportFileTest, SaveOverAFolderFailsAndLeavesItAlone) {
    const QString path = dir.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
    WriteFile(path + QStringLiteral("/inside.txt"), "kept");
    const ImageSaveResult result =
        SaveWorldImage(SizedBoard(0), SyntheticSheets(), NativePath(path), ImageFormat::Bmp);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(ReadFile(path + QStringLiteral("/inside.txt")), "kept");
    // QDir::Files leaves out the folder "pictures" itself, so an empty list means that no stray
    // file was left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ImageExportFileTest, SaveIntoAReadOnlyFolderLeavesTheExistingFileIntact) {
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString path = folder + QStringLiteral("/world.jpg");
    WriteFile(path, "a good old picture");
    // Without the write right no file can be created in the folder, while the execute right is
    // kept so that world.jpg can still be reached. The file's own rights are unchanged: writing
    // straight into it would work, so the expected failure requires a save that needs a new file
    // in the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    // Some users, such as root, are not held back by permission bits; for them the save would
    // succeed and the test would prove nothing.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        // GTEST_SKIP returns at once, so the rights are given back first; otherwise the temporary
        // folder could not be emptied.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    const ImageSaveResult result =
        SaveWorldImage(SizedBoard(0), SyntheticSheets(), NativePath(path), ImageFormat::Jpeg);
    // Restored before the checks, so that cleaning up works whatever they find.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(ReadFile(path), "a good old picture");
}

}  // namespace
}  // namespace hexwright
