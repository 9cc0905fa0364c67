#pragma once

#include <QWidget>

#include "board/WorldState.h"

namespace hexwright {

// The board view (control 1000): paints the world it is pointed at, in that
// world's BoardViewMode, fitted into the control. It never erases: every paint
// covers the whole control, so the old picture stays until the new one lands.
class CBoardView : public QWidget {
    Q_OBJECT

public:
    explicit CBoardView(QWidget* parent = nullptr);

    // The world to paint; the caller keeps it alive and on the interface thread.
    void SetWorld(const WorldState* world);
    // Whether the finished board carries the balance marks.
    void SetBalanceMarks(bool on);

signals:
    // After every paint; start-up work that can wait follows the first one.
    void Painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WorldState* world_ = nullptr;
    bool balanceMarks_ = false;
};

}  // namespace hexwright
