#pragma once

#include <QString>

namespace hexwright {

// The program's profile: on Windows the registry key
// HKEY_CURRENT_USER\Software\Hexwright, elsewhere Qt's settings file for
// "Hexwright". It holds the autosaved settings text and the web addresses the program opens.
QString ReadProfileSettingsText();
void WriteProfileSettingsText(const QString& text);

// Any other value of the profile, or the fallback when it has none.
QString ReadProfileValue(const QString& name, const QString& fallback);
void WriteProfileValue(const QString& name, const QString& value);

}  // namespace hexwright
