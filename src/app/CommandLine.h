#pragma once

#include <QString>
#include <QStringList>

namespace hexwright {

// The program's arguments as one text, everything after the program's own
// name: the system splits the command line at spaces, so joining the parts
// with spaces gives back a path that holds spaces.
QString CommandLineText(const QStringList& arguments);

// The one path the text names: without its enclosing double quotes when it
// starts with one (its first and last characters are dropped).
QString CommandLinePath(const QString& text);

// Whether a path names a settings file: it ends in ".hws", in any case.
bool IsSettingsFilePath(const QString& path);

}  // namespace hexwright
