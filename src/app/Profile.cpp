#include "app/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <optional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "render/WholeFile.h"

namespace hexwright {

namespace {

const QString kSettingsValue = QStringLiteral("settings");

// Far more than the profile ever holds (a settings text, a few addresses,
// folders and window places), far less than a runaway file.
constexpr qint64 kLargestProfile = 1024 * 1024;

#ifndef Q_OS_WIN
// Where Qt keeps the profile, worked out without opening it: Qt reads a
// settings file as soon as the settings object is made, and one that is a
// pipe or a device would hang the program there, or fill its memory. The
// file of a name no profile has lies in the same folder.
QString ProfileFilePath() {
    const QString beside =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Hexwright.none"))
            .fileName();
    return QFileInfo(beside).dir().filePath(QStringLiteral("Hexwright.conf"));
}
#endif

}  // namespace

std::optional<QString> ProfileProblem() {
#ifdef Q_OS_WIN
    return std::nullopt;
#else
    struct stat status {};
    const QByteArray path = QFile::encodeName(ProfileFilePath());
    if (::stat(path.constData(), &status) != 0)
        return std::nullopt;  // no profile yet: the first save makes one
    if (S_ISREG(status.st_mode) && status.st_size <= kLargestProfile)
        return std::nullopt;
    const char* const text =
        S_ISREG(status.st_mode)
            ? QT_TRANSLATE_NOOP("Profile",
                                "The profile %1 is larger than any profile Hexwright writes, so "
                                "Hexwright starts with its defaults and leaves it as it is.")
            : QT_TRANSLATE_NOOP("Profile",
                                "The profile %1 is not a file but a pipe or a device, so "
                                "Hexwright starts with its defaults and leaves it as it is.");
    return QCoreApplication::translate("Profile", text).arg(QFile::decodeName(path));
#endif
}

namespace {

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

// A value as the text it is. A hand-edited line without quotes that holds
// commas (settings=1,0,1,...) comes back from the file as a list; joined
// again, it is the text that was typed.
QString ValueText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

std::optional<QByteArray> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Qt's settings file does not notice every failed write on a full disk and
// may leave it empty or cut short. A file that holds any value ends with a
// line end, so a file without one is put back as it was.
void SetProfileValue(const QString& name, const QString& value) {
    if (ProfileProblem())
        return;
    QSettings profile = OpenProfile();
    const QString path = profile.fileName();
    const std::optional<QByteArray> before = ReadWholeFile(path);
    profile.setValue(name, value);
    profile.sync();
    if (!before)
        return;  // no file (or the registry) before: nothing to keep
    const std::optional<QByteArray> after = ReadWholeFile(path);
    if (after && after->endsWith('\n') && profile.status() == QSettings::NoError)
        return;
    if (before->isEmpty())
        QFile::remove(path);
    else
        WriteWholeFile(NativePath(path), *before);
}

}  // namespace

QString ReadProfileSettingsText() {
    return ReadProfileValue(kSettingsValue, QString());
}

void WriteProfileSettingsText(const QString& text) {
    SetProfileValue(kSettingsValue, text);
}

QString StartFolder(const QString& kind) {
    const QString folder = ReadProfileValue(QStringLiteral("folders/") + kind, QString());
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RememberFolder(const QString& kind, const QString& chosenFile) {
    SetProfileValue(QStringLiteral("folders/") + kind, QFileInfo(chosenFile).absolutePath());
}

QString ReadProfileValue(const QString& name, const QString& fallback) {
    if (ProfileProblem())
        return fallback;
    const QSettings profile = OpenProfile();
    return profile.contains(name) ? ValueText(profile.value(name)) : fallback;
}

void WriteProfileValue(const QString& name, const QString& value) {
    SetProfileValue(name, value);
}

bool ReadProfileFlag(const QString& name) {
    return ReadProfileValue(name, QString()) == QStringLiteral("1");
}

void WriteProfileFlag(const QString& name, bool on) {
    SetProfileValue(name, on ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace hexwright
