/*
 * Builds a fixed-size box from hand-placed child widgets, with coordinates given in dialog units
 * and turned into pixels by one converter for the primary screen. The link keeps the opener handed
 * to the dialog and calls it with its own text when clicked, while the OK button closes the dialog
 * as accepted. Qt's parent ownership deletes the child widgets along with the dialog.
 */
#include "app/AboutDlg.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>

#include "Version.h"
#include "app/CommandIds.h"
#include "app/DialogUnits.h"

namespace hexwright {

namespace {

QLabel* AddText(QWidget* parent, const CDialogUnits& units, const QString& text, QRect dlu) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(units.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height()));
    return label;
}

}  // namespace

CLinkLabel::CLinkLabel(const QString& address, UrlOpener open, QWidget* parent)
    : QLabel(address, parent), open_(std::move(open)) {
    setObjectName(QString::number(ControlId::kAboutLink));
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(linkPalette);
    setCursor(Qt::PointingHandCursor);
}

// Acts on release, so a user who presses on the link can still drag off it and let go without
// opening anything. Qt sends the release to the label that took the press even when the pointer
// has left it, hence the test against rect().
void CLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        OpenWebAddress(text(), open_);
    }
    QLabel::mouseReleaseEvent(event);
}

CAboutDlg::CAboutDlg(QWidget* parent, UrlOpener open) : QDialog(parent) {
    const CDialogUnits units = CDialogUnits::ForPrimaryScreen();
    setWindowTitle(tr("About Hexwright"));
    // No layout manages the children, so resizing would leave them where they are.
    setFixedSize(units.Size(240, 68));

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(units.Rect(4, 4, 184, 60));

    AddText(this, units, QStringLiteral("Hexwright v") + QLatin1String(kVersionText),
            {12, 12, 168, 8});
    AddText(this, units, tr("Website:"), {12, 40, 36, 8});
    link_ = new CLinkLabel(ProgramWebPageAddress(), std::move(open), this);
    link_->setGeometry(units.Rect(48, 40, 132, 8));

    auto* picture = new QLabel(this);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/about.png")));
    picture->setGeometry(units.Rect(192, 4, 45, 42));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    ok->setGeometry(units.Rect(192, 48, 44, 16));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace hexwright
