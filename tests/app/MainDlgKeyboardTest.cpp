/*
 * Sends key presses and mouse clicks through QTest to widgets of the open main dialog and its tab
 * pages, then checks what the dialog as a whole does with them. Three of the tests loop over
 * several focus widgets, because a key's effect could depend on which child receives it. State
 * carries over from one round to the next, so a round either restores the dialog or resets it
 * before its first key.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "settings/ControlIds.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

using KeyboardTest = MainDlgTest;

// Enter would press the focused button and Escape would close the dialog; both
// are swallowed, wherever the focus is in the dialog or its pages.
TEST_F(KeyboardTest, EnterAndEscapeDoNothing) {
    Open();
    auto* code = static_cast<QLineEdit*>(Control(kWorldCodeEdit));
    const QString shown = code->text();
    // The box now disagrees with the board, so the last check compares the board with the code
    // saved in shown, not with the box.
    code->setText(QStringLiteral("AAAA"));
    for (QWidget* focus :
         std::initializer_list<QWidget*>{Control(kLoadCodeButton), Control(kMethodList),
                                         PageCombo(kPastureList), static_cast<QWidget*>(code)}) {
        focus->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(focus, key);
        }
        EXPECT_TRUE(dialog_->isVisible());
        // Rejected is 0, which a QDialog also holds before it is finished. This line therefore
        // rules out accept(), and the visibility check above rules out reject().
        EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    }
    // The code box was not loaded by any of these keys.
    EXPECT_EQ(EncodeWorldCode(dialog_->World().mainBoard), shown.toStdString());
}

TEST_F(KeyboardTest, AcceleratorsWorkFromTheDialogAndFromAPage) {
    Open();
    for (QWidget* focus :
         std::initializer_list<QWidget*>{Control(kSizeList), PageCombo(kChip8List)}) {
        focus->setFocus();
        // Read afresh in each round, because the round before has already replaced the world.
        const QString before = WorldCodeText();
        QTest::keyClick(focus, Qt::Key_B, Qt::ControlModifier);
        EXPECT_NE(WorldCodeText(), before) << "Ctrl+B builds a new world";
        EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));

        QTest::keyClick(focus, Qt::Key_H, Qt::ControlModifier);
        EXPECT_TRUE(dialog_->IsConfigurationHidden());
        // Hiding the configuration also hides the widget that got the first key, so the second
        // goes to whichever widget holds the focus now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        EXPECT_FALSE(dialog_->IsConfigurationHidden());
        EXPECT_FALSE(dialog_->Command(kToggleConfigurationCommand)->isChecked());
    }
}

TEST_F(KeyboardTest, CtrlTabAndCtrlShiftTabTurnTheConfigurationPages) {
    Open();
    auto* tabs = static_cast<QTabWidget*>(Control(kConfigTabs));
    tabs->setCurrentIndex(1);
    for (QWidget* focus : std::initializer_list<QWidget*>{PageCombo(kPastureList),
                                                          Control(kSizeList), tabs->tabBar()}) {
        // The round before ended on page 3.
        tabs->setCurrentIndex(1);
        focus->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), 2) << focus->objectName().toStdString();
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(tabs->currentIndex(), 1) << focus->objectName().toStdString();
        // Two steps back from page 1: the first reaches page 0, the second wraps to page 3.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(tabs->currentIndex(), 3) << "round from the first page to the last";
        // The focused widget may have sat on a page that is now hidden; the focus must have moved
        // on to a visible one.
        EXPECT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    }
}

TEST_F(KeyboardTest, WorldCodeBoxSelectsAllWhenFocused) {
    Open();
    auto* code = static_cast<QLineEdit*>(Control(kWorldCodeEdit));
    Control(kLoadCodeButton)->setFocus();
    QTest::keyClick(Control(kLoadCodeButton), Qt::Key_Backtab);
    ASSERT_TRUE(code->hasFocus());
    EXPECT_EQ(code->selectedText(), code->text());

    Control(kLoadCodeButton)->setFocus();
    // A click inside the text would normally just place the cursor and leave nothing selected.
    QTest::mouseClick(code, Qt::LeftButton, {}, QPoint(20, code->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(code->hasFocus());
    EXPECT_EQ(code->selectedText(), code->text());
    // Two empty strings would satisfy the comparison above.
    EXPECT_FALSE(code->text().isEmpty());
}

}  // namespace
}  // namespace hexwright
