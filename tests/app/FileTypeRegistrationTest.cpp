/*
 * Tests the registration of the two file types against a temporary data folder, with commands
 * recorded instead of run. Each test registers, reads the files written, then changes or empties
 * some and registers again to see which are left alone and which are written anew. The list
 * returned names the extensions registered by that call. Where the system already knows an
 * extension, the test that needs it is skipped.
 */
#include "app/FileTypeRegistration.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

namespace hexwright {
namespace {

// A missing file and an empty one both give an empty result, so a check for content covers both.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Registration is skipped for an extension the desktop already knows.
bool QMimeDatabaseKnowsNothingAbout(const char* extension) {
    // Matches by name alone, so the file needn't exist. The default type is Qt's answer when
    // nothing matches.
    return QMimeDatabase()
        .mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension)
        .isDefault();
}

class FileTypeRegistrationTest : public ::testing::Test {
protected:
    FileTypeEnvironment Environment() {
        FileTypeEnvironment environment;
        environment.dataHome = home_.path();
        // The space in the path makes the test cover the quoting in the desktop entry.
        environment.programPath = "/opt/Hex Wright/bin/hexwright";
        environment.iconResource = ":/icons/hexwright-256.png";
        // The callback writes into this fixture, so the environment must not be used after the
        // test has ended.
        environment.runCommand = [this](const QString& program, const QStringList& arguments) {
            commands_.append(program + " " + arguments.join(' '));
        };
        return environment;
    }
    QString Path(const QString& relative) const { return home_.filePath(relative); }

    QTemporaryDir home_;
    QStringList commands_;
};

TEST_F(FileTypeRegistrationTest, WritesBothTypesOnceAndNeverOverwrites) {
    if (!QMimeDatabaseKnowsNothingAbout("hwc"))
        GTEST_SKIP() << "the system already knows .hwc";
    EXPECT_EQ(RegisterFileTypes(Environment()), QStringList({"hwc", "hws"}));

    const QByteArray worldCodes = ReadAll(Path("mime/packages/Halvane.World.Code.xml"));
    EXPECT_TRUE(worldCodes.contains("<glob pattern=\"*.hwc\"/>"));
    EXPECT_TRUE(worldCodes.contains("<comment>Halvane World Code</comment>"));
    EXPECT_TRUE(ReadAll(Path("mime/packages/Hexwright.Settings.xml"))
                    .contains("<comment>Hexwright Settings</comment>"));
    const QByteArray entry = ReadAll(Path("applications/hexwright.desktop"));
    // The program path is quoted because of its space, while %f stays outside the quotes as an
    // argument of its own.
    EXPECT_TRUE(entry.contains("Exec=\"/opt/Hex Wright/bin/hexwright\" %f\n"));
    EXPECT_TRUE(
        entry.contains("MimeType=application/x-halvane-world-code;"
                       "application/x-hexwright-settings;"));
    EXPECT_FALSE(ReadAll(Path("icons/hicolor/256x256/apps/hexwright.png")).isEmpty());

    // A changed file is the user's or another program's: it stays as it is.
    QFile changed(Path("mime/packages/Halvane.World.Code.xml"));
    // WriteOnly truncates, so the file then holds nothing but the new text.
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("theirs");
    changed.close();
    // Drops the commands of the first registration, so the last check sees those of the second
    // alone.
    commands_.clear();
    EXPECT_TRUE(RegisterFileTypes(Environment()).isEmpty());
    EXPECT_EQ(ReadAll(Path("mime/packages/Halvane.World.Code.xml")), "theirs");
    EXPECT_TRUE(commands_.isEmpty());
}

TEST_F(FileTypeRegistrationTest, OneMissingTypeIsRegisteredAlone) {
    if (!QMimeDatabaseKnowsNothingAbout("hws"))
        GTEST_SKIP() << "the system already knows .hws";
    // QFile doesn't create folders, so the path must exist before the file is opened.
    QDir().mkpath(Path("mime/packages"));
    QFile present(Path("mime/packages/Halvane.World.Code.xml"));
    ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    present.write("theirs");
    present.close();
    // The file already present for the other type keeps it out of the list, and its content stays
    // as it was.
    EXPECT_EQ(RegisterFileTypes(Environment()), QStringList({"hws"}));
    EXPECT_EQ(ReadAll(Path("mime/packages/Halvane.World.Code.xml")), "theirs");
}

// A full disk at the first start leaves empty files behind; the next start
// writes them whole instead of taking them for a registration.
TEST_F(FileTypeRegistrationTest, FilesLeftEmptyAreWrittenAgain) {
    if (!QMimeDatabaseKnowsNothingAbout("hwc") || !QMimeDatabaseKnowsNothingAbout("hws"))
        GTEST_SKIP() << "the system already knows the file types";
    const char* files[] = {"mime/packages/Halvane.World.Code.xml",
                           "mime/packages/Hexwright.Settings.xml", "applications/hexwright.desktop",
                           "icons/hicolor/256x256/apps/hexwright.png"};
    ASSERT_EQ(RegisterFileTypes(Environment()), QStringList({"hwc", "hws"}));
    // Each round empties one file and ends with it restored, so the next round starts from a
    // complete set again.
    for (const char* emptied : files) {
        SCOPED_TRACE(emptied);
        const QByteArray whole = ReadAll(Path(emptied));
        ASSERT_FALSE(whole.isEmpty());
        // Cuts the file to no bytes but leaves it in place, which is a different case from a
        // missing file.
        QFile(Path(emptied)).resize(0);
        // Any of the four files alone is enough to cause a new registration, the icon and the
        // desktop entry included.
        EXPECT_FALSE(RegisterFileTypes(Environment()).isEmpty());
        EXPECT_EQ(ReadAll(Path(emptied)), whole);
        // Once the file is whole, a further call finds nothing to do, so the repair happens once
        // and not at every start.
        EXPECT_TRUE(RegisterFileTypes(Environment()).isEmpty()) << "whole again";
    }
}

}  // namespace
}  // namespace hexwright
