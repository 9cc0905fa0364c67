#pragma once

#include <string>
#include <string_view>

namespace hexwright {

// The text with every control character written as \xHH: the C0 controls,
// DEL, and the C1 controls as UTF-8 writes them, any of which a terminal
// would obey (clear the screen, move the cursor, retitle the window) if a
// file name or an argument echoed in a message held it.
std::string EscapeControls(std::string_view text);

}  // namespace hexwright
