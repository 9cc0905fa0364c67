#include "app/StatisticsDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace hexwright {

namespace {

// Resource colours close to the tiles', so a bar is recognised at once.
const QColor kResourceColours[kResourceCount] = {
    QColor(126, 200, 80), QColor(140, 140, 150), QColor(34, 110, 50),
    QColor(196, 98, 45),  QColor(230, 190, 60),  QColor(212, 175, 55),
};

QString Capitalised(std::string_view name) {
    QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString Position(HexPosition hex) {
    return QStringLiteral("(%1, %2)").arg(hex.x).arg(hex.y);
}

}  // namespace

CStatisticsDlg::CStatisticsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("World Statistics"));
    setObjectName(QStringLiteral("worldStatistics"));
    auto* layout = new QVBoxLayout(this);
    auto* table = new QGridLayout;
    layout->addLayout(table);
    const QString headings[] = {tr("Resource"), tr("Hexes"), tr("Chips"), tr("Pips"),
                                tr("Red"),      tr("Group"), tr("Pips")};
    for (int column = 0; column < 7; ++column) {
        auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(headings[column]), this);
        heading->setAlignment(column == 0 || column == 6 ? Qt::AlignLeft : Qt::AlignRight);
        table->addWidget(heading, 0, column);
    }
    for (int resource = 0; resource < kResourceCount; ++resource) {
        const int line = resource + 1;
        table->addWidget(new QLabel(Capitalised(ResourceName(resource)), this), line, 0);
        ResourceRow& row = rows_[resource];
        for (size_t i = 0; i < row.figures.size(); ++i) {
            row.figures[i] = new QLabel(QStringLiteral("0"), this);
            row.figures[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->addWidget(row.figures[i], line, static_cast<int>(i) + 1);
        }
        row.pipsBar = new QProgressBar(this);
        row.pipsBar->setTextVisible(false);
        row.pipsBar->setMinimumWidth(160);
        row.pipsBar->setMaximumHeight(14);
        QPalette bar = row.pipsBar->palette();
        bar.setColor(QPalette::Highlight, kResourceColours[resource]);
        row.pipsBar->setPalette(bar);
        table->addWidget(row.pipsBar, line, 6);
    }
    table->setColumnStretch(6, 1);
    figures_ = new QLabel(this);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(figures_);
    verdict_ = new QLabel(this);
    verdict_->setWordWrap(true);
    layout->addWidget(verdict_);
    layout->addStretch();
    ShowStatistics(WorldStatistics{}, BalanceCriteria{});
}

void CStatisticsDlg::ShowStatistics(const WorldStatistics& statistics,
                                    const BalanceCriteria& criteria) {
    int mostPips = 1;
    for (const ResourceFigures& figures : statistics.resources)
        mostPips = std::max(mostPips, figures.pips);
    for (int resource = 0; resource < kResourceCount; ++resource) {
        const ResourceFigures& figures = statistics.resources[resource];
        ResourceRow& row = rows_[resource];
        const int values[] = {figures.hexes, figures.chips, figures.pips, figures.red,
                              statistics.largestGroup[resource]};
        for (size_t i = 0; i < row.figures.size(); ++i)
            row.figures[i]->setText(QString::number(values[i]));
        row.pipsBar->setRange(0, mostPips);
        row.pipsBar->setValue(figures.pips);
    }

    const NeighbourPairs& pairs = statistics.neighbours;
    QString text = tr("Pip spread: %1").arg(statistics.pipSpread) + QLatin1Char('\n');
    text += tr("Best corner: %1").arg(statistics.maxCornerPips);
    if (statistics.bestCornerCount > 0) {
        const BoardCorner& best = statistics.bestCorners[0];
        text += tr(" at %1 %2 %3")
                    .arg(Position(best.hexes[0]), Position(best.hexes[1]), Position(best.hexes[2]));
    }
    text += QLatin1Char('\n');
    text += tr("Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12")
                .arg(pairs.red)
                .arg(pairs.equal)
                .arg(pairs.twoTwelve) +
            QLatin1Char('\n');
    text += tr("Unfair harbours: %1").arg(statistics.unfairHarbours);
    figures_->setText(text);

    const CriterionSet failed = FailedCriteria(statistics, criteria);
    if (failed == 0) {
        verdict_->setText(tr("Fair: every chosen criterion is met."));
        verdict_->setStyleSheet(QStringLiteral("color: #1a7f1a; font-weight: bold;"));
    } else {
        verdict_->setText(tr("Not fair. Missed: %1.")
                              .arg(QString::fromStdString(DescribeFailures(failed, criteria))));
        verdict_->setStyleSheet(QStringLiteral("color: #c01818; font-weight: bold;"));
    }
}

QString CStatisticsDlg::ResourceRowText(int resource) const {
    QStringList cells;
    for (const QLabel* label : rows_.at(static_cast<size_t>(resource)).figures)
        cells.append(label->text());
    return cells.join(QLatin1Char(' '));
}

QString CStatisticsDlg::FiguresText() const {
    return figures_->text();
}

QString CStatisticsDlg::VerdictText() const {
    return verdict_->text();
}

}  // namespace hexwright
