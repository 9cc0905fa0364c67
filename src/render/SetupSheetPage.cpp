/*
 * Lays out the setup sheet on a page and finds the largest text size at which it fits.
 * DrawSetupSheet settles whether there is a QR code, has FitSetupSheet measure the sheet at
 * falling sizes, and then draws at the size found. Measuring and drawing run through the same
 * CSheetLayout code, so the height that was tested is the height that is drawn. All spacing
 * derives from the text size and shrinks with it.
 */
#include "render/SetupSheetPage.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>

#include "render/ShareStrip.h"

namespace hexwright {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;
// A4 is the narrower page, Letter the shorter.
constexpr double kSheetWidthMillimetres = 210.0;
// Taking the smaller measure of each paper makes one area fit both: 186 by 255.4 mm once the
// margins are off.
constexpr double kSheetHeightMillimetres = 279.4;
constexpr double kMarginMillimetres = 12.0;
constexpr double kQrCodeInches = 1.1;
constexpr double kSizeStep = 0.5;

QFont SheetFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One pass over the sheet at one text size: measures it, and draws it when
// given a painter.
class CSheetLayout {
public:
    // The device supplies the resolution that turns points into pixels: 10 points at 96 dots per
    // inch are 13.3 pixels. Without a QR code its side is zero, which also switches off the space
    // kept for it.
    CSheetLayout(const QPaintDevice& device, const QRectF& area, double points, bool withQrCode)
        : device_(device),
          area_(area),
          points_(points),
          pixelsPerPoint_(device.logicalDpiY() / kPointsPerInch),
          qrSide_(withQrCode ? kQrCodeInches * device.logicalDpiY() : 0.0) {}

    // The height the sheet takes; drawn with the painter when there is one.
    double Lay(const SetupSheetText& sheet, QPainter* painter, const QString& shareLink) {
        painter_ = painter;
        const double gap = points_ * pixelsPerPoint_;
        double y = area_.top();
        // The code sits in the top right corner, so the title and the pieces stop one gap short of
        // it. The sections further down use the full width again.
        const double right = qrSide_ > 0.0 ? area_.right() - qrSide_ - gap : area_.right();
        y += Text(SheetFont(points_ * 1.6, true), QString::fromStdString(sheet.title), area_.left(),
                  y, right - area_.left());
        y += gap * 0.6;
        const double columnGap = gap * 1.5;
        // The width is shared out for three pieces side by side. At 10 points on an area 703
        // pixels wide, without a code, two gaps of 20 leave 221 pixels for each.
        const double column = (right - area_.left() - 2 * columnGap) / 3.0;
        double piecesBottom = y;
        for (size_t i = 0; i < sheet.pieces.size(); ++i) {
            const double left = area_.left() + static_cast<double>(i) * (column + columnGap);
            piecesBottom = std::max(piecesBottom, Section(sheet.pieces[i], left, y, column, 1));
        }
        if (painter_ != nullptr && qrSide_ > 0.0)
            DrawShareStrip(*painter_,
                           QRectF(area_.right() - qrSide_, area_.top(), qrSide_, qrSide_),
                           shareLink);
        // The rows start below whichever reaches lower, the longest piece or the QR code;
        // otherwise the full-width text could run into the code.
        y = std::max(piecesBottom, area_.top() + qrSide_) + gap;
        y = Section(sheet.rows, area_.left(), y, area_.width(), 1) + gap;
        // An empty harbour section is left out together with its heading and takes no height.
        if (!sheet.harbours.lines.empty())
            y = Section(sheet.harbours, area_.left(), y, area_.width(), 2);
        return y - area_.top();
    }

private:
    // Wrapped text at (left, top); returns its height.
    double Text(const QFont& font, const QString& text, double left, double top, double width) {
        // The metrics are bound to the device so that text is measured at the resolution it is
        // drawn at.
        const QFontMetricsF metrics(font, &device_);
        // The box is practically endless downwards, so only the width makes the text wrap and the
        // measured height is not limited.
        const QRectF box(left, top, width, 1e6);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const double height = metrics.boundingRect(box, flags, text).height();
        if (painter_ != nullptr) {
            painter_->setFont(font);
            painter_->setPen(Qt::black);
            painter_->drawText(box, flags, text);
        }
        return height;
    }

