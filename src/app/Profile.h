#pragma once

#include <QString>

namespace hexwright {

// The program's profile: on Windows the registry key
// HKEY_CURRENT_USER\Software\Hexwright, elsewhere Qt's settings file for
// "Hexwright". It holds one value, the autosaved settings text.
QString ReadProfileSettingsText();
void WriteProfileSettingsText(const QString& text);

}  // namespace hexwright
