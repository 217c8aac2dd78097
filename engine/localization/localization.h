#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The outcome of loading a term table.
struct LocalizationStatus {
    bool isSuccess = false;
    std::string message;
};

// Texts by term in the current language. The term table is JSON: { "Term": { "en": "...", "tr": "..." } }.
// A term missing in the current language falls back to English; a term missing everywhere gives the term
// itself, so the screen shows something a developer can search for. Each miss is logged once.
// Used from the main thread only, like the rest of the platform layer.
class Localization {
public:
    static constexpr std::string_view kFallbackLanguage = "en";

    // Where the game's term table lives, under the asset root.
    static constexpr std::string_view kTermTablePath = "Localization/terms.json";

    // The instance the game uses.
    static Localization& Main();

    // At start: the term table from the asset root and the language from the environment. A stored
    // language setting, when the game has one, is applied afterwards with SetLanguage.
    LocalizationStatus Start();

    // terms
    // Replaces the table. A bad table leaves the previous one in place.
    LocalizationStatus LoadTerms(std::string_view jsonText, std::string_view sourceName = "terms");
    LocalizationStatus LoadTermsFile(const std::filesystem::path& path);
    std::string Get(std::string_view term) const;
    // Get(term) with "{0}", "{1}" ... replaced by the arguments.
    std::string GetFormat(std::string_view term, const std::vector<std::string>& args) const;
    // GetFormat(term, {count}) in the plural form the current language's rules (ICU's) give for
    // `count`: the term "<term>.<category>" ("Win0Streak.one") when the table has it in that language
    // or in English, else the term itself, which holds the "other" form.
    std::string GetPlural(std::string_view term, long long count) const;
    // ICU's plural category of `count` in `language` ("one", "few", "other" ...); "other" when ICU
    // has no rules for it.
    static std::string PluralCategory(std::string_view language, long long count);
    bool HasTerm(std::string_view term) const;
    std::size_t TermCount() const { return terms.size(); }

    // language
    // Takes a language code or a locale name ("tr", "TR", "tr_TR.UTF-8", "pt-BR"); empty, "C" or "POSIX" give
    // "en".
    void SetLanguage(std::string_view codeOrLocale);
    const std::string& GetLanguage() const { return language; }
    // From the environment the way POSIX programs choose: LC_ALL, then LC_MESSAGES, then LANG.
    void SetLanguageFromEnvironment();
    // Upper case by the rules of the current language ("istanbul" -> "İSTANBUL" in Turkish).
    std::string ToUpper(std::string_view text) const;

    // region
    // Upper-case two-letter region of the device locale, or empty when the locale names none.
    static std::string DeviceRegionCode();
    // The region of a locale name such as "tr_TR.UTF-8" or "en-GB"; empty when there is none.
    static std::string RegionCodeOf(std::string_view localeName);
    // The language code of a locale name, lower case; "en" when there is none.
    static std::string LanguageCodeOf(std::string_view localeName);

    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms;
    std::string language{kFallbackLanguage};
    mutable std::set<std::string, std::less<>> loggedMisses;
};

}  // namespace Engine
