#pragma once

#include <QDialog>
#include <array>

#include "balance/BalancePreferences.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace hexwright {

// "Balanced Builds": whether "Build World" looks for a fair world, and what
// makes one fair. Each criterion is a check box; those with a bound have a
// spin box beside them.
class CBalanceDlg : public QDialog {
    Q_OBJECT

public:
    explicit CBalanceDlg(const BalancePreferences& preferences, QWidget* parent = nullptr);

    // The preferences as the dialog's controls now stand.
    BalancePreferences Preferences() const;

    QCheckBox* BalancedBuildsBox() const { return balancedBuilds_; }
    QCheckBox* CriterionBox(Criterion criterion) const {
        return criteria_[static_cast<size_t>(criterion)];
    }
    QSpinBox* BoundBox(Criterion criterion) const {
        return bounds_[static_cast<size_t>(criterion)];
    }
    QSpinBox* TriesBox() const { return tries_; }
    QCheckBox* RearrangeBox() const { return rearrange_; }
    QComboBox* SeatsBox() const { return seats_; }

private:
    BalancePreferences original_;
    QCheckBox* balancedBuilds_ = nullptr;
    std::array<QCheckBox*, kCriterionCount> criteria_{};
    // Only the criteria with a bound have one.
    std::array<QSpinBox*, kCriterionCount> bounds_{};
    QSpinBox* tries_ = nullptr;
    QCheckBox* rearrange_ = nullptr;
    QComboBox* seats_ = nullptr;
};

}  // namespace hexwright
