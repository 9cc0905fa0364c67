/*
 * Shows a world's setup sheet and leads the user through laying the world out on the table step by
 * step. The window has two pages, the sheet and the guide, and the page on show is what tells
 * whether a guide is running. ShowSheet stores the board and its layout, StartGuide makes the
 * steps from them, and ShowStep displays the current step and emits its outlines through GuideLit.
 * A new sheet, a new build and hiding the window all go through LeaveGuide, which drops the steps
 * and emits an empty list of outlines.
 */
#include "app/SetupDlg.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/BoardPlaces.h"
#include "app/CoreWords.h"
#include "app/WindowPlacement.h"

namespace hexwright {

namespace {

// Escaped because the result is set into HTML, where a "<" or "&" in a text would be read as
// markup.
QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// The sheet as the window shows it: the pieces side by side, then the rows
// and the harbours.
QString SheetHtml(const SetupSheetText& sheet) {
    QString html =
        QStringLiteral("<h2>%1</h2><table cellspacing=\"12\"><tr>").arg(Html(sheet.title));
    for (const SheetSection& section : sheet.pieces) {
        html += QStringLiteral("<td valign=\"top\"><b>%1</b>").arg(Html(section.heading));
        for (const std::string& line : section.lines)
            html += QStringLiteral("<br>") + Html(line);
        html += QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr></table>");
    for (const SheetSection* section : {&sheet.rows, &sheet.harbours}) {
        // A section without lines leaves out its heading too; the pieces above keep theirs even
        // when empty.
        if (section->lines.empty())
            continue;
        html += QStringLiteral("<p><b>%1</b>").arg(Html(section->heading));
        for (const std::string& line : section->lines)
            html += QStringLiteral("<br>") + Html(line);
        html += QStringLiteral("</p>");
    }
    return html;
}

}  // namespace

CSetupDlg::CSetupDlg(QWidget* parent) : CPlacedWindow(parent) {
    setWindowTitle(tr("Setup Sheet"));
    setObjectName(QStringLiteral("setupSheet"));
    auto* outer = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    outer->addWidget(pages_);

    auto* sheetPage = new QWidget(pages_);
    auto* sheetLayout = new QVBoxLayout(sheetPage);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheet_ = new QTextBrowser(sheetPage);
    sheet_->setObjectName(QStringLiteral("sheet"));
    sheetLayout->addWidget(sheet_);
    auto* start = new QHBoxLayout;
    byRows_ = new QCheckBox(tr("One &row at a time"), sheetPage);
    byRows_->setObjectName(QStringLiteral("byRows"));
    layItOut_ = new QPushButton(tr("&Lay It Out"), sheetPage);
    layItOut_->setObjectName(QStringLiteral("layItOut"));
    start->addWidget(byRows_);
    start->addStretch();
    start->addWidget(layItOut_);
    sheetLayout->addLayout(start);
    // The order of the two addWidget calls on pages_ matters: the sheet becomes index 0 and the
    // guide index 1, the numbers that StartGuide, LeaveGuide and IsGuiding use.
    pages_->addWidget(sheetPage);

    auto* guidePage = new QWidget(pages_);
    auto* guideLayout = new QVBoxLayout(guidePage);
    where_ = new QLabel(guidePage);
    where_->setObjectName(QStringLiteral("guideWhere"));
    where_->setWordWrap(true);
    // Read across the table: the hex's place large, what goes there larger.
    // The window's font may be sized in pixels, so the sizes start from what
    // it resolves to.
    QFont whereFont = where_->font();
    whereFont.setPointSizeF(QFontInfo(whereFont).pointSizeF() * 1.6);
    where_->setFont(whereFont);
    what_ = new QLabel(guidePage);
    what_->setObjectName(QStringLiteral("guideWhat"));
    what_->setWordWrap(true);
    what_->setAlignment(Qt::AlignCenter);
    QFont large = what_->font();
    large.setPointSizeF(QFontInfo(large).pointSizeF() * 3.0);
    large.setBold(true);
    what_->setFont(large);
    progress_ = new QLabel(guidePage);
    progress_->setObjectName(QStringLiteral("guideProgress"));
    guideLayout->addWidget(where_);
    guideLayout->addStretch();
    guideLayout->addWidget(what_);
    guideLayout->addStretch();
    auto* buttons = new QHBoxLayout;
    back_ = new QPushButton(tr("&Back"), guidePage);
    next_ = new QPushButton(tr("&Next"), guidePage);
    auto* done = new QPushButton(tr("&Done"), guidePage);
    back_->setObjectName(QStringLiteral("guideBack"));
    next_->setObjectName(QStringLiteral("guideNext"));
    done->setObjectName(QStringLiteral("guideDone"));
    buttons->addWidget(progress_);
    buttons->addStretch();
    buttons->addWidget(back_);
    buttons->addWidget(next_);
    buttons->addWidget(done);
    guideLayout->addLayout(buttons);
    pages_->addWidget(guidePage);

    connect(layItOut_, &QPushButton::clicked, this, &CSetupDlg::StartGuide);
    connect(back_, &QPushButton::clicked, this, &CSetupDlg::StepBack);
    connect(next_, &QPushButton::clicked, this, &CSetupDlg::StepForward);
    connect(done, &QPushButton::clicked, this, &CSetupDlg::LeaveGuide);
    // The arrow keys step whichever button has the focus; Escape leaves the
    // guide, not the window.
    for (QPushButton* button : {back_, next_, done})
        button->installEventFilter(this);
    // Sized in text lines so that the window grows with the font: a line of 16 pixels gives 576 by
    // 480.
    const int line = fontMetrics().height();
    resize(line * 36, line * 30);
    FitToScreen(*this);
}

// Printing calls this as well as the window, so the paper and the screen carry the same text for
// the same world.
SetupSheetText WindowSetupSheet(const CWorldBoard& board, const std::optional<SetSelection>& sets,
                                const SetupLayout& layout) {
    return WriteSetupSheet(board, ListSetup(board, sets), layout, WindowWords());
}

// Tries the right side of the window, then the left, within the screen the window is on, and keeps
// its top edge.
void CSetupDlg::PlaceBeside(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect available = window.screen()->availableGeometry();
    const int width = frameGeometry().width();
    // QRect's right() is the last pixel inside, hence the + 1 in the moves. With a frame ending at
    // 999, a width of 400 and a screen ending at 1919, 1399 fits and the window starts at 1000.
    if (frame.right() + width < available.right())
        move(frame.right() + 1, frame.top());
    else if (frame.left() - width >= available.left())
        move(frame.left() - width, frame.top());
    else  // over the main window's controls, away from its board on the left
        move(available.right() + 1 - width, frame.top());
}

// The guide is left first, while board_ is still the world its steps were made for; steps kept
// past the change would point at hexes of the old board.
void CSetupDlg::ShowSheet(const CWorldBoard& board, const std::optional<SetSelection>& sets) {
    LeaveGuide();
    board_ = board;
    // StartGuide reads board_ and layout_ later, so the two must be replaced together.
    layout_ = LayOutBoard(board_);
    sheet_->setHtml(SheetHtml(WindowSetupSheet(board_, sets, layout_)));
    layItOut_->setEnabled(layout_.HexCount() > 0);
}

// board_ and layout_ still hold the previous world during a build; the disabled button keeps a
// guide from being started on it until ShowSheet brings the next one.
void CSetupDlg::ShowBuilding() {
    LeaveGuide();
    sheet_->setHtml(tr("Building a world..."));
    layItOut_->setEnabled(false);
}

void CSetupDlg::StartGuide() {
    // The check box is read here and not while stepping, so changing it takes effect at the next
    // start.
    steps_ = GuideSteps(board_, layout_, byRows_->isChecked(), WindowWords());
    // With no steps the sheet stays on show, and ShowStep, which needs at least one, is not
    // reached.
    if (steps_.empty())
        return;
    step_ = 0;
    pages_->setCurrentIndex(1);
    next_->setFocus();
    ShowStep();
}

// May be called at any time: without a running guide it does nothing and emits no signal.
void CSetupDlg::LeaveGuide() {
    if (!IsGuiding())
        return;
    pages_->setCurrentIndex(0);
    steps_.clear();
    emit GuideLit({});
}

bool CSetupDlg::IsGuiding() const {
    return pages_->currentIndex() == 1;
}

void CSetupDlg::StepForward() {
    // The last step stays where it is: with 5 steps, step_ stops at 4. The cast keeps the
    // comparison between signed numbers.
    if (IsGuiding() && step_ + 1 < static_cast<int>(steps_.size())) {
        ++step_;
        ShowStep();
    }
}

void CSetupDlg::StepBack() {
    if (IsGuiding() && step_ > 0) {
        --step_;
        ShowStep();
    }
}

// Needs step_ to be a valid index into steps_; at() throws otherwise. StartGuide and the two step
// methods see to that before they call it.
void CSetupDlg::ShowStep() {
    const GuideStep& step = steps_.at(static_cast<size_t>(step_));
    what_->setText(QString::fromStdString(step.what));
    where_->setText(QString::fromStdString(step.where));
    // step_ counts from 0 and the user from 1, so the first of 19 steps reads "Step 1 of 19".
    progress_->setText(tr("Step %1 of %2").arg(step_ + 1).arg(steps_.size()));
    back_->setEnabled(step_ > 0);
    next_->setEnabled(step_ + 1 < static_cast<int>(steps_.size()));
    std::vector<QPainterPath> outlines;
    for (const HexPosition hex : step.hexes)
        outlines.push_back(HexOutline(board_, hex));
    // A harbour adds one outline of its own after those of the step's hexes.
    if (step.harbour)
        outlines.push_back(RingRound(HarbourArea(board_, *step.harbour)));
    emit GuideLit(outlines);
}

QString CSetupDlg::SheetText() const {
    return sheet_->toPlainText();
}

QString CSetupDlg::GuideWhat() const {
    return what_->text();
}

QString CSetupDlg::GuideWhere() const {
    return where_->text();
}

// Returns whether the key was used up. An arrow at the first or last step still counts as used,
// although nothing moves, so it does not go on to shift the focus between the buttons. Outside the
// guide no key is taken, which leaves Escape to close the dialog as usual.
bool CSetupDlg::StepByKey(int key) {
    if (!IsGuiding())
        return false;
    switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            StepForward();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            StepBack();
            return true;
        case Qt::Key_Escape:
            LeaveGuide();
            return true;
        default:
            return false;
    }
}

bool CSetupDlg::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key before the button does; a push button would otherwise take the
    // arrows itself to move the focus.
    if (event->type() == QEvent::KeyPress && StepByKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return CPlacedWindow::eventFilter(watched, event);
}

// Handles keys that reach the window itself and not one of the filtered buttons.
void CSetupDlg::keyPressEvent(QKeyEvent* event) {
    if (!StepByKey(event->key()))
        CPlacedWindow::keyPressEvent(event);
}

void CSetupDlg::hideEvent(QHideEvent* event) {
    // Hidden in the middle of a guide, the window takes its outlines back and opens on the sheet
    // next time; the base class then stores its place.
    LeaveGuide();
    CPlacedWindow::hideEvent(event);
}

}  // namespace hexwright
