#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Case changes that follow a language's rules (Turkish i/İ and ı/I), done by ICU on UTF-8 text.
// Bad UTF-8 never throws: the broken bytes come back as U+FFFD.
class TextCase {
public:
    // Upper case by the language-neutral rules: what the game uses for words and letters.
    static std::string ToUpperInvariant(std::string_view text);
    // Upper / lower / title case by the rules of a language code such as "en" or "tr".
    static std::string ToUpper(std::string_view text, std::string_view language);
    static std::string ToLower(std::string_view text, std::string_view language);
    static std::string ToTitleCase(std::string_view text, std::string_view language);
    // The text split into its characters (code points), each as its own UTF-8 text.
    static std::vector<std::string> Characters(std::string_view text);
};

}  // namespace Engine
