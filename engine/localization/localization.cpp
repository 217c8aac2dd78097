/*
 * Finds the text for a term in the current language, with English as the fallback, and fills in
 * numbered arguments and plural forms. Loading builds a separate table from JSON and moves it into
 * place only after every entry has passed its checks. Language codes from the table and the chosen
 * language both go through LanguageCodeOf, which makes them comparable as map keys. Get does the
 * lookup, and GetFormat and GetPlural hand its result to Format. ICU supplies locale parsing and
 * plural rules.
 */
#include "engine/localization/localization.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"
#include "engine/localization/text_case.h"

namespace Engine {
namespace {

bool IsPosixDefault(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// A string_view need not end in a null byte, so it is copied into a std::string before ICU reads
// it as a C string.
icu::Locale ParseLocale(std::string_view localeName) {
    // createCanonical understands both POSIX names (tr_TR.UTF-8@euro) and BCP 47 tags (pt-BR).
    return icu::Locale::createCanonical(std::string(localeName).c_str());
}

}  // namespace

Localization& Localization::Main() {
    static Localization instance;
    return instance;
}

LocalizationStatus Localization::Start() {
    SetLanguageFromEnvironment();
    const auto path = AssetRoot::Resolve(kTermTablePath);
    // By this point the language is set, so a refused path or a failed load still leaves a valid
    // language behind.
    if (!path) {
        return {false, std::string(kTermTablePath) + ": refused by the asset root"};
    }
    return LoadTermsFile(*path);
}

LocalizationStatus Localization::LoadTerms(std::string_view jsonText, std::string_view sourceName) {
    const auto fail = [&](const std::string& what) {
        LocalizationStatus status{false, std::string(sourceName) + ": " + what};
        Logger::Error(status.message);
        return status;
    };
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next check catches.
    nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        return fail("not valid JSON");
    }
    if (!root.is_object()) {
        return fail("the term table must be a JSON object of terms");
    }
    // Filled apart from `terms`, so that a bad entry halfway through can return without touching
    // the table in use.
    decltype(terms) loaded;
    for (const auto& [term, texts] : root.items()) {
        if (!texts.is_object()) {
            return fail("term \"" + term + "\" must be an object of language codes to texts");
        }
        // Creates the entry even when the term has no texts. HasTerm is then true, while Get
        // returns the term itself.
        auto& byLanguage = loaded[term];
        for (const auto& [code, text] : texts.items()) {
            if (!text.is_string()) {
                return fail("term \"" + term + "\", language \"" + code + "\" must be text");
            }
            // Regions are dropped: "TR" is stored as "tr" and "pt-BR" as "pt". If a term has both
            // "pt-BR" and "pt-PT", the one visited later overwrites the other.
            byLanguage[LanguageCodeOf(code)] = text.get<std::string>();
        }
    }
    terms = std::move(loaded);
    // The new table may have different gaps, so each miss may be logged again.
    loggedMisses.clear();
    return {true, std::string(sourceName) + ": " + std::to_string(terms.size()) + " terms"};
}

LocalizationStatus Localization::LoadTermsFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LocalizationStatus status{false, path.string() + ": cannot open the term table"};
        Logger::Error(status.message);
        return status;
    }
    std::ostringstream text;
    // An empty file gives empty text, which LoadTerms rejects as invalid JSON.
    text << in.rdbuf();
    return LoadTerms(text.str(), path.string());
}

std::string Localization::Get(std::string_view term) const {
    const auto logOnce = [&](const std::string& key, const std::string& line) {
        // insert reports true only for a key not yet in the set, which is what limits each miss to
        // one line. The set is mutable so that this const method can record it.
        if (loggedMisses.insert(key).second) {
            Logger::Warning(line);
        }
    };
    auto found = terms.find(term);
    if (found == terms.end()) {
        logOnce(std::string(term), "Localization: no term \"" + std::string(term) + "\"");
        return std::string(term);
    }
    const auto& texts = found->second;
    if (auto text = texts.find(language); text != texts.end()) {
        return text->second;
    }
    // The language is part of the key, so a term missing in two languages is logged once for each.
    logOnce(std::string(term) + "/" + language, "Localization: term \"" + std::string(term) + "\" has no \"" +
                                                    language + "\" text, using English");
    if (auto text = texts.find(kFallbackLanguage); text != texts.end()) {
        return text->second;
    }
    return std::string(term);
}

