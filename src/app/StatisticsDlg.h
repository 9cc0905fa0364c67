#pragma once

#include <QDialog>
#include <array>

#include "balance/BalanceCriteria.h"
#include "balance/WorldStatistics.h"

class QLabel;
class QProgressBar;

namespace hexwright {

// The "World Statistics" window: the fairness figures of the current world
// at a glance. A row per resource with its pips as a bar, the other figures
// below, and the verdict: every chosen criterion met, or the missed ones in
// words. It stays open beside the main dialog and follows every new world.
class CStatisticsDlg : public QDialog {
    Q_OBJECT

public:
    explicit CStatisticsDlg(QWidget* parent = nullptr);

    void ShowStatistics(const WorldStatistics& statistics, const BalanceCriteria& criteria);

    // What the window shows, for tests and for reading aloud.
    QString ResourceRowText(int resource) const;
    QString FiguresText() const;
    QString VerdictText() const;

private:
    struct ResourceRow {
        std::array<QLabel*, 5> figures{};  // hexes, chips, pips, red, largest group
        QProgressBar* pipsBar = nullptr;
    };
    std::array<ResourceRow, kResourceCount> rows_{};
    QLabel* figures_ = nullptr;
    QLabel* verdict_ = nullptr;
};

}  // namespace hexwright
