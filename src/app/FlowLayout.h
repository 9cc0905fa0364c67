#pragma once

#include <QLayout>
#include <QList>

namespace hexwright {

// Lays its items out in a line as long as they fit, and goes on in the next
// line when the width runs out, as words wrap. It asks for one line, and
// needs no more width than its widest item.
class CFlowLayout : public QLayout {
public:
    explicit CFlowLayout(QWidget* parent = nullptr);
    ~CFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The height the items take in `area`; places them there unless only
    // measuring.
    int Arrange(const QRect& area, bool place) const;

    QList<QLayoutItem*> items_;
};

}  // namespace hexwright
