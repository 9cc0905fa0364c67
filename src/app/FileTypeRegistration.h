#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace hexwright {

// Where the per-user file types go and how the desktop's caches are refreshed.
struct FileTypeEnvironment {
    QString dataHome;      // e.g. ~/.local/share
    QString programPath;   // the running program, opened with the file
    QString iconResource;  // icon copied for the desktop entry when missing
    // Runs a desktop cache update; the default starts the program detached.
    std::function<void(const QString& program, const QStringList& arguments)> runCommand;
};

FileTypeEnvironment DefaultFileTypeEnvironment();

// Registers the world code (.hwc) and settings (.hws) file types for the
// current user, each only while its extension is unknown, so a type that
// already belongs to a program (ours or another) is never touched. Returns
// the extensions it registered.
QStringList RegisterFileTypes(const FileTypeEnvironment& environment);

}  // namespace hexwright