    // A heading and its lines, the lines split over the given columns;
    // returns the bottom.
    double Section(const SheetSection& section, double left, double top, double width,
                   int columns) {
        const double gap = points_ * pixelsPerPoint_;
        top += Text(SheetFont(points_ * 1.15, true), QString::fromStdString(section.heading), left,
                    top, width);
        top += gap * 0.2;
        const double columnWidth = (width - (columns - 1) * gap) / columns;
        // Rounded up so that no line is left over: 9 lines in 2 columns give 5 and 4. With no
        // lines this is 0, and the section ends just below its heading.
        const size_t perColumn = (section.lines.size() + columns - 1) / columns;
        double bottom = top;
        for (int c = 0; c < columns; ++c) {
            double y = top;
            const size_t first = c * perColumn;
            // The end is capped at the number of lines, since the last column may be short or
            // empty.
            for (size_t i = first; i < std::min(section.lines.size(), first + perColumn); ++i) {
                y += Text(SheetFont(points_, false), QString::fromStdString(section.lines[i]),
                          left + c * (columnWidth + gap), y, columnWidth);
                y += gap * 0.15;
            }
            // Wrapped lines can make a column with fewer lines the taller one, so the lowest end
            // counts.
            bottom = std::max(bottom, y);
        }
        return bottom;
    }

    const QPaintDevice& device_;
    const QRectF area_;
    const double points_;
    const double pixelsPerPoint_;
    const double qrSide_;
    QPainter* painter_ = nullptr;
};

}  // namespace

QRectF SetupSheetArea(int dotsPerInch) {
    const double perMillimetre = dotsPerInch / kMillimetresPerInch;
    return QRectF(kMarginMillimetres * perMillimetre, kMarginMillimetres * perMillimetre,
                  (kSheetWidthMillimetres - 2 * kMarginMillimetres) * perMillimetre,
                  (kSheetHeightMillimetres - 2 * kMarginMillimetres) * perMillimetre);
}

SheetPageFit FitSetupSheet(const QPaintDevice& device, const QRectF& area,
                           const SetupSheetText& sheet, bool withQrCode) {
    // Tries sizes from the largest down and stops at the first that fits. Passing no painter makes
    // Lay measure only, and the link is not needed because the code's space depends on withQrCode
    // alone.
    for (double points = kLargestSheetPoints; points >= kSmallestSheetPoints; points -= kSizeStep) {
        if (CSheetLayout(device, area, points, withQrCode).Lay(sheet, nullptr, {}) <= area.height())
            return {points, true};
    }
    // Even the smallest size is too tall; the caller still gets a size to draw with, and the flag
    // tells it that the sheet does not fit.
    return {kSmallestSheetPoints, false};
}

SheetPageFit DrawSetupSheet(QPainter& painter, const QRectF& area, const SetupSheetText& sheet,
                            const QString& shareLink) {
    // A link that yields no QR code is treated like no link, so the sheet keeps its full width
    // instead of leaving a blank corner.
    const bool withQrCode = !shareLink.isEmpty() && EncodeQrCode(shareLink).width > 0;
    const SheetPageFit fit = FitSetupSheet(*painter.device(), area, sheet, withQrCode);
    painter.save();
    // Text that does not fit at the smallest size is cut off at the area's edge and stays out of
    // the margins.
    painter.setClipRect(area);
    CSheetLayout(*painter.device(), area, fit.bodyPoints, withQrCode)
        .Lay(sheet, &painter, shareLink);
    painter.restore();
    return fit;
}

}  // namespace hexwright
