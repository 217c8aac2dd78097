/*
 * Checks the table validator from two sides: the tables in the source tree must pass, and small
 * tables with one deliberate error must produce a message naming file, row and field. Level checks
 * depend on letters the same validator object has read before, so helpers and tests load the
 * letter table first. Whole-folder runs go through ValidateResources, while single tables are
 * passed as text to the matching method. The broken tables are listed as parameters, so a new rule
 * usually needs just one more entry in a list.
 */
#include "tools/validate/table_validator.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const std::filesystem::path kSource = WR_SOURCE_DIR;

// Has rows for the five letters of "ACTOW" and no others, so words in the small level tables must
// be spelt from them: CAT, TOW, COW, TACO. Numbers are written as text because the tables store
// them that way.
constexpr const char* kLetters = R"([
{"Letter":"A","Score":"1","Star":"1"},{"Letter":"C","Score":"4","Star":"2"},
{"Letter":"T","Score":"1","Star":"1"},{"Letter":"O","Score":"2","Star":"1"},
{"Letter":"W","Score":"5","Star":"2"}])";

std::string Joined(const std::vector<TableProblem>& problems) {
    std::string out;
    for (const auto& problem : problems) {
        out += problem.ToString() + "\n";
    }
    return out;
}

// Returns a validator that already knows the letters in kLetters. Without that step a level word
// such as CAT would have no letter rows to be checked against. The check is an EXPECT because a
// fatal ASSERT returns without a value and so does not compile in a function that returns one.
TableValidator SmallValidator() {
    TableValidationOptions options;
    options.templateLetters = "ACTOW";
    options.blocklist = {"coat"};  // any word shows the mechanism
    TableValidator validator(options);
    EXPECT_TRUE(validator.ValidateLetters("LETTERS.json", kLetters).empty());
    return validator;
}

TEST(ShippedTables, PassEveryCheck) {
    std::set<std::string> blocklist;
    std::string error;
    ASSERT_TRUE(TableValidator::ReadBlocklist(kSource / "tools/levels/blocklist.txt", blocklist, error))
        << error;
    // Looks for one known entry to show that the list was really filled; with an empty list the
    // word checks below would pass without testing anything.
    EXPECT_TRUE(blocklist.contains("stupid"));
    TableValidationOptions options;
    options.blocklist = blocklist;
    TableValidator validator(options);
    const auto problems = validator.ValidateResources(kSource / "assets/Resources");
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    // The counts guard against a run that finds no problems because it read too little. Levels and
    // bot files may grow, so they have lower bounds, while the alphabet is fixed at 26.
    EXPECT_GE(validator.levelCount, 1200);
    EXPECT_EQ(validator.letterCount, 26);
    EXPECT_GE(validator.botFileCount, 9);
}

// A file that cannot be opened gives an empty string, not an error. The callers still notice: the
// JSON parser throws on empty text, and a search for the text to replace finds nothing.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedTables, EveryCountryHasEnoughBots) {
    for (const char* code : {"MIX", "TR", "US", "GB", "DE", "FR", "ES", "BR", "IN"}) {
        const auto rows = nlohmann::json::parse(
            ReadText(kSource / "assets/Resources/USERS" / (std::string(code) + ".json")));
        EXPECT_GE(rows.size(), 40u) << code;
    }
}

