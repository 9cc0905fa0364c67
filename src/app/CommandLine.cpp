/*
 * Joins the program's arguments into one text, reads a path from such a text, and recognises
 * settings files by their last four characters.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>

namespace hexwright {

std::string CommandLineText(const std::vector<std::string>& arguments) {
    std::string text;
    for (size_t i = 1; i < arguments.size(); ++i)
        text += (i > 1 ? " " : "") + arguments[i];
    return text;
}

FilePath CommandLinePath(const std::string& text) {
    if (text.empty() || text.front() != '"')
        return FilePath(text);
    return FilePath(text.size() < 2 ? std::string() : text.substr(1, text.size() - 2));
}

bool IsSettingsFilePath(const FilePath& path) {
    std::string suffix = path.native().size() < 4
                             ? std::string()
                             : std::string(path.native().end() - 4, path.native().end());
    // Goes through unsigned char because tolower is undefined for negative values, which bytes
    // outside ASCII have where char is signed.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".hws";
}

}  // namespace hexwright
