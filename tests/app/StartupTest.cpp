/*
 * Follows a start of the program from its arguments to the world on the board. Arguments are
 * joined into one line and read as a settings file, a world code file or a share link; with none,
 * the stored settings build a world. What cannot be used is reported through the fixture's
 * recorded warnings, and a complete world is built instead. Further tests cover a profile that is
 * a pipe, the folder in which a file dialog starts, and the centring of a window.
 */
#include <sys/stat.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <string>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "app/CommandLine.h"
#include "app/Profile.h"
#include "app/WindowPlacement.h"
#include "settings/ControlIds.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

TEST(CommandLineTest, TheArgumentsFormOnePathWithoutItsQuotes) {
    EXPECT_EQ(CommandLineText({"hexwright"}), "");
    // Arguments are joined by single spaces, so a name with a space in it survives even when the
    // shell was given no quotes.
    EXPECT_EQ(CommandLineText({"hexwright", "my", "world.hwc"}), "my world.hwc");
    // Bytes that are not valid UTF-8 must pass unchanged, as they may be part of a real file name.
    EXPECT_EQ(CommandLineText({"hexwright", "w\xFF", "\xE9.hwc"}), "w\xFF \xE9.hwc");
    EXPECT_EQ(CommandLinePath("\"a b.hws\""), FilePath("a b.hws"));
    // A lone quote leaves an empty path, which a later test expects to see reported as a file that
    // cannot be opened.
    EXPECT_EQ(CommandLinePath("\""), FilePath());
    EXPECT_EQ(CommandLinePath("plain\xFF.hwc"), FilePath("plain\xFF.hwc"));
    // Only the last extension counts, in either case, and it needs its dot.
    EXPECT_TRUE(IsSettingsFilePath("x.HwS"));
    EXPECT_TRUE(IsSettingsFilePath("\xFF.hws"));
    EXPECT_FALSE(IsSettingsFilePath("x.hws.txt"));
    EXPECT_FALSE(IsSettingsFilePath("hws"));
}

class StartupTest : public MainDlgTest {
protected:
    // A world code file's board: a world built elsewhere, then reloaded.
    CWorldBoard SavedWorld(const QString& path) {
        CWorldBoard board;
        board.SetSizeType(3);
        board.Clear();
        board.SetTerrain(6, 2, TerrainKind::Forest);
        board.SetNumber(6, 2, 9);
        // The code is the first line; the line after it must not disturb the reading.
        WriteFile(path, QByteArray::fromStdString(EncodeWorldCode(board)) + "\nmore\n");
        return board;
    }
};

TEST_F(StartupTest, WithoutArgumentsTheRestoredSettingsBuildAWorld) {
    WriteProfileSettingsText(
        QString::fromLatin1(kDefaultSettingsText)
            .replace(QStringLiteral(",1,3,1,6"), QStringLiteral(",0,3,1,6")));  // Random Tiles
    Open();
    // The stored text was altered to select the first method, so this shows that the profile was
    // read and not just the defaults.
    EXPECT_EQ(MainCombo(kMethodList)->currentIndex(), 0);
    EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
    EXPECT_EQ(WorldCodeText().toStdString(), EncodeWorldCode(dialog_->World().mainBoard));
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
}

TEST_F(StartupTest, AQuotedSettingsFileInCapitalsIsAppliedAndBuilt) {
    const QString path = FilePath(QStringLiteral("my settings.HWS"));
    // Halvane Classic with every keep, the 19-hex board, all land.
    WriteFile(path,
              "1,0,1,0,1,0,4,3,4,3,4,0,1,1,2,2,2,2,2,2,2,2,1,1,1,1,1,1,4,6,19,9,0,3\nignored");
    Open(QLatin1Char('"') + path + QLatin1Char('"'));
    // Its last ten values are missing and took their defaults, which is said.
    ASSERT_EQ(dialogs_.warnings.size(), 1);
    // The file's first line gives 34 of the 44 values, which leaves 10 to report.
    EXPECT_TRUE(dialogs_.warnings[0].startsWith("10 of the 44 values"))
        << dialogs_.warnings[0].toStdString();
    EXPECT_EQ(MainCombo(kSizeList)->currentText(), QStringLiteral("19 Hexes (Hexagon + Water)"));
    EXPECT_EQ(dialog_->World().mainBoard.sizeType, 6);
    EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
}

