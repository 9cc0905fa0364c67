/*
 * Drives the setup sheet through the main window: the text it lists, the guide that lights the
 * board one step at a time, where the sheet first opens, and how it is restored and printed. The
 * fixture opens the sheet by its menu command, sends keys to whichever widget has the focus, and
 * works out from the board itself what the guide should light. The tests then compare that with
 * the highlights the board view holds after each key. One test needs no main window and places a
 * sheet beside a bare widget.
 */
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "AppTestSupport.h"
#include "app/BoardPlaces.h"
#include "app/BoardView.h"
#include "app/CommandIds.h"
#include "app/SetupDlg.h"
#include "settings/ControlIds.h"

namespace hexwright {
namespace {

using namespace ControlId;

class SetupWindowTest : public MainDlgTest {
protected:
    CSetupDlg* OpenSetup() {
        Run(kSetupSheetCommand);
        auto* setup = dialog_->findChild<CSetupDlg*>();
        setup->activateWindow();
        // Keys sent later depend on the window's focus, so the helper waits until it is active. A
        // timeout is recorded as a failure, but the sheet is still returned.
        EXPECT_TRUE(QTest::qWaitForWindowActive(setup));
        return setup;
    }
    CBoardView* View() const { return static_cast<CBoardView*>(Control(kBoardView)); }
    // Where the keyboard's keys go in the window.
    static QWidget* KeyTarget(CSetupDlg* setup) {
        // Before any child has the focus, focusWidget() is null and the window takes the key
        // itself.
        return setup->focusWidget() != nullptr ? setup->focusWidget() : setup;
    }

