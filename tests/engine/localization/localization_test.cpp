/*
 * Checks term lookup, fallback, formatting, plural forms and locale handling, and then the term
 * table that ships with the game. A lookup tries the current language, then English, then returns
 * the term's own name. The fixture loads a small in-memory table and sends log lines into a
 * vector, so its cases can count warnings as well as compare texts. The log sink, the environment
 * variables and ICU's default locale are process-wide, so the cases that change them affect
 * whatever runs beside them.
 */
#include "engine/localization/localization.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <nlohmann/json.hpp>

#include "engine/core/logger.h"

namespace Engine {
namespace {

// OnlyEnglish has no Turkish text, which the fallback case relies on. Word0 puts its placeholder
// at the end in English and at the front in Turkish.
constexpr const char* kTerms = R"({
  "Level": { "en": "Level", "tr": "Seviye" },
  "Word0": { "en": "Word {0}", "tr": "{0}. kelime" },
  "OnlyEnglish": { "en": "Only English" }
})";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::SetEchoToStderr(false);
        // The sink writes into this fixture, so TearDown has to replace it; a line logged later
        // would otherwise reach a destroyed vector.
        Logger::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) {
                logged.emplace_back(line);
            }
        });
        // A fatal failure in SetUp makes gtest skip the test body, so no case runs against an
        // empty table.
        ASSERT_TRUE(terms.LoadTerms(kTerms).isSuccess);
    }
    void TearDown() override {
        Logger::SetSink({});
        Logger::SetEchoToStderr(true);
    }

    Localization terms;
    std::vector<std::string> logged;
};

TEST_F(LocalizationTest, GetsTheTextOfTheCurrentLanguage) {
    EXPECT_EQ(terms.GetLanguage(), "en");
    EXPECT_EQ(terms.Get("Level"), "Level");
    terms.SetLanguage("tr");
    EXPECT_EQ(terms.Get("Level"), "Seviye");
    EXPECT_EQ(terms.GetFormat("Word0", {"2"}), "2. kelime");
    // Texts found in the current language must log nothing at warning level or above.
    EXPECT_TRUE(logged.empty());
}

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheTermAndLogsEachMissOnce) {
    terms.SetLanguage("tr");
    EXPECT_EQ(terms.Get("OnlyEnglish"), "Only English");
    // Each term is asked for twice, but only its first miss is logged: four lookups leave two
    // lines. Falling back to English counts as a miss too.
    EXPECT_EQ(terms.Get("OnlyEnglish"), "Only English");
    EXPECT_EQ(terms.Get("Nowhere"), "Nowhere");
    EXPECT_EQ(terms.Get("Nowhere"), "Nowhere");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("OnlyEnglish"), std::string::npos);
    EXPECT_NE(logged[1].find("Nowhere"), std::string::npos);
}

TEST_F(LocalizationTest, BadTableIsRefusedWithAReasonAndKeepsTheOldOne) {
    struct Row {
        const char* json;
        const char* reason;
    };
    // The rows fail one level deeper each time: syntax, top-level type, the term's value, then the
    // text of one language. The reason names the term or language at fault where there is one.
    for (const Row& row : {Row{"{", "not valid JSON"}, Row{"[]", "must be a JSON object"},
                           Row{R"({"Level": "Level"})", "term \"Level\""},
                           Row{R"({"Level": {"en": 3}})", "language \"en\""}}) {
        // The second argument only labels the message; the JSON itself comes from the string.
        LocalizationStatus status = terms.LoadTerms(row.json, "broken.json");
        EXPECT_FALSE(status.isSuccess) << row.json;
        EXPECT_NE(status.message.find("broken.json"), std::string::npos) << status.message;
        EXPECT_NE(status.message.find(row.reason), std::string::npos) << status.message;
    }
    // Four refused loads later the first table still answers, so a failed load must not clear or
    // half replace it.
    EXPECT_EQ(terms.Get("Level"), "Level");
    EXPECT_FALSE(terms.LoadTermsFile("/nonexistent/terms.json").isSuccess);
}

TEST(LocalizationLanguage, LanguageAndRegionFromLocaleNames) {
    struct Row {
        const char* locale;
        const char* language;
        const char* region;
    };
    // The encoding after the dot is dropped and the language is lower-cased. "C", "POSIX" and an
    // empty name carry no language, so they give "en" with an empty region.
    for (const Row& row : {Row{"tr_TR.UTF-8", "tr", "TR"}, Row{"en-GB", "en", "GB"}, Row{"pt_BR", "pt", "BR"},
                           Row{"TR", "tr", ""}, Row{"de", "de", ""}, Row{"C", "en", ""},
                           Row{"POSIX", "en", ""}, Row{"C.UTF-8", "en", ""}, Row{"", "en", ""}}) {
        EXPECT_EQ(Localization::LanguageCodeOf(row.locale), row.language) << row.locale;
        EXPECT_EQ(Localization::RegionCodeOf(row.locale), row.region) << row.locale;
    }
}

TEST(LocalizationLanguage, StartsFromTheEnvironmentAndUpperCasesByLanguage) {
    const char* saved = std::getenv("LANG");
    // Copied before any setenv, which may invalidate the pointer from getenv. After this, saved
    // serves only as a flag that LANG was set.
    const std::string savedLang = saved ? saved : "";
    // POSIX ranks LC_ALL and LC_MESSAGES above LANG, so a value set on the machine running the
    // test could override the one set below.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "tr_TR.UTF-8", 1);
    Localization terms;
    terms.SetLanguageFromEnvironment();
    EXPECT_EQ(terms.GetLanguage(), "tr");
    EXPECT_EQ(terms.ToUpper("istanbul"), "İSTANBUL");
    unsetenv("LANG");
    terms.SetLanguageFromEnvironment();
    EXPECT_EQ(terms.GetLanguage(), "en");
    EXPECT_EQ(terms.ToUpper("istanbul"), "ISTANBUL");
    if (saved) {
        setenv("LANG", savedLang.c_str(), 1);
    }
}

