/*
 * Rewrites a string in one pass, copying ordinary bytes and spelling control bytes out in hex.
 */
#include "cli/TerminalText.h"

namespace hexwright {

namespace {

void AppendEscaped(std::string& text, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    text += "\\x";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        // C2 9B is a control but C2 A9 is printable; a C2 ending the text has no second byte to
        // read.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c1) {
            AppendEscaped(escaped, byte);
            // Consumes the second byte here, or the next round would copy it raw.
            AppendEscaped(escaped, static_cast<unsigned char>(text[++i]));
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendEscaped(escaped, byte);
        } else {
            escaped += text[i];
        }
    }
    return escaped;
}

}  // namespace hexwright