TEST_F(StartupTest, OtherFilesAreWorldCodesShownWithoutABuild) {
    for (const QString& name :
         {QStringLiteral("a world.hwc"), QStringLiteral("world.txt"), QStringLiteral("world")}) {
        const QString path = FilePath(name);
        const CWorldBoard saved = SavedWorld(path);
        Open(path);  // unquoted, spaces and all
        // The saved board has a single hex set, so equality also shows that no world was built
        // over it.
        EXPECT_TRUE(dialog_->World().mainBoard == saved) << name.toStdString();
        EXPECT_EQ(WorldCodeText().toStdString(), EncodeWorldCode(saved));
        EXPECT_TRUE(dialogs_.warnings.isEmpty());
        Close();
    }
}

TEST_F(StartupTest, AShareLinkOpensItsWorldAndANewerOneIsReportedThenAWorldIsBuilt) {
    CWorldBoard board;
    board.SetSizeType(3);
    board.Clear();
    board.SetTerrain(6, 2, TerrainKind::Hills);
    board.SetNumber(6, 2, 5);
    const QString code = QString::fromStdString(EncodeWorldCode(board));
    Open(QStringLiteral("https://example.org/play/#w=") + code + QStringLiteral("&v=1"));
    EXPECT_TRUE(dialog_->World().mainBoard == board);
    EXPECT_EQ(WorldCodeText(), code);
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
    Close();

    // The part from the # on is enough without an address before it. The code is the one that
    // opened above, but with version 9 it is reported and a complete world is built.
    Open(QStringLiteral("#w=") + code + QStringLiteral("&v=9"));
    EXPECT_EQ(dialogs_.warnings.size(), 1);
    EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
}

// A name that is not UTF-8 opens that very file, never the one whose name
// its replacement characters spell; in a file dialog, where Qt shows such a
// name with replacement characters, choosing it names its own bytes.
TEST_F(StartupTest, FileNamesThatAreNotUtf8NameTheirOwnFile) {
    const std::string folder = QFile::encodeName(files_.path()).toStdString();
    // The byte FF never occurs in valid UTF-8, so a QString made from this name would lose it. The
    // path is therefore kept as bytes and the file is written with a standard stream.
    const std::string own = folder + "/w\xFF.hwc";
    const QString replaced = files_.filePath(QStringLiteral("w\uFFFD.hwc"));
    const CWorldBoard saved = SavedWorld(replaced);
    std::ofstream(own, std::ios::binary) << EncodeWorldCode(saved) << "\n";
    // The look-alike file gets content of its own, so opening it by mistake would show in the
    // comparison with the saved board.
    WriteFile(replaced, "GEQABEQABEQABQYABEQABEQABEQAgAB");
    Open(own);
    EXPECT_TRUE(dialog_->World().mainBoard == saved);
    EXPECT_TRUE(dialogs_.warnings.isEmpty());

    // The dialog's answer below is the name with the replacement character. With no such file
    // left, it has to be traced to the file whose bytes Qt shows in that way.
    ASSERT_TRUE(QFile::remove(replaced));
    dialogs_.chosenPaths.push_back(replaced);
    Run(kSaveWorldCodeCommand);
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
    std::ifstream written(own, std::ios::binary);
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, EncodeWorldCode(saved));
    // Saving under the displayed name would have created this second file.
    EXPECT_FALSE(QFile::exists(replaced));
}

