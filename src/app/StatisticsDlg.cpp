/*
 * Builds a window of labels, bars, a list and a table once, then refills them for each world.
 * Statistics go in through one call, which rewrites the figures, rebuilds the seat and place rows
 * and sets the verdict. Beside those rows it keeps the matching board areas under the same index,
 * so that pointing at a row can emit what to light, and leaving, hiding or refilling emits an
 * empty set. While a build runs, the old figures are disabled and the places emptied; the next
 * statistics enable everything again.
 */
#include "app/StatisticsDlg.h"

#include <QHeaderView>
#include <QTableWidget>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/BoardPlaces.h"
#include "app/CoreWords.h"
#include "app/FlowLayout.h"
#include "app/ResourceColours.h"
#include "app/WindowPlacement.h"

namespace hexwright {

namespace {

// The colours of the balance marks, for their key.
const QColor kBestCornerMark(255, 208, 0);
const QColor kGoodCornerMark(255, 255, 255);
const QColor kUnfairHarbourMark(220, 20, 20);
const QColor kSeatMark(30, 80, 200);

// Sets the height of the places list in lines of text, not how many places it may hold: a longer
// list scrolls.
constexpr int kPlaceRows = WorldStatistics::kBestCornerCount + 3;

// Decodes the name as UTF-8 and raises its first letter only; an empty name stays empty.
QString Capitalised(std::string_view name) {
    QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The texts are only marked for translation here and translated when the labels are made. A null
// tip means the heading gets no tooltip.
struct Column {
    const char* heading;
    const char* tip;
};

// The order is fixed by the code that reads it: the resource's name comes first, the bar last, and
// the five between match ResourceRow::figures, shifted by one. A new column needs a new figure and
// a new value in ShowStatistics at the same place.
const Column kColumns[] = {
    {QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg", "Resource"), nullptr},
    {QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg", "Hexes"),
     QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg", "Hexes of this terrain on the board.")},
    {QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg", "Chips"),
     QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                       "Hexes of this terrain that carry a number chip.")},
    {QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg", "Pips"),
     QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                       "The dots on its chips: how many of the 36 rolls of two dice pay this "
                       "resource. A 6 or 8 has 5, a 2 or 12 has 1.")},
    {QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg", "Red"),
     QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                       "Its chips showing a red 6 or 8, the likeliest rolls.")},
    {QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg", "Group"),
     QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                       "The most hexes of this terrain that touch one another in one patch.")},
    {QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg", "Share of pips"),
     QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                       "Its pips against the resource with the most.")},
};

// One tip for each entry of figures_, in the same order as the texts set in ShowStatistics.
const char* const kFigureTips[] = {
    QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                      "The most pips of a traded resource minus the fewest, among those on the "
                      "board: the smaller, the fairer the trade."),
    QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                      "A corner's value is the pips of the three hexes that meet there, what a "
                      "settlement on it earns: the best corner is the strongest start."),
    QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                      "Pairs of neighbouring hexes whose chips are both red, the same number, or a "
                      "2 and a 12."),
    QT_TRANSLATE_NOOP("hexwright::CStatisticsDlg",
                      "2:1 harbours beside a red chip of their own resource, which trade the "
                      "likeliest income at the best rate."),
};

// A small picture of one balance mark, as the board shows it.
QPixmap MarkPicture(QColor fill, bool ring, const QString& text, int size, QColor ink = Qt::black,
                    QColor outline = QColor(40, 40, 40)) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the pen, which paints half its width outside the ellipse: 1.5
    // pixels for the ring. Without it the edge would be cut off at the picture's border.
    const QRectF disc = QRectF(picture.rect()).adjusted(2, 2, -2, -2);
    if (ring) {
        painter.setPen(QPen(fill, 3.0));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(QPen(outline, 1.5));
        painter.setBrush(fill);
    }
    painter.drawEllipse(disc);
    if (!text.isEmpty()) {
        QFont font = painter.font();
        font.setBold(true);
        // Half the picture's side, so that a figure of two digits fits inside the disc.
        font.setPixelSize(size / 2);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(disc, Qt::AlignCenter, text);
    }
    return picture;
}

