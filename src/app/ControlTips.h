#pragma once

#include <QString>

#include "settings/ControlModels.h"

namespace hexwright {

// What a control of the main dialog or of a configuration page does and the
// values it takes, shown when the pointer rests on it; empty for a control
// that needs none.
QString ControlToolTip(ControlPage page, int id);

}  // namespace hexwright
