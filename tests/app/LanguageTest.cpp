/*
 * Checks how a language is picked for the user, how messages from the core are worded in it, and
 * how an open window and the printed sheet follow a switch. ApplyLanguage changes state shared by
 * the whole process, so the tests that call it end in English again, either by their last call or
 * through the fixture's TearDown. Open widgets learn of a switch through posted LanguageChange
 * events, so the window tests call Settle before they read any text. The "pseudo" language puts
 * '[' before its texts, which makes one that was not retranslated easy to spot.
 */
#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "../render/LongestSetupSheets.h"
#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "app/CoreWords.h"
#include "app/Languages.h"
#include "app/Profile.h"
#include "app/SetupDlg.h"
#include "app/StatisticsDlg.h"
#include "render/ImageExport.h"
#include "render/SetupSheetPage.h"
#include "worldcode/GivenWorldCode.h"

namespace hexwright {
namespace {

// The list is searched in the user's order, and a language the window does not speak is passed
// over: "ru-RU" is skipped, so "pl-PL" wins before "de-DE" is reached. A region without its own
// catalogue takes the one there is, as pt-PT takes pt_BR. Traditional Chinese does not fall back
// to zh_CN: zh-TW passes on to Japanese, and zh-Hant-HK alone ends at English, as does an empty
// list.
TEST(LanguageMatchTest, TheFirstSpokenOfTheUsersLanguagesWins) {
    const struct {
        QStringList uiLanguages;
        const char* spoken;
    } table[] = {
        {{"de-DE"}, "de"},
        {{"de"}, "de"},
        {{"ru-RU", "pl-PL", "de-DE"}, "pl"},
        {{"pt-PT"}, "pt_BR"},
        {{"pt-BR"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-TW", "ja-JP"}, "ja"},
        {{"zh-Hant-HK"}, "en"},
        {{"en-GB", "fr-FR"}, "en"},
        {{"ko-KR"}, "en"},
        {{}, "en"},
    };
    for (const auto& [uiLanguages, spoken] : table)
        EXPECT_EQ(MatchLanguage(uiLanguages), QLatin1String(spoken))
            << uiLanguages.join(',').toStdString();
}

// The pools' refusals say their count in each language's plural form, and in
// English exactly as the command-line tool prints them.
TEST(CoreWordsTest, APoolShortageIsSaidInTheWindowsLanguageWithItsCount) {
    // 20 land tiles against pools of 19, 17 and 15 give shortages of 1, 3 and 5. Polish has
    // separate plural categories for these three counts, so each needs its own case. The sea
    // supply equals the sea tiles, which leaves the land pool as the shortage found.
    PoolCheckInput input;
    input.landTiles = 20;
    input.seaTiles = 19;
    input.seaSupply = 19;
    const struct {
        const char* language;
        int landPool;
        const char* words;
    } cases[] = {
        {"de", 19, "Der Landvorrat ist um 1 Feld zu klein."},
        {"de", 17, "Der Landvorrat ist um 3 Felder zu klein."},
        {"pl", 19, "W puli lądu brakuje 1 pola."},
        {"pl", 17, "W puli lądu brakuje 3 pól."},
        {"pl", 15, "W puli lądu brakuje 5 pól."},
        {"ja", 17, "地形プールのタイルが 3 枚足りません。"},
    };
    for (const auto& c : cases) {
        ApplyLanguage(QString::fromLatin1(c.language));
        input.landPoolSize = c.landPool;
        const std::optional<PoolShortage> shortage = FindPoolShortage(input);
        ASSERT_TRUE(shortage.has_value());
        // Only the start is compared in the translated languages, while the English below must
        // match ShortageText in full.
        EXPECT_TRUE(RefusalWords(*shortage).startsWith(QString::fromUtf8(c.words)))
            << c.language << " " << c.landPool;
        ApplyLanguage(QStringLiteral("en"));
        EXPECT_EQ(RefusalWords(*shortage).toStdString(), ShortageText(*shortage));
    }
}

// What the core and the pictures' code tell the window's user comes in its
// language too; the command-line tool, with no catalogue, keeps the English.
TEST(CoreWordsTest, LinkProblemsAndPictureFailuresAreSaidInTheWindowsLanguage) {
    ApplyLanguage(QStringLiteral("de"));
    // The format number is read from the link's "v=3" and put into the sentence, whose wording
    // follows the language applied just before.
    EXPECT_EQ(GivenWorldCodeProblem(TakeWorldCode("#w=AB&v=3"), WindowWords()),
              "Dieser Link stammt von einem neueren Hexwright (Format 3); dieses Hexwright liest "
              "Format 1.");
    // The null image is the failure reported, although the path is empty as well.
    EXPECT_EQ(SaveImage(QImage(), FilePath{}, ImageFormat::Png).error,
              QStringLiteral("Es gibt kein Bild zum Speichern."));
    // The setup sheet's title names the board's size as the lists do.
    EXPECT_EQ(WindowWords()("39 Hexes (Rectangle)"), "39 Felder (Rechteck)");
    ApplyLanguage(QStringLiteral("en"));
    EXPECT_EQ(SaveImage(QImage(), FilePath{}, ImageFormat::Png).error,
              QStringLiteral("There is no picture to save."));
}

// Runs the main window's fixture with helpers for switching its language.
class LanguageTest : public MainDlgTest {
protected:
    // English comes back before the base class tears down, because the language would otherwise
    // outlast this window and reach later tests that compare English texts.
    void TearDown() override {
        ApplyLanguage(QStringLiteral("en"));
        MainDlgTest::TearDown();
    }
    // No event loop runs between a test's steps, so posted events would stay queued. This delivers
    // the pending LanguageChange events to all receivers and leaves other kinds waiting.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }
    // Finds a menu entry by the code kept in its data. An empty code means the system language;
    // separators are skipped because their missing data would also read as an empty string. The
    // result is null when no entry has the code.
    QAction* LanguageAction(const QString& code) const {
        auto* menu = dialog_->findChild<QMenu*>(QStringLiteral("language"));
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->data().toString() == code)
                return action;
        }
        return nullptr;
    }
};

TEST_F(LanguageTest, TheMenuNamesEveryLanguageInItselfAndTheSystemsFirst) {
    Open();
    auto* menu = dialog_->findChild<QMenu*>(QStringLiteral("language"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            names.append(action->text());
    }
    // The order matters as well as the names: the system entry leads and the rest follow in a
    // fixed sequence.
    EXPECT_EQ(names, (QStringList{"System language", "English", "Deutsch", "Français", "Español",
                                  "Italiano", "Nederlands", "Polski", "Português (Brasil)",
                                  "日本語", "简体中文"}));
    EXPECT_TRUE(LanguageAction(QString())->isChecked());
}

TEST_F(LanguageTest, AChosenLanguageIsKeptInTheProfileAndSpokenAtOnce) {
    Open();
    const QString settingsBefore = ReadProfileSettingsText();
    LanguageAction(QStringLiteral("de"))->trigger();
    Settle();
    EXPECT_EQ(ProfileLanguage(), QStringLiteral("de"));
    // A default-constructed QLocale is the application's default locale, so the switch must change
    // that along with the texts.
    EXPECT_EQ(QLocale().language(), QLocale::German);
    // The settings text is not where the language lives.
    EXPECT_EQ(ReadProfileSettingsText(), settingsBefore);
    // Going back to the system entry must leave an empty code in the profile, not the code of
    // whichever language the system resolves to.
    LanguageAction(QString())->trigger();
    Settle();
    EXPECT_EQ(ProfileLanguage(), QString());
}

TEST_F(LanguageTest, EveryTextIsRetranslatedWithoutARestart) {
    Open();
    // The button is looked up once and read after both switches, so it has to be retranslated in
    // place; a rebuilt one would leave this pointer dangling.
    auto* build = qobject_cast<QPushButton*>(Control(ControlId::kBuildButton));
    ApplyLanguage(QStringLiteral("pseudo"));
    Settle();
    EXPECT_TRUE(build->text().startsWith(QLatin1Char('['))) << build->text().toStdString();
    EXPECT_TRUE(
        dialog_->Command(ControlId::kBuildWorldCommand)->text().startsWith(QLatin1Char('[')));
    EXPECT_TRUE(MainCombo(ControlId::kMethodList)->itemText(0).startsWith(QLatin1Char('[')));
    ApplyLanguage(QStringLiteral("en"));
    Settle();
    EXPECT_EQ(build->text(), QStringLiteral("&Build World"));
    EXPECT_EQ(MainCombo(ControlId::kMethodList)->itemText(0), QStringLiteral("Random Tiles"));
}

TEST_F(LanguageTest, TheSideWindowsStayOpenWhereTheyWereAndSpeakTheNewLanguage) {
    Open();
    Run(ControlId::kWorldStatisticsCommand);
    Run(ControlId::kSetupSheetCommand);
    const QRect available = dialog_->screen()->availableGeometry();
    // Both places are offsets from the screen's available area, so they stay valid where a panel
    // or a second screen moves its origin.
    const QRect statisticsPlace(available.topLeft() + QPoint(30, 20), QSize(420, 500));
    const QRect setupPlace(available.topLeft() + QPoint(70, 60), QSize(560, 600));
    dialog_->findChild<CStatisticsDlg*>()->setGeometry(statisticsPlace);
    dialog_->findChild<CSetupDlg*>()->setGeometry(setupPlace);
    // Looks the window up on each call, because a language switch may replace the side windows.
    // The pointers below are fetched after the switch for the same reason.
    const auto sheet = [this] {
        return dialog_->findChild<CSetupDlg*>()->findChild<QTextBrowser*>()->toPlainText();
    };
    const QString englishSheet = sheet();
    const QString englishVerdict = dialog_->findChild<CStatisticsDlg*>()->VerdictText();
    ApplyLanguage(QStringLiteral("pseudo"));
    Settle();
    auto* statistics = dialog_->findChild<CStatisticsDlg*>();
    auto* setup = dialog_->findChild<CSetupDlg*>();
    ASSERT_NE(statistics, nullptr);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(statistics->geometry(), statisticsPlace);
    EXPECT_EQ(setup->geometry(), setupPlace);
    EXPECT_TRUE(statistics->windowTitle().startsWith(QLatin1Char('[')));
    EXPECT_TRUE(setup->windowTitle().startsWith(QLatin1Char('[')));
    // The verdict and the sheet are generated text, so they must be composed anew and not just
    // relabelled.
    EXPECT_NE(statistics->VerdictText(), englishVerdict);
    EXPECT_NE(sheet(), englishSheet);
}

// The printed setup sheet of every board's longest world fits one A4 and one
// Letter page at 9 points or more in every language the window speaks.
TEST(SetupSheetLanguageTest, EveryLanguagesLongestSheetsFitOnePrintedPage) {
    const std::vector<test::SheetWorld>& worlds = test::LongestSheetWorlds();
    for (const Language& language : Languages()) {
        // The language must be applied before SheetOf runs, since WindowWords supplies the sheet's
        // words.
        ApplyLanguage(QString::fromLatin1(language.code));
        for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
            test::CPdfPage printed(paper);
            QPdfWriter& pdf = printed.Writer();
            for (const test::SheetWorld& world : worlds) {
                const SheetPageFit fit = FitSetupSheet(pdf, SetupSheetArea(pdf.resolution()),
                                                       test::SheetOf(world, WindowWords()), true);
                EXPECT_TRUE(fit.fits) << language.code << ", size type " << world.board.sizeType
                                      << ", paper " << paper << ", " << fit.bodyPoints << " pt";
            }
        }
    }
    ApplyLanguage(QStringLiteral("en"));
}

}  // namespace
}  // namespace hexwright
