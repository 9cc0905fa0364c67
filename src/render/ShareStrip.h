#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace hexwright {

// A QR code's modules row by row, true for dark; empty when the text is too
// long for any QR code.
struct QrModules {
    int width = 0;
    std::vector<bool> dark;
};

// Error correction level M, as the page's own QR codes use: a printed page
// still scans with a fold or a coffee ring across it.
QrModules EncodeQrCode(const QString& text);

// A strip's height for printed pages and PDFs, in the unit of one inch given:
// tall enough that a phone reads the code from a page lying on the table.
double ShareStripHeight(double inch);

// The strip below a printed board: the share link as a QR code at the left,
// with a line that says what it is and the link itself beside it. False, with
// nothing drawn, when the link does not fit in a QR code.
bool DrawShareStrip(QPainter& painter, const QRectF& strip, const QString& link);

}  // namespace hexwright
