#pragma once

#include <QFont>

namespace hexwright {

// The font of the program's own windows: the main dialog, the About box, the
// message boxes and the file and print dialogs. Its size follows the
// desktop's font size where the desktop sets one (see DialogFontPixels).
QFont DialogFont();

// The dialog font's pixel size for the general font the platform reports: the
// template's 8 pt where that font is Qt's own fallback (no desktop setting),
// else the desktop's point size, no smaller than 6 pt; points become pixels as
// at 96 dpi, as the template's do. The window grows with the font, so the
// size is kept to what makes it at most roomScale times its template size,
// but never below the template's.
int DialogFontPixels(const QFont& reportedFont, double roomScale);

// How much the template layout grows with the dialog font, so that its
// proportions to the text stay: 1 unless the desktop sets a font size.
double DialogFontScale();

}  // namespace hexwright
