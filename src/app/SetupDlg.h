#pragma once

#include <QPainterPath>
#include <optional>
#include <vector>

#include "app/PlacedWindow.h"
#include "board/WorldBoard.h"
#include "settings/PieceCounts.h"
#include "setup/SetupGuide.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

namespace hexwright {

// A world's setup sheet in the window's words: the one the Setup Sheet window
// shows and the one printed with the world. The sets name the boxes pieces
// come from, when known.
SetupSheetText WindowSetupSheet(const CWorldBoard& board, const std::optional<SetSelection>& sets,
                                const SetupLayout& layout);

// The "Setup Sheet" window: what to take out of the boxes for the world on
// screen and how to lay it, row by row. "Lay It Out" turns it into the guided
// layout: one hex (or one row) at a time, then each harbour, named in large
// type and lit on the board while the rest fades, stepped with Next and Back
// or the arrow keys, so that one player calls out and another places. It
// stays open beside the main dialog and follows every new world.
class CSetupDlg : public CPlacedWindow {
    Q_OBJECT

public:
    explicit CSetupDlg(QWidget* parent = nullptr);

    // Where the window first shows: beside the given window, so that the
    // board stays in sight, where the screen has room.
    void PlaceBeside(const QWidget& window);
    // The sets name the boxes pieces come from, when known.
    void ShowSheet(const CWorldBoard& board, const std::optional<SetSelection>& sets);
    // While a build runs: no sheet of a world that is not there yet.
    void ShowBuilding() override;

    void StartGuide();
    void LeaveGuide();
    bool IsGuiding() const;
    void StepForward();
    void StepBack();
    int StepIndex() const { return step_; }

    // What the window shows, for tests and for reading aloud.
    QString SheetText() const;
    QString GuideWhat() const;
    QString GuideWhere() const;

signals:
    // The places the guide lights, in canvas coordinates; none when it ends.
    void GuideLit(std::vector<QPainterPath> canvasOutlines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowStep();
    // The guide's keys: the arrows step, Escape leaves. True when taken.
    bool StepByKey(int key);

    CWorldBoard board_;
    SetupLayout layout_;
    std::vector<GuideStep> steps_;
    int step_ = 0;
    QStackedWidget* pages_ = nullptr;
    QTextBrowser* sheet_ = nullptr;
    QCheckBox* byRows_ = nullptr;
    QPushButton* layItOut_ = nullptr;
    QLabel* what_ = nullptr;
    QLabel* where_ = nullptr;
    QLabel* progress_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace hexwright
