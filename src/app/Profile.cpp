#include "app/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace hexwright {

namespace {

constexpr const char* kSettingsValue = "settings";

// Built where it is used: the profile is read once at start and written once
// at the end, so there is no settings object to keep alive in between.
QSettings OpenProfile() {
#ifdef Q_OS_WIN
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Hexwright"),
                     QSettings::NativeFormat);
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Hexwright"));
#endif
}

}  // namespace

QString ReadProfileSettingsText() {
    return OpenProfile().value(kSettingsValue).toString();
}

void WriteProfileSettingsText(const QString& text) {
    OpenProfile().setValue(kSettingsValue, text);
}

QString StartFolder(const QString& kind) {
    const QString folder = OpenProfile().value(QStringLiteral("folders/") + kind).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RememberFolder(const QString& kind, const QString& chosenFile) {
    OpenProfile().setValue(QStringLiteral("folders/") + kind, QFileInfo(chosenFile).absolutePath());
}

QString ReadProfileValue(const QString& name, const QString& fallback) {
    return OpenProfile().value(name, fallback).toString();
}

void WriteProfileValue(const QString& name, const QString& value) {
    OpenProfile().setValue(name, value);
}

}  // namespace hexwright
