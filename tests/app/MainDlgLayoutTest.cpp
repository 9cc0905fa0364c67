/*
 * Compares the main dialog's widgets with hand-written pixel values and with the template and id
 * tables the program is built from: position, text, visibility, tab order and drawing. Each test
 * opens the dialog, brings it into a state through a list choice, a tab index, a resize or
 * ToggleConfiguration(), and reads the widgets back by control id. Those on the tab pages are
 * reached with PageCombo() and the dialog's own with Control() or MainCombo(). A control id is
 * also the widget's object name in decimal, which the tab order test relies on.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "app/DialogTemplates.h"
#include "app/TabPages.h"
#include "settings/ControlIds.h"
#include "settings/PoolLists.h"

namespace hexwright {
namespace {

using namespace ControlId;

using LayoutTest = MainDlgTest;

// At 96 dpi a dialog unit is 1.5 pixels across and 1.625 down.
TEST_F(LayoutTest, ControlsSitAtTheirTemplatePositions) {
    Open();
    struct Expected {
        int id;
        QRect pixels;
    };
    // Expected pixels are rounded to whole numbers, halves upwards. The tab control's left edge of
    // 6 is 4 units at 1.5, its top of 33 is 20 units at 1.625, or 32.5, and its height of 163 is
    // 100 units, or 162.5.
    const Expected table[] = {
        {kConfigTabs, {6, 33, 234, 163}},     {kSizeList, {288, 52, 198, 21}},
        {kTileSlider, {252, 98, 240, 33}},    {kBuildButton, {738, 150, 90, 33}},
        {kWorldCodeEdit, {78, 202, 648, 20}}, {kLoadCodeButton, {732, 202, 108, 20}},
        {kPresetList, {126, 7, 372, 21}},     {kHillSlider, {510, 72, 324, 33}},
    };
    for (const Expected& row : table) {
        EXPECT_EQ(Control(row.id)->geometry(), row.pixels) << row.id;
    }
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Hexwright"));
}

// Run again with QT_SCALE_FACTOR=2 (see CMakeLists.txt).
TEST_F(LayoutTest, EveryComboShowsItsLongestItemWhole) {
    Open();
    // Every list holds its items once the settings are shown; the pool lists
    // hold their longest at the largest sets.
    Choose(MainCombo(kPresetList), 7);
    // findChildren() searches the whole tree, so the lists on the tab pages are measured too,
    // including those on pages not showing.
    for (QComboBox* combo : dialog_->findChildren<QComboBox*>()) {
        // QComboBox keeps its own initStyleOption() protected, so the fields that decide the size
        // of the edit field are filled in by hand.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // The current item is drawn 1 pixel inside the edit field.
        const QRect textArea =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .adjusted(1, 0, -1, 0);
        // A list without items would leave this at 0 and pass unmeasured, which is why the lists
        // have to be filled first.
        int longest = 0;
        QString longestText;
        for (int i = 0; i < combo->count(); ++i) {
            const int width = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (width > longest) {
                longest = width;
                longestText = combo->itemText(i);
            }
        }
        EXPECT_LE(longest, textArea.width())
            << combo->objectName().toStdString() << " \"" << longestText.toStdString() << "\"";
    }
}

TEST_F(LayoutTest, ALongDroppedListShowsTheTemplatesRowsWithAScrollBar) {
    Open();
    QComboBox* areas = MainCombo(kMinIslandAreaList);
    Choose(MainCombo(kMethodList), 3);  // Rivers shows the list
    // Both conditions are needed for the test to mean anything: with 20 rows or more allowed on
    // screen, no scroll bar would be due.
    ASSERT_EQ(areas->count(), 20);
    ASSERT_LT(areas->maxVisibleItems(), 20);
    areas->showPopup();
    QAbstractItemView* view = areas->view();
    ASSERT_TRUE(view->isVisible());
    // The division drops a row that is only partly in view: a viewport 165 pixels high with rows
    // of 16 counts as 10.
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    EXPECT_LE(rows, areas->maxVisibleItems());
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    // The popup is a window of its own, so both points are compared in screen coordinates. The 1
    // allows the popup's edge to overlap the control by a pixel.
    EXPECT_GE(view->mapToGlobal(QPoint(0, 0)).y(),
              areas->mapToGlobal(QPoint(0, areas->height())).y() - 1)
        << "opens below the control";
    areas->hidePopup();
}

TEST_F(LayoutTest, EveryTemplateControlHasItsKindAndText) {
    Open();
    for (const DialogItem& item : MainDialogTemplate()) {
        if (item.id < 0)
            continue;
        QWidget* control = Control(item.id);
        ASSERT_NE(control, nullptr) << item.id;
        switch (item.kind) {
            case ItemKind::ComboBox:
                EXPECT_NE(qobject_cast<QComboBox*>(control), nullptr) << item.id;
                EXPECT_FALSE(static_cast<QComboBox*>(control)->isEditable());
                break;
            case ItemKind::Slider:
                EXPECT_EQ(static_cast<QSlider*>(control)->tickPosition(), QSlider::TicksBelow);
                break;
            case ItemKind::PushButton:
                EXPECT_EQ(static_cast<QPushButton*>(control)->text(), QString(item.text));
                break;
            case ItemKind::Edit:
                EXPECT_NE(qobject_cast<QLineEdit*>(control), nullptr);
                break;
            case ItemKind::TabControl:
                EXPECT_NE(qobject_cast<QTabWidget*>(control), nullptr);
                break;
            // For the remaining kinds the check ends with the assertion above that the control
            // exists.
            default:
                break;
        }
    }
    // Index 2 is the entry that MethodListShowsOnlyItsOwnControls pairs with
    // kTerrainGeneratorControls, so the text and the shown controls have to stay in step.
    EXPECT_EQ(MainCombo(kMethodList)->itemText(2), QStringLiteral("Terrain Generator"));
    EXPECT_EQ(MainCombo(kNumbersList)->count(), 3);
    EXPECT_EQ(PageCombo(kClassicExtensionSetsList)->count(), 3);
    EXPECT_EQ(static_cast<QSlider*>(Control(kTileSlider))->tickInterval(), 5);
    EXPECT_EQ(static_cast<QSlider*>(Control(kHillSlider))->tickInterval(), 10);
    EXPECT_EQ(static_cast<QSlider*>(Control(kHillSlider))->maximum(), 100);
}

TEST_F(LayoutTest, TabOrderIsTemplateOrderWithThePagesAfterTheTabs) {
    Open();
    // The pages' lists follow directly after the tab control, page by page: sets, land, numbers,
    // ports. A list added to one of these tables joins the expected order by itself, while a new
    // control on the dialog has to be entered by hand below.
    std::vector<int> expected = {kConfigTabs};
    expected.insert(expected.end(), std::begin(kSetsLists), std::end(kSetsLists));
    for (auto lists :
         {std::span<const PoolList>(kLandPoolLists), std::span<const PoolList>(kNumberPoolLists),
          std::span<const PoolList>(kPortPoolLists)}) {
        for (const PoolList& list : lists)
            expected.push_back(list.id);
    }
    for (int id : std::initializer_list<int>{
             kSizeList, kTileSlider, kPortsList, kMethodList, kSpeedList, kInitialIslandCountList,
             kInitialIslandDieList, kInitialIslandExtraDieList, kInitialIslandBonusList,
             kRemainingIslandDieList, kRemainingIslandBonusList, kHillSlider, kIslandCountList,
             kMinIslandAreaList, kNumbersList, kBuildButton, kWorldCodeEdit, kLoadCodeButton,
             kPresetList}) {
        expected.push_back(id);
    }
    std::vector<int> chain;
    QWidget* start = Control(kConfigTabs);
    QWidget* widget = start;
    // The focus chain is a ring through the window's widgets, whether or not they take the focus,
    // so the walk is over when it comes back to the start. The test stands at the end of the loop
    // because widget equals start on entry.
    do {
        bool named = false;
        // Widgets that Qt creates inside a control have no name or one that is not a number; the
        // conversion fails for them and they are left out.
        const int id = widget->objectName().toInt(&named);
        // Labels and the board view can have a numeric name as well but are no stops in the
        // expected order.
        const bool isLabel = qobject_cast<QLabel*>(widget) != nullptr;
        if (named && !isLabel && id != kBoardView)
            chain.push_back(id);
        widget = widget->nextInFocusChain();
    } while (widget != start);
    EXPECT_EQ(chain, expected);
}

TEST_F(LayoutTest, MnemonicsFocusTheControlThatFollows) {
    Open();
    // Each key goes to the dialog itself, so the control focused by the previous mnemonic plays no
    // part in who receives the next.
    QTest::keyClick(dialog_.get(), Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Control(kWorldCodeEdit));
    QTest::keyClick(dialog_.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Control(kPresetList));
    QTest::keyClick(dialog_.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Control(kSizeList));
    QTest::keyClick(dialog_.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Control(kMethodList));
}

TEST_F(LayoutTest, BoardViewFollowsEveryResize) {
    Open();
    QWidget* view = Control(kBoardView);
    QWidget* client = view->parentWidget();
    // The view keeps 6 pixels free at the left and right and 7 at the bottom. Its 834 by 553
    // pixels therefore belong to a client area of 846 by 788: 846 - 12 and 788 - 235, where 235 is
    // the top of 228 plus the 7 below.
    EXPECT_EQ(view->geometry(), QRect(6, 228, 834, 553));
    // The last size aims at a client area lower than 235 pixels, where the view's height has to
    // stop at 0 and not go negative. Expected values come from the client's real size, since the
    // dialog need not give all of its height to it.
    for (const QSize size : {QSize(1000, 900), QSize(700, 500), QSize(200, 150)}) {
        dialog_->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->pos(), QPoint(6, 228));
        EXPECT_EQ(view->width(), std::max(0, client->width() - 12));
        EXPECT_EQ(view->height(), std::max(0, client->height() - 235));
    }
}

TEST_F(LayoutTest, HidingTheConfigurationGivesTheViewTheWindow) {
    Open();
    QWidget* view = Control(kBoardView);
    QWidget* client = view->parentWidget();
    QAction* hide = dialog_->Command(kToggleConfigurationCommand);
    // A method and a page other than the first are chosen, so that showing the configuration again
    // has to bring back this state and not simply the initial one.
    Choose(MainCombo(kMethodList), 3);  // Rivers
    static_cast<QTabWidget*>(Control(kConfigTabs))->setCurrentIndex(2);

    dialog_->ToggleConfiguration();
    EXPECT_TRUE(hide->isChecked());
    // Without the controls the view starts at 7 and its height is 12 less than the client's, so 5
    // pixels stay free below: a client 788 high gives a view from 7 to 783.
    EXPECT_EQ(view->geometry(), QRect(6, 7, client->width() - 12, client->height() - 12));
    // Direct children are enough, because a widget inside a hidden parent is not visible either.
    // The comparison works both ways: the view must be visible and each of its siblings hidden.
    for (QWidget* child : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_EQ(child->isVisible(), child == view) << child->objectName().toStdString();
    }

    dialog_->ToggleConfiguration();
    EXPECT_FALSE(hide->isChecked());
    EXPECT_EQ(view->geometry(), QRect(6, 228, client->width() - 12, client->height() - 235));
    // The search for the base class finds each kind of page, and a visible page adds 1. Showing
    // all children without regard to the current tab would give more than 1.
    int visiblePages = 0;
    for (CTabPage* page : dialog_->findChildren<CTabPage*>())
        visiblePages += page->isVisible();
    EXPECT_EQ(visiblePages, 1);
    EXPECT_TRUE(dialog_->findChild<CNumberPoolTab*>()->isVisible());
    // Only the chosen method's controls may return; the other two groups were hidden before and
    // have to stay so.
    for (int id : kRiversControls)
        EXPECT_TRUE(Control(id)->isVisible()) << id;
    for (int id : kDiceIslandsControls)
        EXPECT_FALSE(Control(id)->isVisible()) << id;
    for (int id : kTerrainGeneratorControls)
        EXPECT_FALSE(Control(id)->isVisible()) << id;
}

TEST_F(LayoutTest, OnlyTheSelectedPageIsVisibleInsideTheTabControl) {
    Open();
    auto* tabs = static_cast<QTabWidget*>(Control(kConfigTabs));
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Port Pool"));
    EXPECT_TRUE(dialog_->findChild<CSetsTab*>()->isVisible());
    tabs->setCurrentIndex(3);
    auto* ports = dialog_->findChild<CPortPoolTab*>();
    EXPECT_TRUE(ports->isVisible());
    EXPECT_FALSE(dialog_->findChild<CSetsTab*>()->isVisible());
    EXPECT_FALSE(dialog_->findChild<CLandPoolTab*>()->isVisible());
    EXPECT_FALSE(dialog_->findChild<CNumberPoolTab*>()->isVisible());
    // This rectangle is in the tab control's own coordinates, so each list's corner is mapped from
    // the list into the tab control first. contains() then asks for the whole list to lie inside,
    // not just its corner.
    const QRect inside = tabs->rect();
    for (const PoolList& port : kPortPoolLists) {
        QWidget* list = PageCombo(port.id);
        EXPECT_TRUE(list->isVisible());
        EXPECT_TRUE(inside.contains(QRect(list->mapTo(tabs, QPoint(0, 0)), list->size())))
            << port.id;
    }
}

TEST_F(LayoutTest, MethodListShowsOnlyItsOwnControls) {
    Open();
    struct Row {
        int method;
        std::span<const int> shown;
    };
    // The first method has no controls of its own, so with it the whole union built below must be
    // hidden.
    const Row rows[] = {
        {0, {}}, {1, kDiceIslandsControls}, {2, kTerrainGeneratorControls}, {3, kRiversControls}};
    std::vector<int> all;
    for (auto ids :
         {std::span<const int>(kDiceIslandsControls),
          std::span<const int>(kTerrainGeneratorControls), std::span<const int>(kRiversControls)}) {
        all.insert(all.end(), ids.begin(), ids.end());
    }
    // The choices follow one another without a reset, so each must also hide what the method
    // before it had shown. Going from 1 to 2, for example, the kDiceIslandsControls have to
    // disappear as the kTerrainGeneratorControls come up.
    for (const Row& row : rows) {
        Choose(MainCombo(kMethodList), row.method);
        for (int id : all) {
            const bool shown = std::find(row.shown.begin(), row.shown.end(), id) != row.shown.end();
            EXPECT_EQ(Control(id)->isVisible(), shown) << "method " << row.method << " id " << id;
        }
    }
}

TEST_F(LayoutTest, EveryControlThatTakesInputExplainsItself) {
    Open();
    // Names are gathered first, so that one failure lists every control without a tooltip.
    // Controls without an object name are passed over, as the message could not identify them.
    QStringList silent;
    for (QWidget* control : dialog_->findChildren<QWidget*>()) {
        const bool takesInput = qobject_cast<QComboBox*>(control) != nullptr ||
                                qobject_cast<QSlider*>(control) != nullptr ||
                                qobject_cast<QPushButton*>(control) != nullptr ||
                                qobject_cast<QLineEdit*>(control) != nullptr ||
                                qobject_cast<QTabWidget*>(control) != nullptr;
        if (takesInput && !control->objectName().isEmpty() && control->toolTip().isEmpty())
            silent.append(control->objectName());
    }
    EXPECT_TRUE(silent.isEmpty()) << silent.join(' ').toStdString();
}

// With a dark palette the tick marks are drawn in its text colour, as clear
// as the labels.
TEST_F(LayoutTest, SliderTickMarksTakeThePalettesTextColour) {
    Open();
    auto* slider = static_cast<QSlider*>(Control(kTileSlider));
    QPalette dark = slider->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Button, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    slider->setPalette(dark);
    const QImage picture = slider->grab().toImage();
    // The tick at the slider's minimum, below the handle's middle.
    int light = 0;
    // The ticks lie below the groove, so only the bottom quarter is scanned, which keeps the
    // handle's middle out of the count. The bounds come from the picture because grab() returns
    // device pixels: a height of 33 scans rows 24 to 32, and one of 66 rows 49 to 65.
    for (int y = picture.height() * 3 / 4; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The text colour has a grey value of 240 and passes, while the window's 30 and the
            // button's 45 stay far below 200.
            if (qGray(picture.pixel(x, y)) > 200)
                ++light;
        }
    }
    // Pixels are counted, not lines, so this is a lower bound: at least one light pixel for each
    // tick interval.
    EXPECT_GE(light, slider->maximum() / slider->tickInterval()) << "a light line per tick";
}

}  // namespace
}  // namespace hexwright
