#include "app/DialogFont.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace hexwright {

namespace {

// The template's Tahoma 8 pt, 11 pixels at 96 dpi.
constexpr int kTemplateFontPixels = 11;
// Qt's font where no desktop theme supplies one; it says nothing of the
// user's wishes, so it leaves the template's size.
constexpr double kQtFallbackPoints = 9.0;
// Between these the window still fits a 1080-line screen and its texts stay
// readable.
constexpr double kSmallestDesktopPoints = 6.0;
constexpr double kLargestDesktopPoints = 16.0;

bool IsQtFallback(const QFont& font) {
    return font.family() == QStringLiteral("Sans Serif") && font.pointSizeF() == kQtFallbackPoints;
}

}  // namespace

int DialogFontPixels(const QFont& reportedFont) {
    const double points = reportedFont.pointSizeF();
    if (points <= 0.0 || IsQtFallback(reportedFont))
        return kTemplateFontPixels;
    const double kept = std::clamp(points, kSmallestDesktopPoints, kLargestDesktopPoints);
    return static_cast<int>(std::lround(kept * 96.0 / 72.0));
}

double DialogFontScale(const QFont& reportedFont) {
    return double(DialogFontPixels(reportedFont)) / kTemplateFontPixels;
}

QFont ReportedDesktopFont() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

QFont DialogFont() {
    // The template's Tahoma, or the first sans font of similar width that the
    // system has; the texts must fit the template's control sizes, which a
    // wide font does not.
    const QString similarWidth[] = {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                                    QStringLiteral("Helvetica")};
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::SemiCondensed);
    for (const QString& family : similarWidth) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            font.setStretch(QFont::Unstretched);
            break;
        }
    }
    font.setPixelSize(DialogFontPixels(ReportedDesktopFont()));
    return font;
}

}  // namespace hexwright
