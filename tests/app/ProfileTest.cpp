/*
 * Checks the stored profile from both sides: the tests plant or inspect the raw bytes of the
 * user's settings file and compare them with what the profile's read, write and problem functions
 * give. All of them work on one file, whose path is taken once from QSettings, so what one test
 * leaves there the next one finds. Three of the four tests therefore finish by writing an empty
 * settings text.
 */
#include "app/Profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSettings>
#include <functional>
#include <optional>

#include "../render/FileSizeLimit.h"

namespace hexwright {
namespace {

// Taken once: a settings object made later would write the changes a failed
// write left in Qt's memory.
const QString& ProfilePath() {
    static const QString path =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Hexwright"))
            .fileName();
    return path;
}

QByteArray ReadProfileFile() {
    // A file that cannot be opened gives the same empty array as an empty file, so a caller that
    // compares two reads must first make sure that one of them holds something.
    QFile file(ProfilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteProfileFile(const QByteArray& content) {
    // Replaces the whole content. A failed ASSERT leaves only this helper; the calling test runs
    // on.
    QFile file(ProfilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

TEST(ProfileTest, AHandEditedLineWithoutQuotesIsReadAsTheTextItIs) {
    const QString text = QStringLiteral(
        "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,1,20,9,1,3,1,6,6,0,6,0,50,2,2,"
        "5");
    // QSettings takes an INI value with commas but no quotes for a list of strings, so both values
    // here come back as lists that must be joined into the text again.
    WriteProfileFile("[General]\nsettings=" + text.toLatin1() + "\nwebPage=a,b\n");
    EXPECT_EQ(ReadProfileSettingsText(), text);
    EXPECT_EQ(ReadProfileValue(QStringLiteral("webPage"), QString()), QStringLiteral("a,b"));
    EXPECT_EQ(ReadProfileValue(QStringLiteral("missing"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
    WriteProfileSettingsText(QString());
}

// Yes/no values are stored as 1 and 0, the text earlier versions wrote;
// only a 1 reads as yes.
TEST(ProfileTest, AYesNoValueIsStoredAsOneOrZero) {
    WriteProfileFlag(QStringLiteral("flagOn"), true);
    WriteProfileFlag(QStringLiteral("flagOff"), false);
    EXPECT_EQ(ReadProfileValue(QStringLiteral("flagOn"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ReadProfileValue(QStringLiteral("flagOff"), QString()), QStringLiteral("0"));
    EXPECT_TRUE(ReadProfileFlag(QStringLiteral("flagOn")));
    EXPECT_FALSE(ReadProfileFlag(QStringLiteral("flagOff")));
    // The flag that has just read as yes is overwritten each time, so every no comes from the new
    // text.
    for (const char* text : {"true", "yes", "2", ""}) {
        WriteProfileValue(QStringLiteral("flagOn"), QString::fromLatin1(text));
        EXPECT_FALSE(ReadProfileFlag(QStringLiteral("flagOn"))) << text;
    }
    EXPECT_FALSE(ReadProfileFlag(QStringLiteral("missing")));
}

TEST(ProfileTest, AWriteThatFailsLeavesTheProfileAsItWas) {
    WriteProfileSettingsText(QStringLiteral("1,0,1"));
    const QByteArray before = ReadProfileFile();
    // Without this check two failed reads, both empty, would compare as equal below.
    ASSERT_TRUE(before.contains("1,0,1"));
    {
        // The limit lives only for this block, so the comparison and the last write run without
        // it.
        const testing::CFileSizeLimit full(0);
        WriteProfileSettingsText(QStringLiteral("2,2,2"));
    }
    EXPECT_EQ(ReadProfileFile(), before);
    WriteProfileSettingsText(QString());
}

// A profile that is a pipe, a device or a runaway file would hang the
// program or fill its memory: it is neither read nor written, and the
// program says why.
TEST(ProfileTest, AProfileThatIsNoSettingsFileIsLeftAlone) {
    WriteProfileSettingsText(QStringLiteral("1,0,1"));
    ASSERT_FALSE(ProfileProblem());
    const QByteArray path = QFile::encodeName(ProfilePath());
    // A valid settings line comes before 2 MiB of padding: a reader that took in even the start
    // would return 2,2,2 and not the empty text expected below.
    const QByteArray runaway = "[General]\nsettings=2,2,2\n" + QByteArray(2 * 1024 * 1024, '#');
    // The runaway file must stay last, because its size is checked after the loop.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(path.constData(), 0600), 0); },
        [&] { ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); },
        [&] { WriteProfileFile(runaway); },
    };
    for (const auto& make : makers) {
        // Both mkfifo and symlink fail on a path that exists. Removing a link deletes the link and
        // not the device it points to.
        ASSERT_TRUE(QFile::remove(ProfilePath()));
        make();
        const std::optional<QString> problem = ProfileProblem();
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(ProfilePath())) << problem->toStdString();
        EXPECT_EQ(ReadProfileSettingsText(), QString());
        EXPECT_EQ(ReadProfileValue(QStringLiteral("webPage"), QStringLiteral("fallback")),
                  QStringLiteral("fallback"));
        // Neither write may reach the file. On the pipe an ordinary open for writing would wait
        // for a reader and hang the test.
        WriteProfileSettingsText(QStringLiteral("3,3,3"));
        WriteProfileValue(QStringLiteral("webPage"), QStringLiteral("x"));
    }
    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_size, static_cast<off_t>(runaway.size()));
    ASSERT_TRUE(QFile::remove(ProfilePath()));
    // A missing profile is no problem, and the next write creates it afresh.
    EXPECT_FALSE(ProfileProblem());
    WriteProfileSettingsText(QStringLiteral("4,4,4"));
    EXPECT_EQ(ReadProfileSettingsText(), QStringLiteral("4,4,4"));
    WriteProfileSettingsText(QString());
}

}  // namespace
}  // namespace hexwright
