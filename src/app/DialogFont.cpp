#include "app/DialogFont.h"

#include <QFontDatabase>

namespace hexwright {

QFont DialogFont() {
    // The template's Tahoma 8 pt (11 pixels at 96 dpi), or the first sans font
    // of similar width that the system has; the texts must fit the template's
    // control sizes, which a wide font does not.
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
    font.setPixelSize(11);
    return font;
}

}  // namespace hexwright
