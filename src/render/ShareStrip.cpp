/*
 * Encodes a link with libqrencode and paints it as a square code at the strip's left end, with a
 * caption and the link beside it. Encoding comes before the painter is touched, so a failure
 * leaves the page as it was. Every later size derives from the strip's height, and the painter's
 * state is restored at the end.
 */
#include "render/ShareStrip.h"

#include <qrencode.h>
#include <QCoreApplication>
#include <QFont>
#include <QPainterPath>
#include <QTextOption>

namespace hexwright {

namespace {

// The blank border a reader needs around the code, in modules.
constexpr int kQuietModules = 4;

}  // namespace

QrModules EncodeQrCode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the text.
    QRcode* code = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
    if (code == nullptr)
        return {};
    QrModules modules;
    modules.width = code->width;
    modules.dark.reserve(static_cast<size_t>(code->width) * code->width);
    // Only the lowest bit of a module's byte tells dark from light; the others are flags of the
    // encoder.
    for (int i = 0; i < code->width * code->width; ++i)
        modules.dark.push_back((code->data[i] & 1) != 0);
    QRcode_free(code);
    return modules;
}

double ShareStripHeight(double inch) {
    return 1.5 * inch;
}

bool DrawShareStrip(QPainter& painter, const QRectF& strip, const QString& link) {
    const QrModules code = EncodeQrCode(link);
    if (code.width == 0)
        return false;
    painter.save();
    painter.fillRect(strip, Qt::white);

    // One path for all dark modules, so that no viewer shows seams between
    // neighbouring squares.
    const double side = strip.height();
    // A code 25 modules wide spans 33 with its borders: in a strip 330 high a module is 10, and
    // the dark squares start 40 in.
    const double module = side / (code.width + 2 * kQuietModules);
    const QPointF origin = strip.topLeft() + QPointF(kQuietModules, kQuietModules) * module;
    QPainterPath dark;
    // Squares that overlap by a rounding error stay filled; the default odd-even rule would leave
    // a gap there.
    dark.setFillRule(Qt::WindingFill);
    for (int y = 0; y < code.width; ++y) {
        for (int x = 0; x < code.width; ++x) {
            if (code.dark[static_cast<size_t>(y) * code.width + x])
                dark.addRect(QRectF(origin + QPointF(x, y) * module, QSizeF(module, module)));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.fillPath(dark, Qt::black);

    // The words beside the code, where the page leaves room for them.
    const QRectF words(strip.left() + side, strip.top() + kQuietModules * module,
                       strip.width() - side - kQuietModules * module,
                       side - 2 * kQuietModules * module);
    // In that same strip, the words appear only when it is wider than 700.
    if (words.width() > side) {
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setPixelSize(qMax(1, qRound(side * 0.11)));
        title.setBold(true);
        painter.setFont(title);
        painter.setPen(Qt::black);
        const QString heading =
            QCoreApplication::translate("ShareStrip", "Scan to open this world");
        painter.drawText(words, Qt::AlignLeft | Qt::AlignTop, heading);
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPixelSize(qMax(1, qRound(side * 0.07)));
        painter.setFont(small);
        QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
        // A link may have no spaces to break at.
        wrapping.setWrapMode(QTextOption::WrapAnywhere);
        const double below = side * 0.18;
        painter.drawText(words.adjusted(0, below, 0, 0), link, wrapping);
    }
    painter.restore();
    return true;
}

}  // namespace hexwright
