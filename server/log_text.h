#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace WordRaceServer {

// `text` made safe for a log line: every byte outside printable ASCII (control characters, escape
// sequences, bytes of other scripts) and the backslash itself written as \xNN or \\, so nothing a client
// sends can move the cursor, recolour a terminal or forge a second line. At most `maxBytes` of the input
// are written; a cut is marked with "...".
std::string EscapeForLog(std::string_view text, std::size_t maxBytes = 256);

}  // namespace WordRaceServer
