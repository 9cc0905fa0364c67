#pragma once

#include <QFont>

namespace hexwright {

// The font of the program's own windows: the main dialog, the About box, the
// message boxes and the file and print dialogs.
QFont DialogFont();

}  // namespace hexwright