// A profile that is a pipe would hang the window at start and at exit: it
// starts with its defaults, says so once, and leaves the pipe alone.
TEST_F(StartupTest, AProfileThatIsAPipeIsReportedOnceAndLeftAlone) {
    const QString profile =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Hexwright"))
            .fileName();
    // Fails when there is no profile yet, so the test relies on one being there already.
    ASSERT_TRUE(QFile::remove(profile));
    ASSERT_EQ(::mkfifo(QFile::encodeName(profile).constData(), 0600), 0);
    Open();
    // Gives warnings that arrive through the event loop time to appear, so that a second one would
    // be counted too.
    QTest::qWait(50);
    EXPECT_EQ(dialogs_.warnings.size(), 1);
    // value(0) gives an empty string for an empty list, where operator[] would be out of range.
    EXPECT_TRUE(dialogs_.warnings.value(0).contains(QStringLiteral("pipe")));
    EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
    Close();
    EXPECT_EQ(dialogs_.warnings.size(), 1);
    // Had closing the window replaced the pipe with a new profile, this would be a regular file.
    EXPECT_FALSE(QFileInfo(profile).isFile());
    ASSERT_TRUE(QFile::remove(profile));
}

TEST_F(StartupTest, AFileThatCannotBeOpenedIsReportedThenAWorldIsBuilt) {
    // Looks like two file names but must be taken, and reported, as one.
    const QString missing = FilePath(QStringLiteral("a.hwc b.hwc"));
    const std::pair<QString, QString> cases[] = {
        {missing, QStringLiteral("Could not open the file: ") + missing},
        {QStringLiteral("\""), QStringLiteral("Could not open the file: ")},
    };
    for (const auto& [commandLine, message] : cases) {
        // The recorded warnings outlast a closed window, so each case starts with an empty list.
        dialogs_.warnings.clear();
        Open(commandLine);
        EXPECT_EQ(dialogs_.warnings, QStringList({message}));
        EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
        Close();
    }
}

TEST(FileDialogFolderTest, EachKindOfFileStartsInItsLastFolderElseInTheHomeFolder) {
    QTemporaryDir folder;
    RememberFolder(QStringLiteral("hwc"), folder.filePath(QStringLiteral("world.hwc")));
    // The subfolder "gone" is never created, so the remembered folder does not exist and the home
    // folder takes its place.
    RememberFolder(QStringLiteral("jpg"), folder.filePath(QStringLiteral("gone/world.jpg")));
    EXPECT_EQ(StartFolder(QStringLiteral("hwc")), folder.path());
    EXPECT_EQ(StartFolder(QStringLiteral("hws")), QDir::homePath()) << "never chosen";
    EXPECT_EQ(StartFolder(QStringLiteral("jpg")), QDir::homePath()) << "no longer there";

    // The real dialog opens there.
    QString shownFolder;
    // ChooseFile blocks in the dialog's own event loop, so the timer is set before the call and
    // fires inside that loop. It notes the folder and rejects the dialog, which lets the call
    // return with nothing chosen.
    QTimer::singleShot(0, [&shownFolder] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shownFolder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    CQtUserDialogs dialogs;
    const FileDialogRequest request{FileDialogRequest::Mode::Open,
                                    {QStringLiteral("Halvane World Codes (*.hwc)")},
                                    QStringLiteral("hwc")};
    EXPECT_FALSE(dialogs.ChooseFile(nullptr, request));
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
}

TEST(WindowPlacementTest, AWindowIsCentredOnTheScreensAvailableArea) {
    QWidget window;
    const QRect available = window.screen()->availableGeometry();
    // One window that fits and one that is 100 pixels too large each way.
    for (const QSize size : {QSize(300, 200), available.size() + QSize(100, 100)}) {
        window.resize(size);
        window.move(0, 0);
        CentreOnScreen(window);
        if (size.width() < available.width()) {
            // One pixel of tolerance, since an odd difference between the two sizes cannot be
            // halved exactly.
            EXPECT_LE(std::abs(window.frameGeometry().center().x() - available.center().x()), 1);
            EXPECT_LE(std::abs(window.frameGeometry().center().y() - available.center().y()), 1);
        } else {
            // Centring would put the window's top left corner off the screen, by 50 pixels for an
            // excess of 100, so it is held at the area's corner.
            EXPECT_EQ(window.frameGeometry().topLeft(), available.topLeft()) << "too large";
        }
    }
}

}  // namespace
}  // namespace hexwright
