/*
 * Checks the stored profile against its raw bytes: one test writes the settings file by hand and
 * reads it back through the profile functions, the other changes it through those functions and
 * compares the bytes. Both work on the same user-scope file, so they end by writing an empty
 * settings text over their own.
 */
#include "app/Profile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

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
    QFile file(ProfilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteProfileFile(const QByteArray& content) {
    QFile file(ProfilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

TEST(ProfileTest, AHandEditedLineWithoutQuotesIsReadAsTheTextItIs) {
    const QString text = QStringLiteral(
        "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,1,20,9,1,3,1,6,6,0,6,0,50,2,2,"
        "5");
    // QSettings takes unquoted commas in an INI value as list separators, so a plain read of a,b
    // gives two items; both reads must return the joined text.
    WriteProfileFile("[General]\nsettings=" + text.toLatin1() + "\nwebPage=a,b\n");
    EXPECT_EQ(ReadProfileSettingsText(), text);
    EXPECT_EQ(ReadProfileValue(QStringLiteral("webPage"), QString()), QStringLiteral("a,b"));
    EXPECT_EQ(ReadProfileValue(QStringLiteral("missing"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
    WriteProfileSettingsText(QString());
}

TEST(ProfileTest, AWriteThatFailsLeavesTheProfileAsItWas) {
    WriteProfileSettingsText(QStringLiteral("1,0,1"));
    const QByteArray before = ReadProfileFile();
    // A file that cannot be opened reads as empty too, so without this check two failed reads
    // would compare equal below.
    ASSERT_TRUE(before.contains("1,0,1"));
    {
        const testing::CFileSizeLimit full(0);
        WriteProfileSettingsText(QStringLiteral("2,2,2"));
    }
    EXPECT_EQ(ReadProfileFile(), before);
    WriteProfileSettingsText(QString());
}

}  // namespace
}  // namespace hexwright
