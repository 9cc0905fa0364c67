/*
 * Wraps items into lines, with one routine, Arrange, both measuring and placing them, so that the
 * height promised for a width matches the lines later drawn. The layout owns its items until
 * takeAt hands them out.
 */
#include "app/FlowLayout.h"

#include <QWidget>
#include <algorithm>

namespace hexwright {

CFlowLayout::CFlowLayout(QWidget* parent) : QLayout(parent) {}

CFlowLayout::~CFlowLayout() {
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CFlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int CFlowLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* CFlowLayout::itemAt(int index) const {
    // An index out of range gives null, which QLayout's callers rely on to end their iteration.
    return items_.value(index);
}

QLayoutItem* CFlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations CFlowLayout::expandingDirections() const {
    return {};
}

bool CFlowLayout::hasHeightForWidth() const {
    return true;
}

int CFlowLayout::heightForWidth(int width) const {
    // The zero height does no harm, since Arrange breaks lines by width alone.
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize CFlowLayout::sizeHint() const {
    const QMargins margins = contentsMargins();
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        const QSize hint = item->sizeHint();
        width += (width > 0 ? spacing() : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize CFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void CFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int CFlowLayout::Arrange(const QRect& area, bool place) const {
    const QRect inside = area.marginsRemoved(contentsMargins());
    int y = inside.y();
    for (qsizetype first = 0; first < items_.size();) {
        // The items of one line: at least one, and as many more as fit.
        qsizetype end = first;
        int width = 0;
        int lineHeight = 0;
        while (end < items_.size()) {
            const QSize hint = items_[end]->sizeHint();
            const int wider = width + (end > first ? spacing() : 0) + hint.width();
            // The first item of a line is taken however wide it is; otherwise a too narrow area
            // would leave `end` at `first` and the outer loop would never advance.
            if (end > first && wider > inside.width())
                break;
            width = wider;
            lineHeight = std::max(lineHeight, hint.height());
            ++end;
        }
        if (place) {
            int x = inside.x();
            for (qsizetype i = first; i < end; ++i) {
                const QSize hint = items_[i]->sizeHint();
                // Lower items are centred in the line: one 20 high in a line of 30 starts 5 below
                // its top.
                items_[i]->setGeometry(
                    QRect(QPoint(x, y + (lineHeight - hint.height()) / 2), hint));
                x += hint.width() + spacing();
            }
        }
        // Spacing goes between lines only, not after the last.
        y += lineHeight + (end < items_.size() ? spacing() : 0);
        first = end;
    }
    // The top margin is already in y. With margins of 4, spacing 6 and two lines of 20, y runs 4,
    // 30, 50 and the result is 54.
    return y - area.y() + contentsMargins().bottom();
}

}  // namespace hexwright