// The table starts with no rows; ShowSeats sets their number for each world. It is for reading and
// pointing only, so editing, selection and keyboard focus are off.
QTableWidget* NewSeatTable(QWidget* parent) {
    auto* table = new QTableWidget(0, 4, parent);
    table->setObjectName(QStringLiteral("seats"));
    table->setHorizontalHeaderLabels({CStatisticsDlg::tr("Seat"), CStatisticsDlg::tr("Pips"),
                                      CStatisticsDlg::tr("First corner"),
                                      CStatisticsDlg::tr("Second corner")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

}  // namespace

// The order of the steps matters: content_ must exist before the parts that take it as parent, and
// every part before the first ShowStatistics, which writes to all of them.
CStatisticsDlg::CStatisticsDlg(QWidget* parent) : CPlacedWindow(parent) {
    setWindowTitle(tr("World Statistics"));
    setObjectName(QStringLiteral("worldStatistics"));
    // The figures scroll inside the window when the screen has no room for
    // them all, so that the window fits every screen and can be made smaller.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    outer->addWidget(scroll_);
    // Made without a parent, since the scroll area takes ownership in setWidget below.
    content_ = new QWidget;
    auto* layout = new QVBoxLayout(content_);
    CreateResourceTable(layout);
    CreateFigures(layout);
    CreateMarksKey(layout);
    auto* opening =
        new QLabel(QStringLiteral("<b>%1</b> %2")
                       .arg(tr("Opening (snake order)"),
                            tr("(point at a seat or a corner to light it on the board)")),
                   content_);
    opening->setWordWrap(true);
    layout->addWidget(opening);
    seats_ = NewSeatTable(content_);
    // Without mouse tracking, cellEntered would come only while a mouse button is held down.
    seats_->setMouseTracking(true);
    // The pointer moves over the table's viewport, not the table itself, so that is where the
    // Leave event arrives.
    seats_->viewport()->installEventFilter(this);
    connect(seats_, &QTableWidget::cellEntered, this, &CStatisticsDlg::LightSeat);
    layout->addWidget(seats_);
    seatSpread_ = new QLabel(content_);
    layout->addWidget(seatSpread_);
    verdict_ = new QLabel(content_);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    layout->addWidget(verdict_);
    layout->addStretch();
    // Handed over only once its layout is in place, as QScrollArea asks of a widget it is to size.
    scroll_->setWidget(content_);
    // An empty world gives every label a text before the window is measured, so that FitToContent
    // has real lines to count.
    ShowStatistics(CWorldBoard{}, WorldStatistics{}, WorldVerdict{});
    FitToContent();
}

void CStatisticsDlg::FitToContent() {
    // Hints are final once the style has polished every figure.
    ensurePolished();
    resize(sizeHint());
    FitToScreen(*this);
    // Cut short, the figures scroll: room for the scroll bar beside them.
    if (height() < sizeHint().height()) {
        // Only the width grows here. The window is then fitted again, because the wider size has
        // not yet been checked against the screen.
        resize(width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), height());
        FitToScreen(*this);
    }
}

QSize CStatisticsDlg::sizeHint() const {
    // Everything without scrolling; the screen may have room for less.
    // The wrapped texts are taller at that width than they ask alone, and
    // the fixed lists and table may need more than the hints add up to.
    const QMargins margins = layout()->contentsMargins();
    // Takes the larger of the two hints in each direction, so that neither the wish nor the least
    // size of a part is cut.
    QSize content = content_->sizeHint().expandedTo(content_->minimumSizeHint());
    // The scroll area judges wrapping texts at the width they would have
    // beside its scroll bar; with the height they take there, it needs none.
    if (content_->hasHeightForWidth()) {
        // With a content width of 500 and a bar 16 wide, the height is asked for at 484. Narrower
        // text wraps into more lines, so this height also suffices at the full 500.
        const int besideBar = content.width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        content.setHeight(std::max(content.height(), content_->heightForWidth(besideBar)));
    }
    return content + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Follows the font instead of fixed pixels: a line height of 16 gives 192 by 128.
QSize CStatisticsDlg::minimumSizeHint() const {
    // The verdict and a few rows at least, scrolled to.
    const int line = fontMetrics().height();
    return {line * 12, line * 8};
}

// Lays out the grid once and keeps the labels and bars in rows_, where ShowStatistics later
// changes their contents without building new ones.
void CStatisticsDlg::CreateResourceTable(QVBoxLayout* layout) {
    auto* table = new QGridLayout;
    layout->addLayout(table);
    const int columns = static_cast<int>(std::size(kColumns));
    for (int column = 0; column < columns; ++column) {
        auto* heading =
            new QLabel(QStringLiteral("<b>%1</b>").arg(tr(kColumns[column].heading)), content_);
        // Names and bars start at the left edge of their columns, while the counts are
        // right-aligned like the figures below them.
        heading->setAlignment(column == 0 || column == columns - 1 ? Qt::AlignLeft
                                                                   : Qt::AlignRight);
        if (kColumns[column].tip != nullptr)
            heading->setToolTip(tr(kColumns[column].tip));
        table->addWidget(heading, 0, column);
    }
    for (int resource = 0; resource < kResourceCount; ++resource) {
        // Grid row 0 holds the headings, so resource 0 stands in row 1.
        const int line = resource + 1;
        table->addWidget(
            new QLabel(Capitalised(WindowWords()(std::string(ResourceName(resource)).c_str())),
                       content_),
            line, 0);
        ResourceRow& row = rows_[resource];
        for (size_t i = 0; i < row.figures.size(); ++i) {
            row.figures[i] = new QLabel(QStringLiteral("0"), content_);
            row.figures[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Column 0 is the resource's name, so figure 0, the hexes, belongs to column 1 and
            // figure 4, the largest group, to column 5.
            row.figures[i]->setToolTip(tr(kColumns[i + 1].tip));
            table->addWidget(row.figures[i], line, static_cast<int>(i) + 1);
        }
        row.pipsBar = new QProgressBar(content_);
        row.pipsBar->setTextVisible(false);
        row.pipsBar->setMinimumWidth(160);
        row.pipsBar->setMaximumHeight(14);
        row.pipsBar->setToolTip(tr(kColumns[columns - 1].tip));
        // Changes only this bar's own palette. Styles that fill a bar with the highlight colour
        // then show it in the colour of its resource.
        QPalette bar = row.pipsBar->palette();
        bar.setColor(QPalette::Highlight, ResourceColour(resource));
        row.pipsBar->setPalette(bar);
        table->addWidget(row.pipsBar, line, columns - 1);
    }
    // Spare width goes to the bars, which keeps the columns of figures close together.
    table->setColumnStretch(columns - 1, 1);
}

// Creates the labels without text; ShowStatistics supplies it. The tips are matched by index, so
// figures_ and kFigureTips must keep the same length and order.
void CStatisticsDlg::CreateFigures(QVBoxLayout* layout) {
    for (size_t i = 0; i < figures_.size(); ++i) {
        figures_[i] = new QLabel(content_);
        figures_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figures_[i]->setToolTip(tr(kFigureTips[i]));
        layout->addWidget(figures_[i]);
    }
    // The hint sits in the heading: a tooltip on the list would cover the
    // row it explains.
    auto* heading = new QLabel(
        tr("Best corners and unfair harbours (point at one to light it on the board):"), content_);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    places_ = new QListWidget(content_);
    places_->setObjectName(QStringLiteral("places"));
    // Needed for itemEntered to fire on plain pointing, with no button pressed.
    places_->setMouseTracking(true);
    places_->setSelectionMode(QAbstractItemView::NoSelection);
    // A fixed height keeps the window's size the same however many places a world has.
    places_->setFixedHeight(places_->fontMetrics().height() * kPlaceRows);
    places_->viewport()->installEventFilter(this);
    // Finds the area by the item's row, which works because both lists are filled together. A row
    // of -1 turns into a huge size_t and fails the bounds check, so nothing is lit.
    connect(places_, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
        const size_t row = static_cast<size_t>(places_->row(item));
        if (row < placeAreas_.size())
            emit PlacesHovered({placeAreas_[row]});
    });
    layout->addWidget(places_);
}

void CStatisticsDlg::CreateMarksKey(QVBoxLayout* layout) {
    // The key wraps where a language's words are longer than the window is wide.
    auto* key = new CFlowLayout;
    key->addWidget(new QLabel(tr("Marks on the board:"), content_));
    // Tied to the font's height, so that the marks grow with the words beside them.
    const int size = fontMetrics().height() + 6;
    // The figures 12, 10 and 1 are samples for the key, not values of the world on screen. The
    // seat's mark has white ink and a white outline because its disc is dark.
    const struct {
        QPixmap picture;
        QString text;
    } marks[] = {
        {MarkPicture(kBestCornerMark, false, QStringLiteral("12"), size), tr("best corner")},
        {MarkPicture(kGoodCornerMark, false, QStringLiteral("10"), size), tr("other high corners")},
        {MarkPicture(kUnfairHarbourMark, true, QString(), size), tr("unfair harbour")},
        {MarkPicture(kSeatMark, false, QStringLiteral("1"), size, Qt::white, Qt::white),
         tr("a seat's opening corner")},
    };
    for (const auto& mark : marks) {
        // A mark and its words stay together on one line.
        auto* entry = new QWidget(content_);
        auto* line = new QHBoxLayout(entry);
        line->setContentsMargins(0, 0, 0, 0);
        auto* picture = new QLabel(entry);
        picture->setPixmap(mark.picture);
        line->addWidget(picture);
        line->addWidget(new QLabel(mark.text, entry));
        key->addWidget(entry);
    }
    layout->addLayout(key);
    auto* note = new QLabel(tr("A disc's figure is the corner's value in pips, not a number chip."),
                            content_);
    note->setWordWrap(true);
    layout->addWidget(note);
}

// Can be called again for each new world: it overwrites the texts and bars, rebuilds the rows of
// seats and places, and ends the greyed state left by ShowBuilding.
void CStatisticsDlg::ShowStatistics(const CWorldBoard& board, const WorldStatistics& statistics,
                                    const WorldVerdict& verdict) {
    // Starts at 1 so that a world without pips still gets the range 0 to 1. QProgressBar takes a
    // range of 0 to 0 as work of unknown length and shows a busy bar.
    int mostPips = 1;
    for (const ResourceFigures& figures : statistics.resources)
        mostPips = std::max(mostPips, figures.pips);
    for (int resource = 0; resource < kResourceCount; ++resource) {
        const ResourceFigures& figures = statistics.resources[resource];
        ResourceRow& row = rows_[resource];
        // Same order as ResourceRow::figures and the middle columns of kColumns.
        const int values[] = {figures.hexes, figures.chips, figures.pips, figures.red,
                              statistics.largestGroup[resource]};
        for (size_t i = 0; i < row.figures.size(); ++i)
            row.figures[i]->setText(QString::number(values[i]));
        // The range must be set before the value, because QProgressBar ignores a value outside its
        // range: after a world with at most 10 pips, 13 would be dropped. All bars share one
        // scale, so when the most is 13, a resource with 10 fills 10/13 of its bar.
        row.pipsBar->setRange(0, mostPips);
        row.pipsBar->setValue(figures.pips);
    }

    const NeighbourPairs& pairs = statistics.neighbours;
    // The indices here decide which tip each text gets, as the tips were attached by position in
    // CreateFigures.
    figures_[0]->setText(tr("Pip spread: %1").arg(statistics.pipSpread));
    figures_[1]->setText(tr("Best corner: %1").arg(statistics.maxCornerPips));
    figures_[2]->setText(tr("Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12")
                             .arg(pairs.red)
                             .arg(pairs.equal)
                             .arg(pairs.twoTwelve));
    figures_[3]->setText(tr("Unfair harbours: %1").arg(statistics.unfairHarbours));

    ShowSeats(board, statistics);
    // The names and their areas are emptied and filled together, so that row i of the list is
    // always entry i of placeAreas_.
    places_->clear();
    placeAreas_.clear();
    for (const BoardPlace& place : NotablePlaces(board, statistics)) {
        places_->addItem(place.name);
        placeAreas_.push_back(place.canvasArea);
    }
    // Whatever was lit belonged to the former rows, so it is put out when they are replaced.
    emit PlacesHovered({});
    // Undoes the greying in ShowBuilding. Direct children are enough, since Qt passes the enabled
    // state down to the widgets inside them.
    for (QWidget* child : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(true);
    ShowVerdict(verdict);
}

// Refills the table and seatAreas_ side by side, one entry per seat, since LightSeat looks up the
// corners by table row.
void CStatisticsDlg::ShowSeats(const CWorldBoard& board, const WorldStatistics& statistics) {
    seats_->setRowCount(statistics.seatCount);
    // Replaces every entry with an empty list, so no corners of the last world remain to be added
    // to.
    seatAreas_.assign(static_cast<size_t>(statistics.seatCount), {});
    for (int row = 0; row < statistics.seatCount; ++row) {
        const Seat& seat = statistics.seats[row];
        // A seat with fewer than two corners shows a dash in the empty cell, so that each cell has
        // an item with text.
        const auto corner = [&](int i) {
            return i < seat.cornerCount ? QString::fromStdString(CornerValueWords(
                                              board, seat.corners[i], WindowWords()))
                                        : QStringLiteral("-");
        };
        for (int i = 0; i < seat.cornerCount; ++i)
            seatAreas_[static_cast<size_t>(row)].push_back(CornerArea(board, seat.corners[i]));
        // Seats count from 0 in the data but from 1 for players: row 0 reads as seat 1.
        const QString cells[] = {QString::number(row + 1), QString::number(seat.pips), corner(0),
                                 corner(1)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column < 2 ? Qt::AlignRight | Qt::AlignVCenter
                                              : Qt::AlignLeft | Qt::AlignVCenter);
            // The table owns the item and deletes the one it replaces, so showing world after
            // world leaves no old items behind.
            seats_->setItem(row, column, item);
        }
    }
    // Every row shows without scrolling.
    seats_->setFixedHeight(seats_->horizontalHeader()->sizeHint().height() +
                           seats_->verticalHeader()->length() + 2 * seats_->frameWidth());
    seatSpread_->setText(tr("Seat spread: %1").arg(statistics.seatSpread));
}

int CStatisticsDlg::SeatRows() const {
    return seats_->rowCount();
}

// The seat must lie between 0 and SeatRows() - 1. The cells are read without a null check, relying
// on ShowSeats having filled every column of every row.
QString CStatisticsDlg::SeatRowText(int seat) const {
    QStringList cells;
    for (int column = 0; column < seats_->columnCount(); ++column)
        cells.append(seats_->item(seat, column)->text());
    return cells.join(QLatin1Char(' '));
}

void CStatisticsDlg::ShowBuilding() {
    // The places go at once, unlike the other figures, so that no row can light a spot of the old
    // world during the build.
    places_->clear();
    placeAreas_.clear();
    emit PlacesHovered({});
    // The last world's figures stay in grey until the new world is there.
    for (QWidget* child : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The verdict stays enabled because it carries the message about the build, which should
        // not look greyed out.
        if (child != verdict_)
            child->setEnabled(false);
    }
    ShowVerdict(BuildingVerdict());
}

// Sets the whole style sheet each time, so a colour from the last verdict does not linger when the
// next one has none.
void CStatisticsDlg::ShowVerdict(const WorldVerdict& verdict) {
    verdict_->setText(verdict.sentence);
    // A neutral verdict keeps the text's own colour.
    const std::optional<QColor> colour = ToneColour(verdict.tone);
    verdict_->setStyleSheet(
        colour ? QStringLiteral("color: %1; font-weight: bold;").arg(colour->name())
               : QStringLiteral("font-weight: bold;"));
}

void CStatisticsDlg::LightSeat(int row, int column) {
    // Guards the lookup below against a row without an entry in seatAreas_.
    if (row < 0 || static_cast<size_t>(row) >= seatAreas_.size())
        return;
    const std::vector<QRectF>& corners = seatAreas_[static_cast<size_t>(row)];
    // Columns 2 and 3 hold the seat's first and second corner.
    const size_t corner = static_cast<size_t>(column - 2);
    // Column 3 gives corner 1, the second. For columns 0 and 1 the subtraction wraps to a huge
    // number, but the test on column fails first. A dash cell has no area of its own, so pointing
    // at it lights whatever corners the seat has.
    if (column >= 2 && corner < corners.size())
        emit PlacesHovered({corners[corner]});
    else
        emit PlacesHovered(corners);
}

// Puts the lights out when the pointer leaves either viewport, and passes the event on instead of
// consuming it. The list is tested first for a reason: its filter is installed before seats_ is
// created, and a match there means seats_ is not read.
bool CStatisticsDlg::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == places_->viewport() || watched == seats_->viewport()) &&
        event->type() == QEvent::Leave)
        emit PlacesHovered({});
    return QDialog::eventFilter(watched, event);
}

// The window can be hidden while the pointer still rests on a row, so the lights are put out here
// as well, without waiting for a Leave event.
void CStatisticsDlg::hideEvent(QHideEvent* event) {
    emit PlacesHovered({});
    CPlacedWindow::hideEvent(event);
}

// Joins the five figures in column order, without the name or the bar. A resource out of range
// makes at() throw, a negative one too, since the cast turns it into a huge index.
QString CStatisticsDlg::ResourceRowText(int resource) const {
    QStringList cells;
    for (const QLabel* label : rows_.at(static_cast<size_t>(resource)).figures)
        cells.append(label->text());
    return cells.join(QLatin1Char(' '));
}

// One line per figure, in the order shown in the window; the seat spread and the verdict are not
// among them.
QString CStatisticsDlg::FiguresText() const {
    QStringList lines;
    for (const QLabel* label : figures_)
        lines.append(label->text());
    return lines.join(QLatin1Char('\n'));
}

QString CStatisticsDlg::VerdictText() const {
    return verdict_->text();
}

}  // namespace hexwright
