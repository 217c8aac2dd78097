#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Decodes UTF-8; malformed bytes become U+FFFD so a bad string still draws something visible.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
