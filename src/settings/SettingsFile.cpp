#include "settings/SettingsFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace hexwright {

std::optional<std::string> ReadFirstLine(const std::string& path) {
    // A folder opens for reading on some systems but holds no line.
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error))
        return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"),
                                                               &std::fclose);
    if (!file)
        return std::nullopt;
    return ReadFirstLineFrom(file.get());
}

std::string ReadFirstLineFrom(std::FILE* file) {
    std::string line;
    for (int c; line.size() < kMaxFileLineLength && (c = std::fgetc(file)) != EOF;) {
        line.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    // The line is a C string to its readers: it ends at a NUL character.
    line.resize(line.find('\0') == std::string::npos ? line.size() : line.find('\0'));
    return line;
}

}  // namespace hexwright
