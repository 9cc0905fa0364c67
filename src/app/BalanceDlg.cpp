/*
 * Builds the dialog that edits a set of balance preferences and reads the edited set back from its
 * controls. The constructor fills every control from the preferences it is given, and
 * Preferences() turns the controls' state into a new value. The criterion's number ties the two
 * together: it picks the grid row, the tip and the slots in the arrays of check boxes and spin
 * boxes. Nothing is written back to the caller, who has to ask for the result once the dialog has
 * closed.
 */
#include "app/BalanceDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/CoreWords.h"

namespace hexwright {

namespace {

// What each criterion asks of a world, in the order of the criteria.
const char* const kCriterionTips[kCriterionCount] = {
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg", "No two neighbouring hexes carry the same number."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "No 2 and 12, the rarest rolls, on neighbouring hexes."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "The most hexes of one terrain that touch one another in one patch."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "The most pips of a traded resource minus the fewest: the smaller, the "
                      "fairer the trade."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "The pips of the three hexes that meet at the best corner, what the "
                      "strongest start earns."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "No 2:1 harbour beside a red chip of its own resource, which would trade "
                      "the likeliest income at the best rate."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "Every corner of three land hexes earns at least this many pips, so that "
                      "no inland start is worthless."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "The hexes of one resource all carry different numbers."),
    QT_TRANSLATE_NOOP("hexwright::CBalanceDlg",
                      "The pips of the best seat's two opening corners minus the worst seat's, "
                      "with the seats choosing in snake order."),
};

}  // namespace

// Keeps a copy of the preferences as the base for Preferences(). The controls get a parent, here
// or through the layouts, so Qt deletes them with the dialog.
CBalanceDlg::CBalanceDlg(const BalancePreferences& preferences, QWidget* parent)
    : QDialog(parent), original_(preferences) {
    setWindowTitle(tr("Balanced Builds"));
    auto* layout = new QVBoxLayout(this);
    balancedBuilds_ = new QCheckBox(tr("&Build only balanced worlds"), this);
    balancedBuilds_->setChecked(preferences.balancedBuilds);
    balancedBuilds_->setToolTip(
        tr("Build World tries worlds until one meets every criterion ticked below."));
    layout->addWidget(balancedBuilds_);

    auto* group = new QGroupBox(tr("A balanced world has"), this);
    auto* grid = new QGridLayout(group);
    // The order of kCriterionTips has to follow the values of Criterion, since the same index
    // reads both.
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        auto* box =
            new QCheckBox(QString::fromStdString(WindowWords()(CriterionLabel(criterion))), group);
        // The object name bypasses translation, unlike the label above. Only the pointer is passed
        // on, so the name must end in a null character.
        box->setObjectName(QString::fromUtf8(CriterionName(criterion).data()));
        box->setChecked(preferences.criteria.IsOn(criterion));
        // tr() looks the text up under this class's context, the one the table's entries are
        // marked with; under another context the translation would not be found.
        box->setToolTip(tr(kCriterionTips[i]));
        grid->addWidget(box, i, 0);
        criteria_[static_cast<size_t>(i)] = box;
        const std::optional<CriterionBound> limit = BoundOf(criterion);
        // A criterion without a bound leaves its slot in bounds_ null, so BoundBox() returns null
        // for it.
        if (!limit)
            continue;
        auto* bound = new QSpinBox(group);
        // The range comes before the value because a spin box clamps to its current range, which
        // is 0 to 99 at first. A stored value outside the limits is pulled to the nearest one.
        bound->setRange(limit->range.lowest, limit->range.highest);
        bound->setValue(preferences.criteria.*limit->value);
        bound->setToolTip(tr(kCriterionTips[i]));
        // Set by hand because toggled reports only later changes: the box got its state before the
        // connection was made.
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
    // 0 seats selects item 0. Other counts are shifted past it: with a lowest count of 2, 4 seats
    // give 4 - 2 + 1 = item 3.
    seats_->setCurrentIndex(preferences.criteria.seats == 0
                                ? 0
                                : preferences.criteria.seats - BalanceCriteria::kSeatsRange.lowest +
                                      1);
    seats_->setToolTip(
        tr("How many players take two corners each in the opening, whose "
           "seat spread is judged and whose corners the board numbers."));
    form->addRow(tr("&Seats in the opening:"), seats_);
    rearrange_ =
        new QCheckBox(tr("&Rearrange the nearest world when none of the first passes"), this);
    rearrange_->setObjectName(QStringLiteral("rearrange"));
    rearrange_->setChecked(preferences.rearrange);
    rearrange_->setToolTip(
        tr("When the first worlds tried all miss, the nearest one has its "
           "chips, tiles and harbours swapped about until it passes."));
    form->addRow(rearrange_);
    tries_ = new QSpinBox(this);
    tries_->setRange(1, kMostBalancedTries);
    tries_->setSingleStep(1000);
    tries_->setValue(preferences.tries);
    tries_->setToolTip(tr("The search gives up after this many worlds and shows the nearest."));
    form->addRow(tr("&Worlds to try at most:"), tries_);
    // The form was created without a parent; adding it here hands it to the dialog's layout.
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both buttons just close the dialog with a result code. Cancel resets no control, so the
    // caller must check the code before using Preferences().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Keep these criteria."));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Leave the criteria as they were."));
    layout->addWidget(buttons);
}

BalancePreferences CBalanceDlg::Preferences() const {
    // Starting from the original carries over any setting that has no control here.
    BalancePreferences preferences = original_;
    preferences.balancedBuilds = balancedBuilds_->isChecked();
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        preferences.criteria.SetOn(criterion, criteria_[static_cast<size_t>(i)]->isChecked());
        // The bound is copied even when its criterion is off, so a limit survives being unticked.
        // The spin box exists because the constructor made one wherever BoundOf() gave a bound.
        if (const std::optional<CriterionBound> bound = BoundOf(criterion))
            preferences.criteria.*bound->value = bounds_[static_cast<size_t>(i)]->value();
    }
    preferences.tries = tries_->value();
    preferences.rearrange = rearrange_->isChecked();
    // Reverses the shift made in the constructor: with a lowest count of 2, item 3 gives 3 - 1 + 2
    // = 4 seats, and item 0 gives 0, the board's own count.
    preferences.criteria.seats =
        seats_->currentIndex() == 0
            ? 0
            : seats_->currentIndex() - 1 + BalanceCriteria::kSeatsRange.lowest;
    return preferences;
}

}  // namespace hexwright