// Reads the level file directly, without the validator, and checks rules that span many rows.
// Every row must carry Word1, Word2, Word3 and Duration as text, with unused words left empty: the
// constant operator[] used here requires the key to exist.
TEST(ShippedTables, LevelsGrowNeverRepeatAWordAndTightenTheClock) {
    const auto levels = nlohmann::json::parse(ReadText(kSource / "assets/Resources/EN.json"));
    std::map<std::string, int> firstUse;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& row = levels[i];
        const int level = static_cast<int>(i) + 1;
        // Counts words by the last one that is set. This is right only because Word3 may not be
        // set while Word2 is empty, a rule the validator checks separately.
        const int words = !row["Word3"].get<std::string>().empty()   ? 3
                          : !row["Word2"].get<std::string>().empty() ? 2
                                                                     : 1;
        const std::size_t letters = row["Word1"].get<std::string>().size() +
                                    row["Word2"].get<std::string>().size() +
                                    row["Word3"].get<std::string>().size();
        const double duration = std::stod(row["Duration"].get<std::string>());
        if (level <= 30) {
            EXPECT_EQ(words, 1) << "level " << level;
            EXPECT_LE(letters, 4u) << "level " << level;
        }
        if (level > 800) {
            EXPECT_EQ(words, 3) << "level " << level;
        }
        // From level 156 on the bot is always Hard, so the clock per letter is the pace the player must
        // beat: it keeps falling (the quickest bot draw against its floor is checked by the validator
        // itself, from the balance table).
        const double perLetter = duration / static_cast<double>(letters);
        // Compares each level with the one 150 before it, starting where both lie in the Hard
        // range. The first pair is level 306 and level 156: i is 305, back is 155, and back + 1 is
        // the level number. The distance evens out small ups and downs between neighbours, and the
        // comparison is strict, so an equal pace fails.
        if (level >= 156 + 150) {
            const std::size_t back = i - 150;
            const auto& earlier = levels[back];
            const double earlierLetters = static_cast<double>(earlier["Word1"].get<std::string>().size() +
                                                              earlier["Word2"].get<std::string>().size() +
                                                              earlier["Word3"].get<std::string>().size());
            EXPECT_LT(perLetter, std::stod(earlier["Duration"].get<std::string>()) / earlierLetters)
                << "level " << level << " against level " << back + 1;
        }
        for (const char* field : {"Word1", "Word2", "Word3"}) {
            const std::string word = row[field].get<std::string>();
            if (!word.empty()) {
                // emplace leaves an existing entry alone, so a repeated word gives added == false
                // and at->second still holds the level that used it first. Two equal words within
                // one level are caught as well.
                const auto [at, added] = firstUse.emplace(word, level);
                EXPECT_TRUE(added) << word << " of level " << level << " was used by level " << at->second;
            }
        }
    }
}

struct BrokenCase {
    const char* name;
    const char* table;  // "EN", "LETTERS" or a bot file code
    const char* text;
    // A part of the message is enough; several cases leave out the file name.
    const char* expected;
};

class BrokenTable : public ::testing::TestWithParam<BrokenCase> {};

