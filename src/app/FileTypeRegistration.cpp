/*
 * Ties the two file extensions in kFileTypes to the running program for the current user, through
 * the registry on Windows and through MIME, desktop entry and icon files elsewhere.
 * RegisterFileTypes offers each table row to the RegisterFileType of the platform, which declines
 * when the extension already has an owner. The files written are themselves the record of an
 * earlier registration, so a later run reads them back to decide whether work is left. Cache
 * updates come last, once, and only if something was registered.
 */
#include "app/FileTypeRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include "render/WholeFile.h"

#ifdef Q_OS_WIN
#include <shlobj.h>
#include <QSettings>
#endif

namespace hexwright {

namespace {

struct FileType {
    const char* extension;  // without the dot
    const char* typeKey;    // the registry type and the MIME package's file name
    const char* mimeType;
    const char* description;
};

constexpr FileType kFileTypes[] = {
    {"hwc", "Halvane.World.Code", "application/x-halvane-world-code", "Halvane World Code"},
    {"hws", "Hexwright.Settings", "application/x-hexwright-settings", "Hexwright Settings"},
};

// Creates the missing parent folders first, since a fresh profile may have no mime/packages or
// applications folder yet; the result is that of the write alone.
bool WriteFileAndFolders(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteWholeFile(NativePath(path), content).written;
}

#ifdef Q_OS_WIN

bool RegisterFileType(const FileType& type, const FileTypeEnvironment& environment) {
    // The per-user classes key: writing the machine-wide one needs rights an
    // ordinary user does not have.
    QSettings classes("HKEY_CURRENT_USER\\Software\\Classes", QSettings::NativeFormat);
    const QString extensionKey = QStringLiteral(".%1").arg(type.extension);
    // HKEY_CLASSES_ROOT merges the machine-wide and per-user classes, so an owner in either one
    // stops the registration, including the entry an earlier run wrote. The name "." stands for a
    // key's default value in QSettings.
    if (QSettings("HKEY_CLASSES_ROOT", QSettings::NativeFormat).contains(extensionKey + "/.")) {
        return false;
    }
    const QString program = QDir::toNativeSeparators(environment.programPath);
    const QString key = QString::fromLatin1(type.typeKey);
    classes.setValue(extensionKey + "/.", key);
    classes.setValue(key + "/.", QString::fromLatin1(type.description));
    classes.setValue(key + "/DefaultIcon/.", program + ",0");
    // Both parts are quoted because paths may hold spaces. The %1 is left for the shell, which
    // puts the opened file's path there.
    classes.setValue(key + "/Shell/Open/Command/.", "\"" + program + "\" \"%1\"");
    // Flushes the values to the registry before the shell is told to read the associations again.
    classes.sync();
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    return true;
}

// Nothing is left to do here, as RegisterFileType has already notified the shell.
void RefreshDesktopCaches(const FileTypeEnvironment&) {}

#else

QString MimePackagePath(const FileType& type, const QString& dataHome) {
    return dataHome + "/mime/packages/" + QString::fromLatin1(type.typeKey) + ".xml";
}

QByteArray MimePackage(const FileType& type) {
    // The arg overload with several strings fills all places in one pass, so a percent sign inside
    // a value is not taken for a place.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <sub-class-of type=\"text/plain\"/>\n"
               "    <comment>%2</comment>\n"
               "    <icon name=\"hexwright\"/>\n"
               "    <glob pattern=\"*.%3\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QString::fromLatin1(type.mimeType), QString::fromLatin1(type.description),
             QString::fromLatin1(type.extension))
        .toUtf8();
}

// Quotes a path for the Exec key of a desktop entry.
QString DesktopExecQuoted(const QString& path) {
    QString quoted = path;
    // The backslash has to come first: a"b becomes a\"b, whereas escaping it after the quote would
    // double the backslash just added.
    for (const char* special : {"\\", "\"", "`", "$"}) {
        quoted.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    }
    return '"' + quoted + '"';
}

QByteArray DesktopEntry(const QString& programPath) {
    QStringList mimeTypes;
    // The one entry names the MIME types of all rows, so whichever type is registered first writes
    // it for the others too.
    for (const FileType& type : kFileTypes)
        mimeTypes << QString::fromLatin1(type.mimeType);
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Hexwright\n"
               "Comment=Build fair, random boards for a hex-tile board game\n"
               "Exec=%1 %f\n"
               "Icon=hexwright\n"
               "Terminal=false\n"
               "NoDisplay=true\n"
               "Categories=Game;BoardGame;\n"
               "MimeType=%2;\n")
        .arg(DesktopExecQuoted(programPath), mimeTypes.join(';'))
        .toUtf8();
}

