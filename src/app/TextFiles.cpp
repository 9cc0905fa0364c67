#include "app/TextFiles.h"

#include <QFile>
#include <QSaveFile>

#include "settings/SettingsFile.h"

namespace hexwright {

std::optional<std::string> ReadFirstLineOf(const QString& path) {
    return ReadFirstLine(QFile::encodeName(path).toStdString());
}

bool WriteWholeTextFile(const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

}  // namespace hexwright