// Sends the text to the method for its table. A table name other than EN or LETTERS is a bot file
// code and is used twice: "TR" becomes the path USERS/TR.json and also the country its rows must
// have.
TEST_P(BrokenTable, NamesFileRowAndField) {
    const BrokenCase& c = GetParam();
    TableValidator validator = SmallValidator();
    std::vector<TableProblem> problems;
    const std::string table = c.table;
    if (table == "EN") {
        problems = validator.ValidateLevels("EN.json", c.text);
    } else if (table == "LETTERS") {
        problems = validator.ValidateLetters("LETTERS.json", c.text);
    } else {
        problems = validator.ValidateBots("USERS/" + table + ".json", c.text, table);
    }
    const std::string all = Joined(problems);
    // Searches the joined text instead of comparing it, because one error can bring others with
    // it. In TemplateLetterWithoutRow the table has just the letter A, so C, O and T lack a row as
    // well as the W that the case looks for.
    EXPECT_NE(all.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot:\n" << all;
}

// Builds one level row by joining adjacent string literals, so the arguments must be literals, not
// variables. The id and duration also end up in quotes, as the table wants them. The caller adds
// the brackets and the commas between rows.
#define LEVEL(id, w1, w2, w3, d)                                                                          \
    "{\"Id\":\"" id "\",\"Word1\":\"" w1 "\",\"Word2\":\"" w2 "\",\"Word3\":\"" w3 "\",\"Duration\":\"" d \
    "\"}"
// Varies only the fields that the cases are about; first and last name stay fixed and valid, so
// they cause no problems of their own.
#define BOT(name, gender, country)                                                                  \
    "{\"user_name\":\"" name "\",\"first_name\":\"Ann\",\"last_name\":\"Bee\",\"gender\":\"" gender \
    "\",\"country\":\"" country "\"}"

// The case name becomes part of the test name, so it must be unique in the list and use only
// letters, digits and underscores. IdAsNumber and MisspeltKey are written as raw JSON because
// LEVEL puts quotes around every value and has fixed keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTable,
    ::testing::Values(
        BrokenCase{"NotJson", "EN", "[{\"Id\":", "EN.json: not valid JSON"},
        BrokenCase{"NotArray", "EN", "{}", "EN.json: must be a JSON array"},
        BrokenCase{"NoLevels", "EN", "[]", "EN.json: has no rows"},
        BrokenCase{"RowNotObject", "EN", "[" LEVEL("1", "CAT", "", "", "9") ",7]",
                   "EN.json: row 2: must be an object"},
        BrokenCase{"EmptyWord1", "EN", "[" LEVEL("1", "", "CAT", "", "9") "]",
                   "EN.json: row 1, field Word1: must not be empty"},
        BrokenCase{"Word3WithoutWord2", "EN", "[" LEVEL("1", "CAT", "", "TOW", "9") "]",
                   "EN.json: row 1, field Word3: is set while Word2 is empty"},
        BrokenCase{"IdOutOfOrder", "EN",
                   "[" LEVEL("1", "CAT", "", "", "9") "," LEVEL("3", "TOW", "", "", "9") "]",
                   "EN.json: row 2, field Id: must be 2"},
        BrokenCase{"IdNotNumber", "EN", "[" LEVEL("one", "CAT", "", "", "9") "]",
                   "row 1, field Id: must be a whole number"},
        BrokenCase{"IdAsNumber", "EN", R"([{"Id":1,"Word1":"CAT","Duration":"9"}])",
                   "row 1, field Id: must be text"},
        BrokenCase{"DurationNotNumber", "EN", "[" LEVEL("1", "CAT", "", "", "soon") "]",
                   "row 1, field Duration: must be a number of seconds"},
        BrokenCase{"DurationZero", "EN", "[" LEVEL("1", "CAT", "", "", "0") "]",
                   "row 1, field Duration: must be more than 0"},
        BrokenCase{"LetterWithoutRow", "EN", "[" LEVEL("1", "CAT", "BAT", "", "9") "]",
                   "row 1, field Word2: \"BAT\": the letter \"B\" has no row in LETTERS"},
        BrokenCase{"LetterWithoutTemplate", "EN",
                   "[" LEVEL("1", "CAT", "", "", "9") "," LEVEL("2", "C4T", "", "", "9") "]",
                   "row 2, field Word1: \"C4T\": the letter \"4\" has no letter template"},
        BrokenCase{"WordTooShort", "EN", "[" LEVEL("1", "AT", "", "", "9") "]",
                   "row 1, field Word1: \"AT\" must have 3 to 10"},
        BrokenCase{"Blocklisted", "EN", "[" LEVEL("1", "CAT", "Coat", "", "9") "]",
                   "row 1, field Word2: \"Coat\" is on the blocklist"},
        BrokenCase{"RepeatedWord", "EN", "[" LEVEL("1", "CAT", "cat", "", "9") "]",
                   "row 1, field Word2: \"cat\" appears twice"},
        BrokenCase{"MisspeltKey", "EN", R"([{"Id":"1","Word1":"CAT","Wrod2":"TOW","Duration":"9"}])",
                   "EN.json: row 1, field Wrod2: is not a field of this table"},
        BrokenCase{"LetterTooLong", "LETTERS", R"([{"Letter":"AB","Score":"1","Star":"1"}])",
                   "LETTERS.json: row 1, field Letter: must be exactly one character"},
        BrokenCase{"LetterRepeated", "LETTERS",
                   R"([{"Letter":"a","Score":"1","Star":"1"},{"Letter":"A","Score":"2","Star":"1"}])",
                   "LETTERS.json: row 2, field Letter: \"A\" repeats row 1"},
        BrokenCase{"ScoreNotInteger", "LETTERS", R"([{"Letter":"A","Score":"1.5","Star":"1"}])",
                   "row 1, field Score: must be an integer"},
        BrokenCase{"StarOutOfRange", "LETTERS", R"([{"Letter":"A","Score":"1","Star":"4"}])",
                   "row 1, field Star: must be 1 to 3"},
        BrokenCase{"TemplateLetterWithoutRow", "LETTERS", R"([{"Letter":"A","Score":"1","Star":"1"}])",
                   "LETTERS.json: has no row for the letter \"W\""},
        BrokenCase{"MixEmpty", "MIX", "[]",
                   "USERS/MIX.json: has no rows: the mixed bot table must never be empty"},
        BrokenCase{"BadGender", "MIX", "[" BOT("abc", "other", "GB") "]",
                   "USERS/MIX.json: row 1, field gender"},
        BrokenCase{"BadCountryCode", "MIX", "[" BOT("abc", "male", "gbr") "]",
                   "row 1, field country: must be a two-letter"},
        BrokenCase{"WrongCountryForFile", "TR", "[" BOT("abc", "male", "GB") "]",
                   "USERS/TR.json: row 1, field country: must be TR in this file"},
        BrokenCase{"RepeatedUserName", "TR", "[" BOT("Abc", "male", "TR") "," BOT("abc", "female", "TR") "]",
                   "USERS/TR.json: row 2, field user_name: \"abc\" repeats row 1"},
        BrokenCase{"EmptyUserName", "TR", "[" BOT("", "male", "TR") "]",
                   "row 1, field user_name: must not be empty"}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

// The counterpart of the broken cases: it would fail if a rule became too strict. The values sit
// on purpose near the rules, with a lower-case word, a fractional duration, and levels of one and
// of three words.
TEST(SmallTables, ValidTablesHaveNoProblems) {
    TableValidator validator = SmallValidator();
    EXPECT_TRUE(validator
                    .ValidateLevels("EN.json", "[" LEVEL("1", "cat", "", "", "9.5") "," LEVEL(
                                                   "2", "TOW", "COW", "TACO", "20") "]")
                    .empty());
    EXPECT_TRUE(validator.ValidateBots("USERS/TR.json", "[" BOT("a1", "male", "TR") "]", "TR").empty());
}

// Gives each test its own resource folder, named by a random number and the test name, and deletes
// it afterwards.
class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("wr_tables_" + std::to_string(std::random_device{}()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "USERS");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Does not create folders, and a stream that cannot open its file writes nothing without
    // reporting it. USERS exists only because SetUp makes it; another subfolder would have to be
    // created first.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    std::filesystem::path root;
};

// The folder holds nothing but an empty USERS. All three names are expected from a single run, so
// a missing table must not end the validation.
TEST_F(ResourceFolder, MissingTablesAreNamed) {
    TableValidator validator;
    const std::string all = Joined(validator.ValidateResources(root));
    for (const char* name :
         {"LETTERS.json: is missing", "EN.json: is missing", "USERS/MIX.json: is missing"}) {
        EXPECT_NE(all.find(name), std::string::npos) << all;
    }
}

// Leaves the FR file as the only thing wrong: its row says ES, while the mixed table may hold a
// bot from DE. The third level is needed because fewer levels than tutorial levels would be a
// second problem. The bot file count is 2, so it includes both MIX and the broken FR file.
TEST_F(ResourceFolder, EveryCountryFileIsCheckedAgainstItsName) {
    TableValidationOptions options;
    options.templateLetters = "ACTOW";
    Write("BALANCE.json", ReadText(kSource / "assets/Resources/BALANCE.json"));
    Write("LETTERS.json", kLetters);
    Write("EN.json", "[" LEVEL("1", "CAT", "", "", "9") "," LEVEL("2", "TOW", "", "", "9") "," LEVEL(
                         "3", "COW", "", "", "9") "]");
    Write("USERS/MIX.json", "[" BOT("m1", "male", "DE") "]");
    Write("USERS/FR.json", "[" BOT("f1", "female", "ES") "]");
    TableValidator validator(options);
    const auto problems = validator.ValidateResources(root);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_EQ(problems[0].ToString(),
              "USERS/FR.json: row 1, field country: must be FR in this file (found ES)");
    EXPECT_EQ(validator.levelCount, 3);
    EXPECT_EQ(validator.botFileCount, 2);
}

TEST_F(ResourceFolder, LevelsAreCheckedAgainstTheBalanceTable) {
    TableValidationOptions options;
    options.templateLetters = "ACTOW";
    Write("BALANCE.json", ReadText(kSource / "assets/Resources/BALANCE.json"));
    Write("LETTERS.json", kLetters);
    // Level 2 plays an Easy bot, whose quickest draw is 0.6 of duration / letters: 4 s over 3 letters
    // leaves 0.8 s per letter, under the floor. Two levels are fewer than the tutorial levels.
    Write("EN.json", "[" LEVEL("1", "CAT", "", "", "9") "," LEVEL("2", "TOW", "", "", "4") "]");
    Write("USERS/MIX.json", "[" BOT("m1", "male", "DE") "]");
    TableValidator validator(options);
    const std::string all = Joined(validator.ValidateResources(root));
    EXPECT_NE(all.find("EN.json: row 2, field Duration: the bot's quickest draws take 0.8 s per letter"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("EN.json: has fewer levels than the balance table's tutorial levels"),
              std::string::npos)
        << all;
    EXPECT_EQ(all.find("row 1, field Duration"), std::string::npos) << "the hand tutorial's bot is not paced";
}

// The shipped balance with one change, as the validator reports it.
struct BalanceCase {
    const char* name;
    const char* from;
    const char* to;
    const char* expected;
};

class BrokenBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BrokenBalance, NamesTheField) {
    const BalanceCase& c = GetParam();
    std::string text = ReadText(kSource / "assets/Resources/BALANCE.json");
    // Only the first match is replaced, and it must agree with the shipped file down to the
    // spaces. When the balance is retuned or reformatted, the assertion below stops the case, so
    // it cannot go on with unchanged text.
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string_view(c.from).size(), c.to);
    TableValidator validator;
    const std::string all = Joined(validator.ValidateBalance("BALANCE.json", text));
    EXPECT_NE(all.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot:\n" << all;
}

// Each change breaks one rule by a small step. Moving a band's start from 31 to 32 leaves level 31
// in no band, and moving one from 21 to 20 makes it overlap the band before it. MissingPace
// replaces the entry with nothing and takes its trailing comma along, so that the rest is still
// valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBalance,
    ::testing::Values(
        BalanceCase{"NotObject", "{", "[", "BALANCE.json: must be a JSON object"},
        BalanceCase{"GapBetweenBands", R"("from": 31, "to": 100)", R"("from": 32, "to": 100)",
                    "BALANCE.json: field botDifficulty.bands[2]: must start right after the band before it"},
        BalanceCase{"UnknownDifficulty", R"("difficulty": "Veteran")", R"("difficulty": "Expert")",
                    "field botDifficulty.overrides[0].difficulty: must be one of"},
        BalanceCase{"PaceUpsideDown", R"("Hard": { "min": 0.4, "max": 0.8 })",
                    R"("Hard": { "min": 0.9, "max": 0.8 })", "field botPaces.Hard: needs 0 < min <= max"},
        BalanceCase{"MissingPace", R"("Medium": { "min": 0.5, "max": 1.0 },)", "",
                    "field botPaces.Medium: is missing"},
        BalanceCase{"ExtraBandsOverlap", R"("from": 21, "to": 45)", R"("from": 20, "to": 45)",
                    "field extraLetters.bands[1]: must start after the band before it ends"},
        BalanceCase{"TutorialOrder", R"("prompt": 2)", R"("prompt": 5)",
                    "field tutorialLevels: needs 1 <= hand < prompt < swap"},
        BalanceCase{"CurveGoesBack", "[100, 3.2]", "[1, 3.2]",
                    "field levels.botSecondsPerLetter[1]: levels must rise from point to point"}),
    [](const ::testing::TestParamInfo<BalanceCase>& param) { return std::string(param.param.name); });

// Plain entries block the word itself and its inflections: "bet" covers "bets" and "betting" with
// its doubled t, and "hate" covers "hating" with its e dropped. They do not match inside or at the
// start of other words, so "alphabet", "beta" and "diet" pass. An entry with a leading asterisk
// matches as a fragment, also in the middle of a longer word.
TEST(Blocklist, CatchesListedWordsTheirInflectionsAndFragments) {
    const std::set<std::string> blocklist = {"bet", "keg", "hate", "die", "*fuck"};
    struct Case {
        const char* word;
        bool blocked;
    };
    for (const Case c : {Case{"bet", true}, Case{"bets", true}, Case{"betting", true}, Case{"kegs", true},
                         Case{"hated", true}, Case{"hating", true}, Case{"died", true},
                         Case{"motherfucker", true}, Case{"better", false}, Case{"beta", false},
                         Case{"diet", false}, Case{"hat", false}, Case{"alphabet", false}}) {
        EXPECT_EQ(TableValidator::IsBlocked(blocklist, c.word), c.blocked) << c.word;
    }
}

}  // namespace
