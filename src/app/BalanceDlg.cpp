/*
 * Turns a set of balance preferences into controls and reads the controls back into a new set. One
 * table drives the criterion rows: the constructor builds a check box for each row, with a spin
 * box where the criterion has a bound, and Preferences() walks the same table to collect them. The
 * dialog changes nothing outside itself, so the caller has to fetch Preferences() once it is
 * accepted.
 */
#include "app/BalanceDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace hexwright {

namespace {

struct CriterionControl {
    Criterion criterion;
    const char* text;
};

// The rows must stand in the order of the Criterion values. The constructor stores each box under
// its row index, but CriterionBox() and BoundBox() look it up by the enum value, so a row out of
// place would hand callers another criterion's controls.
const CriterionControl kControls[kCriterionCount] = {
    {Criterion::RedApart, QT_TRANSLATE_NOOP("CBalanceDlg", "6 and 8 never neighbours")},
    {Criterion::EqualApart, QT_TRANSLATE_NOOP("CBalanceDlg", "Equal numbers never neighbours")},
    {Criterion::TwoTwelveApart, QT_TRANSLATE_NOOP("CBalanceDlg", "2 and 12 never neighbours")},
    {Criterion::MaxGroup, QT_TRANSLATE_NOOP("CBalanceDlg", "Largest same-terrain group at most")},
    {Criterion::MaxPipSpread, QT_TRANSLATE_NOOP("CBalanceDlg", "Pip spread at most")},
    {Criterion::MaxCorner, QT_TRANSLATE_NOOP("CBalanceDlg", "Corner value at most")},
    {Criterion::FairHarbours,
     QT_TRANSLATE_NOOP("CBalanceDlg", "No 2:1 harbour on its own resource's 6 or 8")},
    {Criterion::MinCorner, QT_TRANSLATE_NOOP("CBalanceDlg", "Every inland corner at least")},
    {Criterion::DistinctNumbers,
     QT_TRANSLATE_NOOP("CBalanceDlg", "No number twice on one resource")},
    {Criterion::MaxSeatSpread,
     QT_TRANSLATE_NOOP("CBalanceDlg", "Seat spread of the opening at most")},
};

}  // namespace

CBalanceDlg::CBalanceDlg(const BalancePreferences& preferences, QWidget* parent)
    : QDialog(parent), original_(preferences) {
    setWindowTitle(tr("Balanced Builds"));
    auto* layout = new QVBoxLayout(this);
    balancedBuilds_ = new QCheckBox(tr("&Build only balanced worlds"), this);
    balancedBuilds_->setChecked(preferences.balancedBuilds);
    layout->addWidget(balancedBuilds_);

    auto* group = new QGroupBox(tr("A balanced world has"), this);
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < kCriterionCount; ++i) {
        const CriterionControl& control = kControls[i];
        auto* box = new QCheckBox(tr(control.text), group);
        box->setObjectName(QString::fromUtf8(CriterionName(control.criterion).data()));
        box->setChecked(preferences.criteria.IsOn(control.criterion));
        grid->addWidget(box, i, 0);
        criteria_[static_cast<size_t>(i)] = box;
        const std::optional<CriterionBound> limit = BoundOf(control.criterion);
        // A criterion without a bound leaves its entry in bounds_ null, which is also what
        // BoundBox() then returns.
        if (!limit)
            continue;
        auto* bound = new QSpinBox(group);
        // The range has to come before the value: a spin box clamps what it is given to its
        // current range, which starts as 0 to 99.
        bound->setRange(limit->range.lowest, limit->range.highest);
        bound->setValue(preferences.criteria.*limit->value);
        // toggled fires only on a change, so the starting state has to be set by hand.
        bound->setEnabled(box->isChecked());
        connect(box, &QCheckBox::toggled, bound, &QSpinBox::setEnabled);
        grid->addWidget(bound, i, 1);
        bounds_[static_cast<size_t>(i)] = bound;
    }
    layout->addWidget(group);

    auto* form = new QFormLayout;
    seats_ = new QComboBox(this);
    seats_->setObjectName(QStringLiteral("seats"));
    // Item i + 1 stands for i + 2 seats; item 0 for the board's own count.
    seats_->addItem(tr("As the board is made for (4 or 6)"));
    for (int seats = BalanceCriteria::kSeatsRange.lowest;
         seats <= BalanceCriteria::kSeatsRange.highest; ++seats) {
        seats_->addItem(QString::number(seats));
    }
    // 0 seats picks item 0. Other counts are shifted past it: with a lowest count of 2, 4 seats
    // gives 4 - 2 + 1, item 3. A count outside the range would match no item.
    seats_->setCurrentIndex(preferences.criteria.seats == 0
                                ? 0
                                : preferences.criteria.seats - BalanceCriteria::kSeatsRange.lowest +
                                      1);
    form->addRow(tr("&Seats in the opening:"), seats_);
    rearrange_ =
        new QCheckBox(tr("&Rearrange the nearest world when none of the first passes"), this);
    rearrange_->setObjectName(QStringLiteral("rearrange"));
    rearrange_->setChecked(preferences.rearrange);
    form->addRow(rearrange_);
    tries_ = new QSpinBox(this);
    // Set before the value for the same reason as the bounds, or a number of tries above 99 would
    // be cut down.
    tries_->setRange(1, kMostBalancedTries);
    tries_->setSingleStep(1000);
    tries_->setValue(preferences.tries);
    form->addRow(tr("&Worlds to try at most:"), tries_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Starts from the preferences the dialog was opened with, so any field that has no control here
// comes back unchanged.
BalancePreferences CBalanceDlg::Preferences() const {
    BalancePreferences preferences = original_;
    preferences.balancedBuilds = balancedBuilds_->isChecked();
    for (int i = 0; i < kCriterionCount; ++i) {
        const CriterionControl& control = kControls[i];
        preferences.criteria.SetOn(control.criterion,
                                   criteria_[static_cast<size_t>(i)]->isChecked());
        // The bound is read even when its criterion is switched off, so a limit the user has set
        // is kept for when the box is ticked again. The test mirrors the constructor's and keeps
        // null entries from being used.
        if (const std::optional<CriterionBound> bound = BoundOf(control.criterion))
            preferences.criteria.*bound->value = bounds_[static_cast<size_t>(i)]->value();
    }
    preferences.tries = tries_->value();
    preferences.rearrange = rearrange_->isChecked();
    // The reverse of the constructor's mapping: item 3 with a lowest count of 2 gives 3 - 1 + 2, 4
    // seats.
    preferences.criteria.seats =
        seats_->currentIndex() == 0
            ? 0
            : seats_->currentIndex() - 1 + BalanceCriteria::kSeatsRange.lowest;
    return preferences;
}

}  // namespace hexwright
