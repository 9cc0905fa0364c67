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

#include "app/CoreWords.h"

namespace hexwright {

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
        const auto criterion = static_cast<Criterion>(i);
        auto* box =
            new QCheckBox(QString::fromStdString(WindowWords()(CriterionLabel(criterion))), group);
        box->setObjectName(QString::fromUtf8(CriterionName(criterion).data()));
        box->setChecked(preferences.criteria.IsOn(criterion));
        grid->addWidget(box, i, 0);
        criteria_[static_cast<size_t>(i)] = box;
        const std::optional<CriterionBound> limit = BoundOf(criterion);
        if (!limit)
            continue;
        auto* bound = new QSpinBox(group);
        bound->setRange(limit->range.lowest, limit->range.highest);
        bound->setValue(preferences.criteria.*limit->value);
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

BalancePreferences CBalanceDlg::Preferences() const {
    BalancePreferences preferences = original_;
    preferences.balancedBuilds = balancedBuilds_->isChecked();
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        preferences.criteria.SetOn(criterion, criteria_[static_cast<size_t>(i)]->isChecked());
        if (const std::optional<CriterionBound> bound = BoundOf(criterion))
            preferences.criteria.*bound->value = bounds_[static_cast<size_t>(i)]->value();
    }
    preferences.tries = tries_->value();
    preferences.rearrange = rearrange_->isChecked();
    preferences.criteria.seats =
        seats_->currentIndex() == 0
            ? 0
            : seats_->currentIndex() - 1 + BalanceCriteria::kSeatsRange.lowest;
    return preferences;
}

}  // namespace hexwright
