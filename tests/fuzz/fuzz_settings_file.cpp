// Reads arbitrary bytes as a settings file, as the window and the
// command-line tool do: the line read is the file's first line, cut at the
// longest line a file yields and at a NUL character, with its line end only
// at its end; applied as settings it leaves the model as any settings text
// must.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Require.h"
#include "SettingsChecks.h"
#include "settings/SettingsFile.h"

namespace {

using namespace hexwright;

using fuzz::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // fmemopen refuses an empty buffer; an empty file is one without bytes.
    std::string buffer = bytes.empty() ? std::string(1, '\0') : bytes;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        fmemopen(buffer.data(), bytes.empty() ? 0 : buffer.size(), "r"), &std::fclose);
    Require(file != nullptr || bytes.empty(), "the bytes cannot be opened as a file");
    const std::string line = file ? ReadFirstLineFrom(file.get()) : std::string();

    const std::string_view head = std::string_view(bytes).substr(0, kMaxFileLineLength);
    const size_t end =
        std::min(head.find('\n') == std::string_view::npos ? head.size() : head.find('\n') + 1,
                 head.find('\0'));
    Require(line == head.substr(0, end), "the line is not the file's first line");
    Require(line.size() <= static_cast<size_t>(kMaxFileLineLength), "the line is too long");
    Require(line.find('\n') == std::string::npos || line.find('\n') + 1 == line.size(),
            "a line end inside the line");
    fuzz::ApplyAndCheck(line);
    return 0;
}
