#pragma once

#include <QString>
#include <optional>

namespace hexwright {

// The program's profile: on Windows the registry key
// HKEY_CURRENT_USER\Software\Hexwright, elsewhere Qt's settings file for
// "Hexwright". It holds the autosaved settings text, the web addresses the
// program opens and the folders its file dialogs start in.
// Why the profile cannot be used (it is a pipe, a device or a huge file), for
// the user; nothing when it can. An unusable profile is neither read nor
// written: the program starts with its defaults and keeps them to itself.
std::optional<QString> ProfileProblem();

QString ReadProfileSettingsText();
void WriteProfileSettingsText(const QString& text);

// The folder a file dialog for a kind of file starts in: the folder of the
// last file of that kind the user chose (kinds are named by their default
// suffix, "hwc"), else the user's home folder; never the working directory.
QString StartFolder(const QString& kind);
// Remembers the folder of a chosen file for its kind.
void RememberFolder(const QString& kind, const QString& chosenFile);

// Any other value of the profile, or the fallback when it has none.
QString ReadProfileValue(const QString& name, const QString& fallback);
void WriteProfileValue(const QString& name, const QString& value);
// A yes/no value, kept as "1" or "0"; anything else (or none) reads as no.
bool ReadProfileFlag(const QString& name);
void WriteProfileFlag(const QString& name, bool on);

}  // namespace hexwright