// An empty or unreadable file, as a full disk may have left, counts as
// missing, so that it is written again once there is room.
bool HasUsableFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > 0;
}

QString DesktopEntryPath(const QString& dataHome) {
    return dataHome + "/applications/hexwright.desktop";
}

QString IconPath(const QString& dataHome) {
    return dataHome + "/icons/hicolor/256x256/apps/hexwright.png";
}

// A missing file is not "left empty": only one that exists without usable content is, which makes
// IsExtensionKnown ask for a repair.
bool IsLeftEmpty(const QString& path) {
    return QFileInfo::exists(path) && !HasUsableFile(path);
}

bool IsExtensionKnown(const FileType& type, const QString& dataHome) {
    // Our own registration counts only when none of its files was left empty.
    if (HasUsableFile(MimePackagePath(type, dataHome)))
        return !IsLeftEmpty(DesktopEntryPath(dataHome)) && !IsLeftEmpty(IconPath(dataHome));
    // Matches by name only, so no such file has to exist; the default type means that no installed
    // MIME package claims the extension.
    const QMimeType known = QMimeDatabase().mimeTypeForFile(
        QStringLiteral("file.%1").arg(type.extension), QMimeDatabase::MatchExtension);
    return !known.isDefault();
}

bool RegisterFileType(const FileType& type, const FileTypeEnvironment& environment) {
    if (IsExtensionKnown(type, environment.dataHome))
        return false;
    // The package goes first because it marks the type as registered. If it fails, nothing else is
    // written and the next run tries again.
    if (!WriteFileAndFolders(MimePackagePath(type, environment.dataHome), MimePackage(type))) {
        return false;
    }
    const QString entryPath = DesktopEntryPath(environment.dataHome);
    // A usable entry is kept as it is, even if it names another program path. Failing to write the
    // entry or icon does not undo the registration; a file left empty is caught by the next run.
    if (!HasUsableFile(entryPath))
        WriteFileAndFolders(entryPath, DesktopEntry(environment.programPath));
    const QString iconPath = IconPath(environment.dataHome);
    if (!environment.iconResource.isEmpty() && !HasUsableFile(iconPath)) {
        QFile icon(environment.iconResource);
        if (icon.open(QIODevice::ReadOnly))
            WriteFileAndFolders(iconPath, icon.readAll());
    }
    return true;
}

void RefreshDesktopCaches(const FileTypeEnvironment& environment) {
    if (!environment.runCommand)
        return;
    // An uninstalled tool gives an empty path and is skipped. This one takes the mime folder, the
    // parent of packages.
    const QString mimeTool = QStandardPaths::findExecutable("update-mime-database");
    if (!mimeTool.isEmpty())
        environment.runCommand(mimeTool, {environment.dataHome + "/mime"});
    const QString desktopTool = QStandardPaths::findExecutable("update-desktop-database");
    if (!desktopTool.isEmpty()) {
        environment.runCommand(desktopTool, {environment.dataHome + "/applications"});
    }
}

#endif

}  // namespace

FileTypeEnvironment DefaultFileTypeEnvironment() {
    FileTypeEnvironment environment;
    environment.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Needs the QCoreApplication object to exist already.
    environment.programPath = QCoreApplication::applicationFilePath();
    environment.iconResource = QStringLiteral(":/icons/hexwright-256.png");
    environment.runCommand = [](const QString& program, const QStringList& arguments) {
        // Does not wait for the tool, so startup is not held up by a cache update.
        QProcess::startDetached(program, arguments);
    };
    return environment;
}

QStringList RegisterFileTypes(const FileTypeEnvironment& environment) {
    QStringList registered;
    for (const FileType& type : kFileTypes) {
        if (RegisterFileType(type, environment))
            registered << QString::fromLatin1(type.extension);
    }
    // Runs after the loop, so that one update covers the files of every type just registered.
    if (!registered.isEmpty())
        RefreshDesktopCaches(environment);
    return registered;
}

}  // namespace hexwright
