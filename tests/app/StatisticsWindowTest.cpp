/*
 * Tests the statistics window together with the board it describes. Pointing at a seat, corner or
 * place in its lists must light the matching spots in the board view, and leaving must clear them.
 * The pointer is imitated by events sent to a list's viewport. Other tests press the main window's
 * shortcuts in it, fit it to a small screen, and close and reopen the program to see its place
 * restored. One test checks the resource colours against each other, without any window.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include "../balance/BalanceBoards.h"
#include "../render/ColourVision.h"
#include "AppTestSupport.h"
#include "app/BoardView.h"
#include "app/CommandIds.h"
#include "app/ResourceColours.h"
#include "app/StatisticsDlg.h"
#include "settings/ControlIds.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

class StatisticsWindowTest : public MainDlgTest {
protected:
    CStatisticsDlg* OpenStatistics() {
        Run(kWorldStatisticsCommand);
        auto* statistics = dialog_->findChild<CStatisticsDlg*>();
        statistics->activateWindow();
        // Waits until the window is active, as the shortcut test sends its keys here. A second
        // call after hiding shows the window again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(statistics));
        return statistics;
    }
    CBoardView* View() const { return static_cast<CBoardView*>(Control(kBoardView)); }

    // Moves the pointer over a row, as the window system reports it.
    static void PointAt(QListWidget* list, int row) {
        // Item views receive the mouse on their viewport, and the item's rectangle is in the
        // viewport's coordinates, so the event goes there and not to the list itself.
        const QPointF at = list->visualItemRect(list->item(row)).center();
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
    }
};

TEST_F(StatisticsWindowTest, TheOpeningNamesCornersAsPlayersSeeThemAndLightsThem) {
    Open();
    CStatisticsDlg* statistics = OpenStatistics();
    ASSERT_GT(statistics->SeatRows(), 0);
    const QString row = statistics->SeatRowText(0);
    EXPECT_FALSE(row.contains('(')) << "no grid coordinates: " << row.toStdString();
    // Expects the seat's number, two figures, then the three hexes round the first corner, as in
    // "1 24 13: wood 6, sheep 8, sea 11: ". A hex's number is optional, because sea has none.
    EXPECT_TRUE(row.contains(
        QRegularExpression("^1 \\d+ \\d+: [a-z]+( \\d+)?, [a-z]+( \\d+)?, [a-z]+( \\d+)? \\d+: ")))
        << row.toStdString();

    auto* seats = statistics->findChild<QTableWidget*>(QStringLiteral("seats"));
    const auto pointAt = [seats](int column) {
        const QPointF at = seats->visualRect(seats->model()->index(0, column)).center();
        QMouseEvent move(QEvent::MouseMove, at, seats->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(seats->viewport(), &move);
    };
    pointAt(0);
    // The lights may follow the pointer a little later, so these checks wait for them. After the
    // leave event below, the board must be dark at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return View()->Highlights().size() == 2; }))
        << "a seat lights both its corners";
    pointAt(2);
    EXPECT_TRUE(QTest::qWaitFor([this] { return View()->Highlights().size() == 1; }))
        << "a corner cell lights its corner";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(seats->viewport(), &leave);
    EXPECT_TRUE(View()->Highlights().empty());
}

TEST_F(StatisticsWindowTest, TheMainWindowsShortcutsWorkFromIt) {
    Open();
    // The code is compared right after the key press, so the build must be over by then.
    Choose(MainCombo(kSpeedList), BuildSpeed::Instant);
    CStatisticsDlg* statistics = OpenStatistics();
    const QString before = WorldCodeText();
    QTest::keyClick(statistics, Qt::Key_B, Qt::ControlModifier);
    EXPECT_NE(WorldCodeText(), before) << "Ctrl+B builds";
    QTest::keyClick(statistics, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(dialog_->Command(kBalanceMarksCommand)->isChecked()) << "Ctrl+M";
    QTest::keyClick(statistics, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(dialog_->IsConfigurationHidden()) << "Ctrl+H";
    QTest::keyClick(statistics, Qt::Key_Left, Qt::AltModifier);
    // Going back one world must restore the very code noted before Ctrl+B.
    EXPECT_EQ(WorldCodeText(), before) << "Alt+Left";
}

// Run at scale 1 and at scale 2, where the offscreen screen (800 x 600) has
// room for a fraction of the figures.
TEST_F(StatisticsWindowTest, ItFitsTheScreenScrollsToEveryFigureAndShrinks) {
    Open();
    CStatisticsDlg* statistics = OpenStatistics();
    const QRect available = statistics->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(statistics->frameGeometry()))
        << statistics->width() << " x " << statistics->height();
    // A small minimum height lets the window shrink on low screens and leaves the rest to
    // scrolling.
    EXPECT_LE(statistics->minimumSizeHint().height(), available.height() / 2);
    EXPECT_LE(statistics->minimumSizeHint().width(), available.width());

    auto* scroll = statistics->findChild<QScrollArea*>();
    auto* verdict = statistics->findChild<QLabel*>(QStringLiteral("verdict"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(verdict, nullptr);
    statistics->resize(statistics->minimumSizeHint());
    // Lets the new size reach the layout before it is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(statistics->size(), statistics->minimumSizeHint()) << "it shrinks";
    scroll->ensureWidgetVisible(verdict);
    QCoreApplication::processEvents();
    // The label's rectangle is moved into the viewport's coordinates. Touching the visible area is
    // enough, since a shrunken viewport may be smaller than the whole verdict.
    const QRect shown(verdict->mapTo(scroll->viewport(), QPoint(0, 0)), verdict->size());
    EXPECT_TRUE(scroll->viewport()->rect().intersects(shown)) << "the verdict scrolls into view";
}

TEST(ResourceColourTest, EveryTwoResourcesDifferUnderColourBlindnessAndInGreyscale) {
    using testing::Vision;
    for (Vision vision :
         {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia, Vision::Greyscale}) {
        for (int a = 0; a < kResourceCount; ++a) {
            // Starting after a compares each pair once and no colour with itself.
            for (int b = a + 1; b < kResourceCount; ++b) {
                // The colours are turned into linear light before the vision is simulated, and the
                // CIEDE2000 difference is taken between the results.
                const double difference = testing::DeltaE2000(
                    testing::Simulate(testing::ToLinear(ResourceColour(a).rgb()), vision),
                    testing::Simulate(testing::ToLinear(ResourceColour(b).rgb()), vision));
                EXPECT_GE(difference, 10.0) << ResourceName(a) << " and " << ResourceName(b)
                                            << " in vision " << static_cast<int>(vision);
            }
        }
    }
}

TEST_F(StatisticsWindowTest, ItReopensWhereAndAsTheUserLeftIt) {
    Open();
    CStatisticsDlg* statistics = OpenStatistics();
    const QRect available = statistics->screen()->availableGeometry();
    const QRect place(available.topLeft() + QPoint(40, 30), QSize(640, 660));
    statistics->setGeometry(place);
    // Hiding and reopening tests the place kept within one run; closing the main window tests the
    // one carried over to the next.
    statistics->hide();
    OpenStatistics();
    EXPECT_EQ(statistics->geometry(), place) << "within the run";

    Close();
    Open();
    QTest::qWait(0);
    statistics = dialog_->findChild<CStatisticsDlg*>();
    ASSERT_NE(statistics, nullptr) << "it was open when the window closed";
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(statistics->geometry(), place) << "in the next run";

    // A place no longer on any screen comes back onto one.
    statistics->move(available.bottomRight() + QPoint(3000, 3000));
    Close();
    Open();
    QTest::qWait(0);
    statistics = dialog_->findChild<CStatisticsDlg*>();
    ASSERT_NE(statistics, nullptr);
    // Some part of the frame on the screen is enough here; the exact place is not fixed.
    EXPECT_TRUE(available.intersects(statistics->frameGeometry()));
}

TEST_F(StatisticsWindowTest, PlacesAreNamedAsPlayersSeeThemAndLightUpUnderThePointer) {
    Open();
    CStatisticsDlg* statistics = OpenStatistics();
    // Two neighbouring red pastures and a sheep harbour facing the 8.
    static_cast<QLineEdit*>(Control(kWorldCodeEdit))
        ->setText(QString::fromStdString(EncodeWorldCode(
            test::SeaBoardWith({{4, 2, TerrainKind::Pasture, 8}, {6, 2, TerrainKind::Pasture, 6}},
                               {{3, 1, PortKind::Sheep, HexDirection::SouthEast}}))));
    static_cast<QPushButton*>(Control(kLoadCodeButton))->click();

    QListWidget* places = statistics->PlacesList();
    // The first and the last row are examined as two different entries, so there must be at least
    // two.
    ASSERT_GE(places->count(), 2);
    const QString best = places->item(0)->text();
    // Two dice give an 8 in 5 of 36 ways and a 6 in 5 as well; the sea adds nothing, so this
    // corner scores 10.
    EXPECT_TRUE(best.startsWith("corner 10: ")) << best.toStdString();
    EXPECT_TRUE(best.contains("sheep 8") && best.contains("sheep 6") && best.contains("sea"))
        << best.toStdString();
    EXPECT_EQ(places->item(places->count() - 1)->text(), "unfair sheep 2:1 harbour beside sheep 8");
    for (int row = 0; row < places->count(); ++row)
        EXPECT_FALSE(places->item(row)->text().contains('(')) << "no grid coordinates";

    QStringList headings;
    for (const QLabel* label : statistics->findChildren<QLabel*>()) {
        if (label->text().startsWith("<b>"))
            headings.append(label->text());
    }
    // The set drops repeated headings, so equal sizes mean that no heading appears twice.
    EXPECT_EQ(headings.size(), QSet<QString>(headings.begin(), headings.end()).size())
        << headings.join(' ').toStdString();

    // The board must be dark first, or a light found below need not come from the pointer.
    EXPECT_TRUE(View()->Highlights().empty());
    PointAt(places, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return View()->Highlights().size() == 1; }));
    const QPainterPath corner = View()->Highlights()[0];
    PointAt(places, places->count() - 1);
    // Waiting for one highlight would not do, as the corner lit before also counts as one; the
    // shape has to change as well.
    EXPECT_TRUE(QTest::qWaitFor([this, corner] {
        return View()->Highlights().size() == 1 && View()->Highlights()[0] != corner;
    }));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(places->viewport(), &leave);
    EXPECT_TRUE(View()->Highlights().empty());
}

}  // namespace
}  // namespace hexwright
