/*
 * Builds a quoted JSON literal byte by byte, escaping quotes, backslashes and control characters.
 */
#include "balance/JsonText.h"

namespace hexwright {

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 15];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

}  // namespace hexwright