std::string Localization::GetFormat(std::string_view term, const std::vector<std::string>& args) const {
    return Format(Get(term), args);
}

std::string Localization::PluralCategory(std::string_view language, long long count) {
    UErrorCode status = U_ZERO_ERROR;
    // forLocale returns an object the caller owns; the unique_ptr frees it on every return.
    const std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(std::string(language).c_str()), status));
    if (U_FAILURE(status) || !rules) {
        return "other";
    }
    std::string category;
    rules->select(static_cast<int32_t>(count)).toUTF8String(category);
    return category.empty() ? "other" : category;
}

std::string Localization::GetPlural(std::string_view term, long long count) const {
    // A language whose base term stands for every count (Turkish nouns keep their form after a
    // number) must not pick up the English "one" form: the form counts only in the language the
    // base text comes from.
    const auto hasIn = [this](std::string_view name, const std::string& in) {
        const auto found = terms.find(name);
        return found != terms.end() && found->second.find(in) != found->second.end();
    };
    // Picks the language whose plural rules apply. In Turkish with a Turkish base text, `from` is
    // "tr", so a "Win0Streak.one" that exists only in English is passed over. Without a Turkish
    // base text, `from` is "en" and the English form is used.
    const std::string from = hasIn(term, language) ? language : std::string(kFallbackLanguage);
    const std::string form = std::string(term) + "." + PluralCategory(from, count);
    const bool useForm = hasIn(form, from);
    // The count becomes argument 0 as plain digits, so 1000 shows as "1000" without a separator.
    return Format(Get(useForm ? std::string_view(form) : term), {std::to_string(count)});
}

bool Localization::HasTerm(std::string_view term) const {
    return terms.find(term) != terms.end();
}

void Localization::SetLanguage(std::string_view codeOrLocale) {
    // The table is not consulted here. A language it lacks is accepted, and Get then falls back
    // term by term.
    language = LanguageCodeOf(codeOrLocale);
}

void Localization::SetLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides, even when it names no real
        // language: LC_ALL=C with LANG=tr_TR.UTF-8 gives English.
        if (value != nullptr && *value != '\0') {
            SetLanguage(value);
            return;
        }
    }
    SetLanguage("");
}

std::string Localization::ToUpper(std::string_view text) const {
    return TextCase::ToUpper(text, language);
}

std::string Localization::DeviceRegionCode() {
    // This is ICU's default locale, not `language`, so SetLanguage does not change the region.
    const icu::Locale& locale = icu::Locale::getDefault();
    // ICU reports "C" as en_US_POSIX; a machine without a locale has no region.
    if (std::string_view(locale.getVariant()) == "POSIX") {
        return "";
    }
    return locale.getCountry();
}

std::string Localization::RegionCodeOf(std::string_view localeName) {
    if (IsPosixDefault(localeName)) {
        return "";
    }
    return ParseLocale(localeName).getCountry();
}

std::string Localization::LanguageCodeOf(std::string_view localeName) {
    if (IsPosixDefault(localeName)) {
        return std::string(kFallbackLanguage);
    }
    std::string code = ParseLocale(localeName).getLanguage();
    // Keeps `language` from ever being empty, since Get uses it as a map key.
    if (code.empty()) {
        return std::string(kFallbackLanguage);
    }
    return code;
}

std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& args) {
    // One pass over the pattern, so an argument that itself holds "{1}" is inserted as it stands.
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i + 1);
            // Accepts one to three characters between the braces, so "{}" and "{1000}" stay as
            // text. The limit also keeps the index small enough not to overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(pattern[k] - '0');
                }
                // An index without an argument is not an error: "{2}" with two arguments is copied
                // as written.
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copies one byte and tries again from the next, so "{{0}" gives a "{" followed by
        // argument 0. Multi-byte characters pass through unchanged.
        out += pattern[i];
        ++i;
    }
    return out;
}

}  // namespace Engine
