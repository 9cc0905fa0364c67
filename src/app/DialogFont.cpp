#include "app/DialogFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "app/DialogTemplates.h"
#include "app/DialogUnits.h"

namespace hexwright {

namespace {

// The template's Tahoma 8 pt, 11 pixels at 96 dpi.
constexpr int kTemplateFontPixels = 11;
// Qt's font where no desktop theme supplies one; it says nothing of the
// user's wishes, so it leaves the template's size.
constexpr double kQtFallbackPoints = 9.0;
constexpr double kSmallestDesktopPoints = 6.0;
// Title bar, menu bar and frame around the main dialog's template area.
constexpr int kWindowChromePixels = 64;

bool IsQtFallback(const QFont& font) {
    return font.family() == QStringLiteral("Sans Serif") && font.pointSizeF() == kQtFallbackPoints;
}

// How many times its template size the main window can grow and still fit
// the available area of the screen it starts on.
double ScreenRoomScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 1.0;
    const CDialogUnits units(screen->logicalDotsPerInchX() / 96.0);
    const QSize window = units.Size(kMainDialogWidthDlu, kMainDialogHeightDlu) +
                         QSize(0, units.Pixels(kWindowChromePixels));
    const QSize room = screen->availableSize();
    return std::min(double(room.width()) / window.width(), double(room.height()) / window.height());
}

int DesktopDialogFontPixels() {
    return DialogFontPixels(QFontDatabase::systemFont(QFontDatabase::GeneralFont),
                            ScreenRoomScale());
}

}  // namespace

int DialogFontPixels(const QFont& reportedFont, double roomScale) {
    const double points = reportedFont.pointSizeF();
    if (points <= 0.0 || IsQtFallback(reportedFont))
        return kTemplateFontPixels;
    const int wanted =
        static_cast<int>(std::lround(std::max(points, kSmallestDesktopPoints) * 96.0 / 72.0));
    const int roomy = static_cast<int>(std::floor(kTemplateFontPixels * roomScale));
    return std::min(wanted, std::max(roomy, kTemplateFontPixels));
}

double DialogFontScale() {
    return double(DesktopDialogFontPixels()) / kTemplateFontPixels;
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
    font.setPixelSize(DesktopDialogFontPixels());
    return font;
}

}  // namespace hexwright
