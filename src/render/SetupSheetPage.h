#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "setup/SetupWords.h"

namespace hexwright {

// The body text's size on a printed setup sheet: as large as the sheet
// allows, never below the smallest that reads well at arm's length.
inline constexpr double kLargestSheetPoints = 11.0;
inline constexpr double kSmallestSheetPoints = 9.0;

struct SheetPageFit {
    double bodyPoints = kSmallestSheetPoints;
    bool fits = false;
};

// The part of a page the sheet is laid in, in the pixels of a device of the
// given resolution: what an A4 page and a Letter page both hold, less a
// margin printers can reach, so that one PDF prints whole on either.
QRectF SetupSheetArea(int dotsPerInch);

// Lays the sheet out in the area of the painter's device: the title, the
// pieces in three columns, the rows, then the harbours in two columns; with a
// share link, its QR code at the top right. The body text is the largest size
// from kLargestSheetPoints down to kSmallestSheetPoints at which all of it
// fits; when nothing fits, the smallest, and fits is false.
SheetPageFit FitSetupSheet(const QPaintDevice& device, const QRectF& area,
                           const SetupSheetText& sheet, bool withQrCode);
SheetPageFit DrawSetupSheet(QPainter& painter, const QRectF& area, const SetupSheetText& sheet,
                            const QString& shareLink = {});

}  // namespace hexwright
