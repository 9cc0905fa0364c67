/*
 * Joins the arguments into one text, unquotes a path and tests its ending, keeping no state.
 */
#include "app/CommandLine.h"

namespace hexwright {

QString CommandLineText(const QStringList& arguments) {
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString CommandLinePath(const QString& text) {
    if (!text.startsWith(QLatin1Char('"')))
        return text;
    // The five characters "a b" with their quotes keep the three from index 1.
    return text.mid(1, text.size() - 2);
}

bool IsSettingsFilePath(const QString& path) {
    return path.right(4).toLower() == QLatin1String(".hws");
}

}  // namespace hexwright
