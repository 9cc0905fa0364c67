/*
 * Drives the main window through its lists, sliders, buttons and commands, and checks that the
 * model, the labels, the board and its world code stay in step. The fixture's dialogs_ replaces
 * the real message and file dialogs: a test sets answerYes and queues chosenPaths before a
 * command, then reads warnings, questions and fileRequests after it. Those records pile up, so
 * tests that loop over cases clear the ones they count. Tests of loading usually build a different
 * board or change the settings first, because otherwise a load that did nothing would pass.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "settings/ControlIds.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

using CommandsTest = MainDlgTest;

// A settings text with some fields replaced: field number, value.
QByteArray DefaultSettingsWith(std::initializer_list<std::pair<int, int>> changes) {
    // Field numbers count from 0, so {30, 0} replaces the 31st value. A number must lie within the
    // default text's fields, since indexing does not extend the list.
    QList<QByteArray> fields = QByteArray(kDefaultSettingsText).split(',');
    for (const auto& [field, value] : changes)
        fields[field] = QByteArray::number(value);
    return fields.join(',');
}

// One choice in the preset list has to reach controls on several pages. The size list shows the
// chain: it has 9 entries only once the preset has changed a Sets list, and the preset's size must
// then be selected among the refilled entries.
TEST_F(CommandsTest, PresetSetsSetsPoolsSizeAndSplit) {
    Open();
    Choose(MainCombo(kPresetList), 1);  // Halvane Classic
    EXPECT_EQ(PageCombo(kKeepsSetsList)->currentIndex(), 1);
    EXPECT_EQ(MainCombo(kSizeList)->currentText(), QStringLiteral("19 Hexes (Hexagon + Water)"));
    EXPECT_EQ(MainCombo(kSizeList)->count(), 9);
    EXPECT_EQ(static_cast<QSlider*>(Control(kTileSlider))->value(), 19);
    // All 19 hexes are land here, so the two labels read 0/19 and 19/19.
    EXPECT_EQ(static_cast<QLabel*>(Control(kSeaLabel))->text(), QStringLiteral("Sea Tiles: 0/19"));
    EXPECT_EQ(static_cast<QLabel*>(Control(kLandLabel))->text(),
              QStringLiteral("Land Tiles: 19/19"));
    EXPECT_EQ(MainCombo(kPortsList)->currentIndex(), 9);
    EXPECT_EQ(PageCombo(kGenericPortList)->currentIndex(), 4);
}

TEST_F(CommandsTest, SetsChangesRefillTheDependentLists) {
    Open();
    // Any Sets list refreshes, not only the first.
    EXPECT_EQ(MainCombo(kSizeList)->count(), 5);
    // One changed Sets list takes the size list from 5 entries to 9; the next one, on another
    // list, must extend the pasture choices.
    Choose(PageCombo(kKeepsSetsList), 1);
    EXPECT_EQ(MainCombo(kSizeList)->count(), 9);
    Choose(PageCombo(kClassicExtensionSetsList), 2);
    EXPECT_GT(PageCombo(kPastureList)->count(), 6);
}

TEST_F(CommandsTest, SlidersWriteIntoTheModelAndLabels) {
    Open();
    Choose(MainCombo(kMethodList), 2);
    // The slider holds whole hundredths, so position 37 is shown as 0.37.
    static_cast<QSlider*>(Control(kHillSlider))->setValue(37);
    EXPECT_EQ(static_cast<QLabel*>(Control(kHillLabel))->text(),
              QStringLiteral("Hill Factor: 0.37"));
    // The sea is what the land leaves over: 39 hexes less 30 land tiles makes 9.
    static_cast<QSlider*>(Control(kTileSlider))->setValue(30);
    EXPECT_EQ(static_cast<QLabel*>(Control(kSeaLabel))->text(), QStringLiteral("Sea Tiles: 9/39"));
    EXPECT_EQ(dialog_->Model().Slider(kTileSlider).Position(), 30);
}

// Each case loads settings that cannot be built, and the refusal must leave both the board and the
// code box as they were. The shortages follow from the needs: 20 land tiles against a pool of 3
// lack 17, 20 chips against 1 lack 19, and 9 ports against 4 lack 5.
TEST_F(CommandsTest, RefusedBuildsShowTheirPoolMessageAndChangeNothing) {
    struct Case {
        QByteArray settings;
        QString message;
    };
    const Case cases[] = {
        {DefaultSettingsWith({{6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 3}}),
         "The land pool is too small by 17 tiles. Either increase the number of lands in the land "
         "pool, or decrease the number of land tiles to be used."},
        {DefaultSettingsWith({{13, 0},
                              {14, 0},
                              {15, 0},
                              {16, 0},
                              {17, 0},
                              {18, 0},
                              {19, 0},
                              {20, 0},
                              {21, 0},
                              {22, 1}}),
         "The number pool is too small by 19 chips. Either increase the number of numbers in the "
         "number pool, or decrease the number of land tiles to be used."},
        {DefaultSettingsWith({{23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {28, 4}}),
         "The port pool is too small by 5 pieces. Either increase the number of ports in the port "
         "pool, or decrease the number of ports to be used."},
        // Offered the land count that fits, declined.
        {DefaultSettingsWith({{30, 0}}),
         "There are not enough sea hexes to fill all of the empty spaces. Please increase the "
         "number of land tiles used by at least "},
    };
    Open();
    // The last case asks a question instead of warning, and a Yes would change the land count and
    // build.
    dialogs_.answerYes = false;
    for (const Case& c : cases) {
        dialogs_.warnings.clear();
        dialogs_.questions.clear();
        LoadSettingsText(c.settings);
        // Taken after the settings are loaded, so that the comparison covers the build command
        // alone.
        const CWorldBoard before = dialog_->World().mainBoard;
        const QString code = WorldCodeText();
        Run(kBuildWorldCommand);
        // A refusal may arrive as a warning or as a question. The sum checked next proves there
        // was exactly one, which also makes told[0] valid.
        const QStringList& told =
            dialogs_.warnings.isEmpty() ? dialogs_.questions : dialogs_.warnings;
        ASSERT_EQ(dialogs_.warnings.size() + dialogs_.questions.size(), 1)
            << c.message.toStdString();
        EXPECT_TRUE(told[0].startsWith(c.message)) << told[0].toStdString();
        EXPECT_TRUE(dialog_->World().mainBoard == before);
        EXPECT_EQ(WorldCodeText(), code);
    }
    // Both records are cleared at the start of each turn, so this count belongs to the last case
    // only.
    EXPECT_EQ(dialogs_.questions.size(), 1) << "only too little sea has a remedy to offer";
}

TEST_F(CommandsTest, TooLittleSeaOffersTheLandCountThatFitsAndBuildsWithIt) {
    Open();
    LoadSettingsText(DefaultSettingsWith({{30, 0}}));
    const QString before = WorldCodeText();
    dialogs_.answerYes = true;
    Run(kBuildWorldCommand);
    ASSERT_EQ(dialogs_.questions.size(), 1);
    // Read after the Yes, so it is the count the window has put into the model. The question must
    // have quoted the same number, and the slider must show it.
    const int land = dialog_->Model().Slider(kTileSlider).Position();
    EXPECT_TRUE(
        dialogs_.questions[0].contains(QStringLiteral("Set the land tiles to %1,").arg(land)))
        << dialogs_.questions[0].toStdString();
    EXPECT_GT(land, 0);
    EXPECT_EQ(static_cast<QSlider*>(Control(kTileSlider))->value(), land);
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
    EXPECT_NE(WorldCodeText(), before) << "Yes builds at once";
    EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
}

// The default sets on 53 hexes: the land pool's 20 tiles are all in use.
TEST_F(CommandsTest, TooLittleSeaOffersNothingThePoolsCannotGive) {
    Open();
    QComboBox* sizes = MainCombo(kSizeList);
    const int entry = sizes->findText(QStringLiteral("53"), Qt::MatchStartsWith);
    ASSERT_GE(entry, 0);
    Choose(sizes, entry);
    // Guards the premise: the change of size must leave the land at 20, the whole pool, or the
    // refusal below would be tested under other conditions.
    ASSERT_EQ(dialog_->Model().Slider(kTileSlider).Position(), 20);
    Run(kBuildWorldCommand);
    // More land would fill the gaps but run into the land pool's own limit, so there is no count
    // to offer. The window warns instead, names no number and points to a smaller board.
    EXPECT_TRUE(dialogs_.questions.isEmpty());
    ASSERT_EQ(dialogs_.warnings.size(), 1);
    EXPECT_FALSE(dialogs_.warnings[0].contains(QStringLiteral("at least")))
        << dialogs_.warnings[0].toStdString();
    EXPECT_TRUE(dialogs_.warnings[0].contains(QStringLiteral("smaller board")));
}

TEST_F(CommandsTest, LoadCodeIgnoresSpacesAndLineBreaksAndShowsTheCleanCode) {
    Open();
    const QString clean = WorldCodeText();
    auto* box = static_cast<QLineEdit*>(Control(kWorldCodeEdit));
    Choose(MainCombo(kSpeedList), 3);
    Run(kBuildWorldCommand);
    ASSERT_NE(WorldCodeText(), clean);
    // Puts spaces at the front, a line break after the tenth character and a Windows line end at
    // the back, as a code copied from wrapped text may have.
    box->setText(QStringLiteral("  ") + clean.left(10) + QStringLiteral(" \n ") + clean.mid(10) +
                 QStringLiteral("\r\n"));
    static_cast<QPushButton*>(Control(kLoadCodeButton))->click();
    EXPECT_EQ(WorldCodeText(), clean);
    // Encoding the loaded board must give the same code back, which shows that the board was
    // decoded and not just the box tidied.
    EXPECT_EQ(EncodeWorldCode(dialog_->World().mainBoard), clean.toStdString());
}

TEST_F(CommandsTest, TheCodeBoxAndWorldCodeFilesTakeShareLinksAndRefuseNewerOnes) {
    Open();
    const CWorldBoard first = dialog_->World().mainBoard;
    const QString code = WorldCodeText();
    const QString link = QStringLiteral("https://example.org/play/#w=") + code;
    const QString path = FilePath(QStringLiteral("link.hwc"));
    auto* box = static_cast<QLineEdit*>(Control(kWorldCodeEdit));
    const auto loadFromBox = [&](const QString& text) {
        box->setText(text);
        static_cast<QPushButton*>(Control(kLoadCodeButton))->click();
    };
    // The path has to be queued before the command runs, because the command asks for it straight
    // away.
    const auto loadFromFile = [&](const QString& text) {
        WriteFile(path, text.toUtf8() + "\n");
        dialogs_.chosenPaths.push_back(path);
        Run(kLoadWorldCodeCommand);
    };
    // The two lambdas have different types, so std::function is what lets one array hold both and
    // the same checks run over box and file.
    const std::function<void(const QString&)> loads[] = {loadFromBox, loadFromFile};
    for (const auto& load : loads) {
        Run(kBuildWorldCommand);
        ASSERT_FALSE(dialog_->World().mainBoard == first);
        // The link sits in a sentence: words stand before it and a full stop follows "v=1".
        // Neither may spoil the code or the format number.
        load(QStringLiteral("Our board: ") + link + QStringLiteral("&v=1."));
        EXPECT_TRUE(dialog_->World().mainBoard == first);
        EXPECT_EQ(WorldCodeText(), code);
        EXPECT_TRUE(dialogs_.warnings.isEmpty());

        Run(kBuildWorldCommand);
        // The board just built differs from the link's, so an unchanged board proves that the
        // newer link was refused as a whole, even though its code is readable.
        const CWorldBoard shown = dialog_->World().mainBoard;
        load(link + QStringLiteral("&v=2"));
        EXPECT_TRUE(dialog_->World().mainBoard == shown);
        EXPECT_EQ(dialogs_.warnings,
                  QStringList({"This link was made by a newer Hexwright (format 2); this "
                               "Hexwright reads format 1."}));
        // The second loader starts by expecting no warnings, so this one must not be carried over.
        dialogs_.warnings.clear();
    }
}

TEST_F(CommandsTest, ALongWorldCodeShowsItsStartAfterABuildAndALoad) {
    // The largest preset's settings, built at start-up: the 67-hex board.
    const QString settings = FilePath("largest.hws");
    // The file must exist before Open, which builds its first board from these settings.
    WriteFile(settings,
              "2,2,2,2,1,1,14,14,14,14,14,6,10,8,12,12,12,12,12,12,12,12,8,6,4,"
              "4,4,4,24,5,67,46,1,3,1,6,6,0,6,0,50,2,2,5");
    Open(settings);
    auto* box = static_cast<QLineEdit*>(Control(kWorldCodeEdit));
    // The code has to be wider than the box; if it fitted, its start would be visible wherever the
    // cursor stood.
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    EXPECT_EQ(box->cursorPosition(), 0) << "after the first build";
    Run(kBuildWorldCommand);
    EXPECT_EQ(box->cursorPosition(), 0) << "after a build";
    // Moves the cursor to the far end first, so that the load has to bring it back.
    box->setCursorPosition(static_cast<int>(box->text().size()));
    static_cast<QPushButton*>(Control(kLoadCodeButton))->click();
    EXPECT_EQ(box->cursorPosition(), 0) << "after a decode";
}

TEST_F(CommandsTest, WorldCodeFileRoundTrip) {
    Open();
    const QString path = FilePath(QStringLiteral("world.hwc"));
    const CWorldBoard saved = dialog_->World().mainBoard;
    const QString code = WorldCodeText();
    dialogs_.chosenPaths.push_back(path);
    Run(kSaveWorldCodeCommand);
    EXPECT_EQ(ReadFile(path), code.toUtf8()) << "the code alone, no line end";
    ASSERT_EQ(dialogs_.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs_.fileRequests[0].mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(dialogs_.fileRequests[0].defaultSuffix, QStringLiteral("hwc"));
    EXPECT_EQ(dialogs_.fileRequests[0].filters,
              QStringList({"Halvane World Codes (*.hwc)", "All Files (*.*)"}));

    // A new board makes sure that the load below has something to restore.
    Run(kBuildWorldCommand);
    ASSERT_FALSE(dialog_->World().mainBoard == saved);
    // Only the first line of the file counts.
    WriteFile(path, code.toUtf8() + "\nAAAAAAAA\n");
    dialogs_.chosenPaths.push_back(path);
    Run(kLoadWorldCodeCommand);
    EXPECT_TRUE(dialog_->World().mainBoard == saved);
    EXPECT_EQ(WorldCodeText(), code);
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
}

TEST_F(CommandsTest, FilesThatCannotBeOpenedAreReportedAndChangeNothing) {
    Open();
    // Loading fails on a file that does not exist. Saving would simply create that one, so the
    // save cases use a path whose folder is missing.
    const QString missing = FilePath(QStringLiteral("missing.hwc"));
    const QString noFolder = FilePath(QStringLiteral("no/such/folder/world.hwc"));
    const CWorldBoard before = dialog_->World().mainBoard;
    const std::string settings = dialog_->Model().BuildSettingsText();
    const std::pair<int, QString> cases[] = {{kLoadWorldCodeCommand, missing},
                                             {kLoadSettingsCommand, missing},
                                             {kSaveWorldCodeCommand, noFolder},
                                             {kSaveSettingsCommand, noFolder}};
    for (const auto& [command, path] : cases) {
        dialogs_.warnings.clear();
        dialogs_.chosenPaths.push_back(path);
        Run(command);
        ASSERT_EQ(dialogs_.warnings.size(), 1);
        EXPECT_EQ(dialogs_.warnings[0], QStringLiteral("Could not open the file: ") + path);
    }
    // Checked once after all four commands, so no failure may have left a trace in the board or
    // the settings.
    EXPECT_TRUE(dialog_->World().mainBoard == before);
    EXPECT_EQ(dialog_->Model().BuildSettingsText(), settings);
}

TEST_F(CommandsTest, AFailedSaveLeavesTheOldFileIntact) {
    Open();
    // A file in a folder that cannot be written: the save cannot be committed.
    const QString folder = FilePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/world.hwc");
    WriteFile(path, "OLDCODE");
    // Without write permission on the folder no file in it can be created or renamed, yet the old
    // file itself stays writable. A save that wrote straight into it would therefore succeed and
    // destroy the old code.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // A superuser is not bound by the mode bits, so the save would go through and the test would
    // prove nothing.
    if (QFileInfo(folder).isWritable())
        GTEST_SKIP() << "running with rights that ignore modes";
    dialogs_.chosenPaths.push_back(path);
    Run(kSaveWorldCodeCommand);
    // Write permission is given back so that the folder's contents can be removed afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadFile(path), QByteArray("OLDCODE"));
    EXPECT_EQ(dialogs_.warnings.size(), 1);
}

TEST_F(CommandsTest, SettingsFileRoundTripAndReset) {
    Open();
    // Three choices move the settings away from the defaults, so that the reset and the later load
    // each have a visible effect.
    Choose(MainCombo(kPresetList), 7);
    Choose(MainCombo(kMethodList), 3);
    Choose(MainCombo(kSpeedList), 2);
    const std::string chosen = dialog_->Model().BuildSettingsText();
    const QString path = FilePath(QStringLiteral("mine.hws"));
    dialogs_.chosenPaths.push_back(path);
    Run(kSaveSettingsCommand);
    EXPECT_EQ(ReadFile(path).toStdString(), chosen);
    EXPECT_EQ(dialogs_.fileRequests.back().defaultSuffix, QStringLiteral("hws"));

    // A declined reset must ask its question and then leave every setting alone.
    dialogs_.answerYes = false;
    Run(kResetSettingsCommand);
    EXPECT_EQ(dialogs_.questions.back(),
              QStringLiteral("Are you sure you want to reset all settings to the default?"));
    EXPECT_EQ(dialog_->Model().BuildSettingsText(), chosen);

    dialogs_.answerYes = true;
    Run(kResetSettingsCommand);
    EXPECT_EQ(dialog_->Model().BuildSettingsText(), kDefaultSettingsText);
    // The lists must follow the model: the reset shows the default method and the first preset
    // entry again, and the load below brings back the chosen method and board size.
    EXPECT_EQ(MainCombo(kMethodList)->currentText(), QStringLiteral("Dice Islands"));
    EXPECT_EQ(MainCombo(kPresetList)->currentIndex(), 0);

    dialogs_.chosenPaths.push_back(path);
    Run(kLoadSettingsCommand);
    EXPECT_EQ(dialog_->Model().BuildSettingsText(), chosen);
    EXPECT_EQ(MainCombo(kMethodList)->currentText(), QStringLiteral("Rivers"));
    EXPECT_EQ(MainCombo(kSizeList)->currentText(), QStringLiteral("67 Hexes (Rectangle)"));
}

// Each unreadable value still takes its default, but the window says how many did.
TEST_F(CommandsTest, ASettingsFileWithUnreadableValuesSaysHowMany) {
    // Values that are missing count as unreadable: "1,1,1" supplies 3 of 44, which leaves 41. A
    // value out of range counts too, so 99 in field 30 makes 1, and four bytes that form no number
    // make all 44.
    Open();
    const struct {
        QByteArray text;
        QString note;
    } cases[] = {
        {kDefaultSettingsText, QString()},
        {"1,1,1",
         "41 of the 44 values in this settings file could not be read and took their "
         "defaults."},
        {DefaultSettingsWith({{30, 99}}),
         "1 of the 44 values in this settings file could not be read and took their defaults."},
        {QByteArray("\x01\xfe\x80\x7f", 4),
         "44 of the 44 values in this settings file could not be read and took their defaults."},
    };
    for (const auto& c : cases) {
        dialogs_.warnings.clear();
        LoadSettingsText(c.text);
        EXPECT_TRUE(dialogs_.questions.isEmpty());
        // An empty note stands for a settings text that is read in full and must pass without a
        // warning.
        if (c.note.isEmpty()) {
            EXPECT_TRUE(dialogs_.warnings.isEmpty()) << c.text.toStdString();
        } else {
            ASSERT_EQ(dialogs_.warnings.size(), 1) << c.text.toStdString();
            EXPECT_EQ(dialogs_.warnings[0], c.note);
        }
    }
    // This looks at the last load, where no value could be read, so every setting must have come
    // from the defaults.
    EXPECT_EQ(dialog_->Model().BuildSettingsText(), kDefaultSettingsText);
}

TEST_F(CommandsTest, SettingsAreSavedAtTheEndAndRestoredAtTheNextStart) {
    Open();
    Choose(MainCombo(kPresetList), 2);
    // Changed after the preset, so the saved settings are the preset's plus one choice of the
    // user's own, and both must survive the restart.
    Choose(MainCombo(kNumbersList), 0);
    const std::string chosen = dialog_->Model().BuildSettingsText();
    // Close has to write the settings to the profile, and the second Open in the same test reads
    // them from there.
    Close();
    Open();
    EXPECT_EQ(dialog_->Model().BuildSettingsText(), chosen);
    EXPECT_EQ(MainCombo(kNumbersList)->currentIndex(), 0);
    // The size entries depend on the Sets lists, so the restored window must refill this list
    // before it selects the saved size.
    EXPECT_EQ(MainCombo(kSizeList)->currentText(), QStringLiteral("30 Hexes (Hexagon + Water)"));
}

}  // namespace
}  // namespace hexwright
