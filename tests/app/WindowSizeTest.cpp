/*
 * Checks how the main window gets a size and place that suit the screen. The size rule is tested
 * as plain arithmetic on rectangles, with no window at all; the other tests use real widgets and
 * compare them with the screen they run on, not with fixed numbers. Fitting is tested on a window
 * not yet shown, moving and shrinking on one already exposed.
 */
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "app/WindowPlacement.h"

namespace hexwright {
namespace {

using namespace ControlId;

TEST(WindowSizeTest, TheFirstSizeFitsTheScreenButNeverGoesBelowTheMinimum) {
    const QSize wanted(846, 830);
    // The minimum width equals the wanted width, so in these cases only the height can shrink.
    const QSize minimum(846, 380);
    const QMargins frame(4, 24, 4, 4);
    struct Case {
        const char* screen;
        QRect available;
        QSize expected;
    };
    // The frame takes 4 + 4 from the width and 24 + 4 from the height. So 540 leaves 512 and 720
    // leaves 692, while 360 would leave 332 and is raised to the minimum of 380.
    const Case cases[] = {
        {"1920 x 1080", {0, 0, 1920, 1040}, wanted},
        {"1920 x 1080 at scale 2", {0, 0, 960, 540}, {846, 512}},
        {"a panel on the left", {48, 0, 1232, 720}, {846, 692}},
        {"smaller than the minimum", {0, 0, 640, 360}, {846, 380}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstWindowSize(wanted, minimum, c.available, frame), c.expected) << c.screen;
}

using WindowMinimumTest = MainDlgTest;

TEST_F(WindowMinimumTest, AtItsSmallestEveryControlStaysWhole) {
    Open();
    dialog_->resize(200, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog_->size(), dialog_->minimumSize());
    QWidget* view = Control(kBoardView);
    QWidget* client = view->parentWidget();
    // Only direct children, because geometry() is relative to the parent and can be compared with
    // the client's rectangle only for them.
    for (QWidget* control : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == view || !control->isVisible())
            continue;
        EXPECT_TRUE(client->rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
    // The board view was left out of the loop; being inside is not enough for it, as it must also
    // keep some height.
    EXPECT_GT(view->height(), 0);
    EXPECT_TRUE(client->rect().contains(view->geometry()));
}

TEST_F(WindowMinimumTest, TheFirstSizeOnThisScreenLeavesTheFrameOnIt) {
    CMainDlg dialog(dialogs_);
    FitToScreen(dialog);
    const QRect available = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.height(), available.height());
    // The minimum wins over the screen: on a narrower screen the window may be as wide as its
    // minimum, but no wider.
    EXPECT_LE(dialog.width(), std::max(available.width(), dialog.minimumWidth()));
    EXPECT_GE(dialog.height(), dialog.minimumHeight());
}

TEST(WindowSizeTest, AShownWindowIsMovedAndShrunkUntilItsFrameIsOnTheScreen) {
    QWidget window;
    window.setMinimumSize(100, 80);
    const QRect available = window.screen()->availableGeometry();
    // On a free area of 800 x 600 at the origin this gives a window of 400 x 650 at (600, 30), too
    // far right by 200 and too tall.
    window.resize(available.width() / 2, available.height() + 50);
    window.move(available.topLeft() + QPoint(available.width() * 3 / 4, 30));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    KeepFrameOnScreen(window);
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << " x " << window.frameGeometry().height();
    // Half the width fits once the window is moved, so it must not be narrowed.
    EXPECT_EQ(window.width(), available.width() / 2) << "only what must change";
}

}  // namespace
}  // namespace hexwright