TEST(LocalizationLanguage, FormatReplacesNumberedPlaceholdersOnce) {
    EXPECT_EQ(Localization::Format("{0} of {1}", {"3", "5"}), "3 of 5");
    EXPECT_EQ(Localization::Format("{0}{0}", {"a"}), "aa");
    // Inserted text is not scanned again: the {1} that arrives as argument 0 stays literal, while
    // the template's own {1} becomes x.
    EXPECT_EQ(Localization::Format("{0} {1}", {"{1}", "x"}), "{1} x");
    // An index with no argument, a name that is not a number and an unclosed brace are copied
    // through unchanged.
    EXPECT_EQ(Localization::Format("{2} {x} {", {"a"}), "{2} {x} {");
}

TEST(LocalizationLanguage, DeviceRegionFollowsTheDefaultLocale) {
    const icu::Locale saved = icu::Locale::getDefault();
    // ICU calls do nothing once their status holds a failure, so one variable passed through every
    // setDefault lets the single check at the end cover them all.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr_TR"), status);
    EXPECT_EQ(Localization::DeviceRegionCode(), "TR");
    icu::Locale::setDefault(icu::Locale("en_US_POSIX"), status);
    // The name contains US, yet the POSIX variant stands for no real region and gives an empty
    // one.
    EXPECT_EQ(Localization::DeviceRegionCode(), "");
    icu::Locale::setDefault(icu::Locale("de"), status);
    EXPECT_EQ(Localization::DeviceRegionCode(), "");
    icu::Locale::setDefault(saved, status);
    ASSERT_TRUE(U_SUCCESS(status));
}

TEST(LocalizationPlural, CountsPickTheLanguagesPluralForm) {
    EXPECT_EQ(Localization::PluralCategory("en", 1), "one");
    EXPECT_EQ(Localization::PluralCategory("en", 0), "other");
    EXPECT_EQ(Localization::PluralCategory("ru", 3), "few");  // the rules are ICU's, not ours
    Localization terms;
    // A plural form is a term of its own, named after the base term plus a dot and the category.
    // With count 1 in English, "Win0Streak.one" is used; count 2 is "other", has no such entry and
    // takes the base text.
    ASSERT_TRUE(terms
                    .LoadTerms(R"({"Win0Streak": {"en": "{0} wins in a row", "tr": "Üst üste {0} galibiyet"},
                                   "Win0Streak.one": {"en": "{0} win in a row"},
                                   "Stars0": {"en": "{0} stars", "tr": "{0} yıldız"}})")
                    .isSuccess);
    struct Case {
        const char* language;
        const char* term;
        long long count;
        const char* text;
    };
    for (const Case c :
         {Case{"en", "Win0Streak", 1, "1 win in a row"}, Case{"en", "Win0Streak", 2, "2 wins in a row"},
          Case{"en", "Win0Streak", 0, "0 wins in a row"},
          // Turkish keeps the noun after a number; the English "one" form is not borrowed
          Case{"tr", "Win0Streak", 1, "Üst üste 1 galibiyet"},
          Case{"tr", "Win0Streak", 7, "Üst üste 7 galibiyet"},
          Case{"en", "Stars0", 1, "1 stars"}}) {  // a term without forms: its one text
        terms.SetLanguage(c.language);
        EXPECT_EQ(terms.GetPlural(c.term, c.count), c.text) << c.language << " " << c.count;
    }
}

TEST(LocalizationShipped, TermTableHasEnglishAndTurkishForEveryTerm) {
    // Used only to read the raw JSON below; Start finds the table through the asset root.
    const std::filesystem::path path =
        std::filesystem::path(WR_SOURCE_DIR) / "assets/Localization/terms.json";
    Localization terms;
    ASSERT_TRUE(terms.Start().isSuccess);  // the default asset root is the source tree's assets/
    for (const char* term : {"Word",          "Word0",         "Clue",
                             "Level",         "Full",          "NewPlayer",
                             "Win0Streak",    "Newbie",        "CriticalEndings",
                             "SingleVictory", "Hunter",        "Undefeatable",
                             "Info",          "Swap",          "Hindsight",
                             "NewWord",       "Radar",         "ClueInfo",
                             "SwapInfo",      "HindsightInfo", "NewWordInfo",
                             "RadarInfo"}) {
        EXPECT_TRUE(terms.HasTerm(term)) << term;
    }
    // The file is read directly because Get would hide a missing Turkish text behind the English
    // one.
    std::ifstream in(path);
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& [term, texts] : table.items()) {
        for (const char* language : {"en", "tr"}) {
            // Fatal on purpose of the next line: indexing a const JSON object with an absent key
            // is undefined behaviour.
            ASSERT_TRUE(texts.contains(language)) << term << " has no " << language;
            const std::string text = texts[language].get<std::string>();
            EXPECT_FALSE(text.empty()) << term << "/" << language;
            // A placeholder in the term name must survive translation.
            if (term.find('0') != std::string::npos) {
                // The condition matches a 0 anywhere in the name, so a new term with a 0 that
                // takes no argument would fail here.
                EXPECT_NE(text.find("{0}"), std::string::npos) << term << "/" << language;
            }
        }
    }
}

}  // namespace
}  // namespace Engine
