/*
 * Checks the history of shown worlds, first as a bare list with made-up entries and then through
 * the window's Back and Forward commands. The list has a current position: going back or forward
 * moves it, and recording a world cuts off what lies ahead. In the window, building and loading a
 * code both record a world, and the keys have to work from whichever control has the focus.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "app/WorldHistory.h"
#include "settings/ControlIds.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

// Entries made from the same number compare equal, which the tests use both to look for a world
// and to record one twice.
CWorldHistory::Entry World(int n) {
    return {"code" + std::to_string(n), true, false, {}};
}

TEST(WorldHistoryTest, WalksBackAndForwardAndANewWorldDropsThoseAhead) {
    CWorldHistory history;
    EXPECT_FALSE(history.CanGoBack());
    for (int n = 1; n <= 3; ++n)
        history.Record(World(n));
    history.Record(World(3));  // shown again: no second entry
    EXPECT_EQ(history.Size(), 3u);
    EXPECT_EQ(history.Back(), World(2));
    EXPECT_EQ(history.Back(), World(1));
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_EQ(history.Forward(), World(2));
    // The position is at world 2 of 1, 2, 3. Recording 4 drops 3 and leaves 1, 2, 4, so the size
    // is 3 again.
    history.Record(World(4));
    EXPECT_FALSE(history.CanGoForward()) << "world 3 was ahead and is gone";
    EXPECT_EQ(history.Size(), 3u);
    EXPECT_EQ(history.Back(), World(2));
}

TEST(WorldHistoryTest, KeepsTheLastHundred) {
    CWorldHistory history;
    for (int n = 1; n <= 130; ++n)
        history.Record(World(n));
    // Of the worlds 1 to 130 the last hundred remain, 31 to 130, so the walk back ends on 31.
    EXPECT_EQ(history.Size(), CWorldHistory::kMaxEntries);
    const CWorldHistory::Entry* oldest = nullptr;
    while (history.CanGoBack())
        oldest = &history.Back();
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(*oldest, World(31));
}

using HistoryWindowTest = MainDlgTest;

TEST_F(HistoryWindowTest, BackAndForwardRestoreEveryWorldShownExactly) {
    Open();
    Choose(MainCombo(kSpeedList), BuildSpeed::Instant);
    // The world from opening the window is the first entry; at Instant the next one is complete as
    // soon as the command returns.
    QStringList shown = {WorldCodeText()};
    Run(kBuildWorldCommand);
    shown.append(WorldCodeText());
    // A code cut to 20 characters gives a third world that differs from the built one.
    const std::string loaded = EncodeWorldCode(dialog_->World().mainBoard).substr(0, 20);
    static_cast<QLineEdit*>(Control(kWorldCodeEdit))->setText(QString::fromStdString(loaded));
    static_cast<QPushButton*>(Control(kLoadCodeButton))->click();
    shown.append(WorldCodeText());
    QAction* back = dialog_->Command(kBackCommand);
    QAction* forward = dialog_->Command(kForwardCommand);
    EXPECT_EQ(back->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(forward->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Right));
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    // The window stands at index 2, so two steps back show 1 and then 0. The keys go to a button,
    // not to the window, to show that they work from a focused control.
    for (int i = 1; i >= 0; --i) {
        QTest::keyClick(Control(kBuildButton), Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(WorldCodeText(), shown[i]) << i;
        EXPECT_EQ(QString::fromStdString(EncodeWorldCode(dialog_->World().mainBoard)), shown[i]);
    }
    EXPECT_FALSE(back->isEnabled());
    QTest::keyClick(Control(kBuildButton), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(WorldCodeText(), shown[1]);
    // A new build drops the loaded code that was ahead.
    Run(kBuildWorldCommand);
    EXPECT_FALSE(forward->isEnabled());
    // One step back from the new build leads to the world it was started from, not to the dropped
    // one.
    Run(kBackCommand);
    EXPECT_EQ(WorldCodeText(), shown[1]);
}

// With no world to go to, a history key does nothing, whatever has the focus.
TEST_F(HistoryWindowTest, AHistoryKeyWithNoWorldToGoToChangesNothing) {
    Open();
    Choose(MainCombo(kSpeedList), BuildSpeed::Instant);
    Run(kBuildWorldCommand);
    // Sliders and tab bars use the arrow keys themselves, so a history key that is not caught
    // would move them.
    auto* slider = static_cast<QSlider*>(Control(kTileSlider));
    QTabBar* tabBar = static_cast<QTabWidget*>(Control(kConfigTabs))->tabBar();
    // Away from the first tab, so that a stray Left would have a tab to move to.
    tabBar->setCurrentIndex(1);
    const int land = slider->value();
    const QString newest = WorldCodeText();
    for (QWidget* focus : std::initializer_list<QWidget*>{slider, tabBar}) {
        focus->setFocus();
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
            EXPECT_EQ(WorldCodeText(), newest);
            EXPECT_EQ(slider->value(), land);
            EXPECT_EQ(tabBar->currentIndex(), 1);
        }
        // The history holds just two worlds, so a single step back reaches its start.
        QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
        EXPECT_NE(WorldCodeText(), newest) << "back at the first world";
        ASSERT_FALSE(dialog_->Command(kBackCommand)->isEnabled());
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
            EXPECT_EQ(slider->value(), land);
            EXPECT_EQ(tabBar->currentIndex(), 1);
        }
        // Returns to the newest world, so that the next control starts from the same state.
        QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
        EXPECT_EQ(WorldCodeText(), newest);
    }
}

}  // namespace
}  // namespace hexwright