    // What the guide must light, in order: every hex in row order (a row at a
    // time when asked), then every harbour.
    std::vector<std::vector<QPainterPath>> ExpectedLights(bool byRows) const {
        const CWorldBoard& board = dialog_->World().mainBoard;
        std::vector<std::vector<QPainterPath>> lights;
        // No row has this number, so the first hex opens a group in both modes and back() never
        // meets an empty list. By rows, hexes in rows 1, 1, 2 give a group of two and a group of
        // one; by hexes they give three groups.
        int lastRow = -1;
        board.ForEachHex([&](int x, int y) {
            if (!byRows || y != lastRow)
                lights.emplace_back();
            lastRow = y;
            lights.back().push_back(HexOutline(board, {x, y}));
        });
        board.ForEachFramePosition([&](int x, int y) {
            // A negative kind means that the frame position has no harbour, and the guide has no
            // step for it.
            if (board.PortKindAt(x, y) >= 0)
                lights.push_back({RingRound(HarbourArea(board, {x, y}))});
        });
        return lights;
    }
};

TEST_F(SetupWindowTest, TheSheetListsThePiecesAndRowsAndFollowsEveryWorld) {
    Open();
    CSetupDlg* setup = OpenSetup();
    const QString first = setup->SheetText();
    EXPECT_TRUE(first.contains("Tiles (")) << first.toStdString();
    EXPECT_TRUE(first.contains("Number chips (")) << first.toStdString();
    EXPECT_TRUE(first.contains("Row 1: ")) << first.toStdString();
    EXPECT_TRUE(first.contains("Then the harbours")) << first.toStdString();
    Run(kBuildWorldCommand);
    // The sheet stays open during the build, so the same window must have renewed its text.
    EXPECT_NE(setup->SheetText(), first);
}

TEST_F(SetupWindowTest, BoxesAreNamedForABuiltWorldOnlyNotForOneFromACode) {
    Open();
    // The default settings with two gold fields in the land pool, which only
    // the tides box holds, in place of two pastures: the pool is as large as
    // the board's land, so every world lays them.
    QList<QByteArray> fields = QByteArray(kDefaultSettingsText).split(',');
    fields[6] = "2";
    fields[11] = "2";
    LoadSettingsText(fields.join(','));
    Run(kBuildWorldCommand);
    CSetupDlg* setup = OpenSetup();
    const QString built = setup->SheetText();
    // Without gold in this world the box name looked for next would have no reason to appear, so
    // the test stops here.
    ASSERT_TRUE(built.contains("gold")) << built.toStdString();
    EXPECT_TRUE(built.contains("(from Halvane Tides)")) << built.toStdString();
    auto* box = static_cast<QLineEdit*>(Control(kWorldCodeEdit));
    // The world's own code is loaded back: the pieces stay the same and only their origin changes,
    // so the missing box name is due to the code.
    box->setText(WorldCodeText());
    static_cast<QPushButton*>(Control(kLoadCodeButton))->click();
    EXPECT_FALSE(setup->SheetText().contains("(from ")) << setup->SheetText().toStdString();
}

TEST_F(SetupWindowTest, TheGuideLightsEveryHexAndHarbourOnceForwardAndBack) {
    Open();
    CSetupDlg* setup = OpenSetup();
    for (const bool byRows : {false, true}) {
        SCOPED_TRACE(byRows ? "by rows" : "by hexes");
        setup->findChild<QCheckBox*>(QStringLiteral("byRows"))->setChecked(byRows);
        setup->findChild<QPushButton*>(QStringLiteral("layItOut"))->click();
        ASSERT_TRUE(setup->IsGuiding());
        const std::vector<std::vector<QPainterPath>> expected = ExpectedLights(byRows);
        // The guide lights its first step as it starts, so that step is recorded before any key is
        // pressed.
        std::vector<std::vector<QPainterPath>> forward{View()->Highlights()};
        EXPECT_TRUE(View()->RestFaded());
        // Presses the key twice more than needed: three lights need two presses and get four. A
        // step is recorded only when its index is new, so staying on the last step adds nothing,
        // while running past it would make the list too long.
        for (size_t i = 1; i < expected.size() + 2; ++i) {
            QTest::keyClick(KeyTarget(setup), Qt::Key_Right);
            if (setup->StepIndex() + 1 > static_cast<int>(forward.size()))
                forward.push_back(View()->Highlights());
        }
        EXPECT_EQ(forward, expected);
        EXPECT_FALSE(setup->GuideWhat().isEmpty());
        std::vector<std::vector<QPainterPath>> back;
        // Each light goes in at the front, so walking back from step 2 through 1 to 0 yields the
        // forward order. The last step was lit before the walk began and is added from the
        // expected list afterwards.
        while (setup->StepIndex() > 0) {
            QTest::keyClick(KeyTarget(setup), Qt::Key_Left);
            back.insert(back.begin(), View()->Highlights());
        }
        back.push_back(expected.back());
        EXPECT_EQ(back, expected);
        QTest::keyClick(KeyTarget(setup), Qt::Key_Escape);
        EXPECT_FALSE(setup->IsGuiding());
        EXPECT_TRUE(setup->isVisible()) << "Escape leaves the guide, not the window";
        EXPECT_TRUE(View()->Highlights().empty());
        EXPECT_FALSE(View()->RestFaded());
    }
}

// The sheet first opens beside the main window where the screen has room,
// on its right rather than its left; else against the screen's right edge,
// over the main window's controls rather than its board on the left.
TEST(SetupPlacementTest, TheSheetFirstOpensBesideTheMainWindowOrOverItsControls) {
    CSetupDlg setup;
    QWidget window;
    const QRect available = window.screen()->availableGeometry();
    setup.resize(available.width() / 3, 300);
    // The frame's width is measured, since the window system may add borders to the size set
    // above.
    const int width = setup.frameGeometry().width();
    // The window's left edge and width, then the sheet's expected left edge. On a screen from 0 to
    // 799 with a sheet 266 wide: a window from 0 to 524 leaves room on its right, so the sheet
    // starts at 524; one starting at 599 leaves room only on its left, giving 333; one from 5 to
    // 795 leaves room on neither side, giving 534. QRect's right() is the last pixel inside, hence
    // the + 1.
    const struct {
        int left;
        int width;
        int sheetLeft;
    } cases[] = {
        {available.left(), available.width() - width - 10, available.width() - width - 10},
        {available.right() - 200, 200, available.right() - 200 - width},
        {available.left() + 5, available.width() - 10, available.right() + 1 - width},
    };
    for (const auto& c : cases) {
        window.setGeometry(c.left, available.top() + 20, c.width, 300);
        setup.PlaceBeside(window);
        EXPECT_EQ(setup.frameGeometry().left(), c.sheetLeft) << c.left << " + " << c.width;
        EXPECT_EQ(setup.frameGeometry().top(), window.frameGeometry().top());
    }
}

TEST_F(SetupWindowTest, ANewWorldOrClosingTheWindowEndsTheGuide) {
    Open();
    CSetupDlg* setup = OpenSetup();
    setup->StartGuide();
    setup->StepForward();
    EXPECT_EQ(setup->GuideWhere(), QStringLiteral("Row 1, hex 2"));
    Run(kBuildWorldCommand);
    EXPECT_FALSE(setup->IsGuiding());
    EXPECT_TRUE(View()->Highlights().empty());
    // The build ended the first guide, so a new one has to light the board; otherwise the check
    // after hiding would pass with nothing to clear.
    setup->StartGuide();
    setup->hide();
    EXPECT_TRUE(View()->Highlights().empty());
}

TEST_F(SetupWindowTest, ItReopensWhereAndAsTheUserLeftIt) {
    Open();
    CSetupDlg* setup = OpenSetup();
    const QRect available = setup->screen()->availableGeometry();
    const QRect place(available.topLeft() + QPoint(60, 40), QSize(560, 600));
    setup->setGeometry(place);
    Close();
    Open();
    // Lets the event loop handle what opening has queued before the sheet is looked for.
    QTest::qWait(0);
    setup = dialog_->findChild<CSetupDlg*>();
    ASSERT_NE(setup, nullptr) << "it was open when the window closed";
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->geometry(), place);
}

TEST_F(SetupWindowTest, APrintCanCarryTheSetupSheetOnASecondPage) {
    Open();
    for (const bool withSheet : {false, true}) {
        const QString pdf = FilePath(withSheet ? "with.pdf" : "without.pdf");
        dialogs_.printToPdf = pdf;
        dialogs_.printSetupSheet = withSheet;
        Run(kPrintWorldImageCommand);
        EXPECT_TRUE(dialogs_.warnings.isEmpty()) << dialogs_.warnings.join("\n").toStdString();
        const QByteArray bytes = ReadFile(pdf);
        // Counts page objects by the character after the name, so that the page tree's "/Type
        // /Pages" is not counted as a page.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>>") +
                      bytes.count("/Type /Page "),
                  withSheet ? 2 : 1);
    }
}

}  // namespace
}  // namespace hexwright
