#include "tools/validate/table_validator.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const std::filesystem::path kSource = WR_SOURCE_DIR;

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
    EXPECT_TRUE(blocklist.contains("stupid"));
    TableValidationOptions options;
    options.blocklist = blocklist;
    TableValidator validator(options);
    const auto problems = validator.ValidateResources(kSource / "assets/Resources");
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_GE(validator.levelCount, 1200);
    EXPECT_EQ(validator.letterCount, 26);
    EXPECT_GE(validator.botFileCount, 9);
}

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

// The bot's fastest pace for a level played at the same profile level, as a share of the duration.
double FastestBotShare(int level) {
    const bool veteran = (level >= 10 && level <= 15) || (level >= 19 && level <= 25) ||
                         (level >= 30 && level <= 45) || (level >= 50 && level <= 70) ||
                         (level >= 75 && level <= 155);
    if (veteran || level >= 101) {
        return 0.4;  // Veteran and Hard both start at 0.4 of D / N
    }
    if (level >= 31) {
        return 0.5;  // Medium
    }
    return 0.6;  // Easy
}

TEST(ShippedTables, LevelsGrowAndLeaveTimeToWin) {
    const auto levels = nlohmann::json::parse(ReadText(kSource / "assets/Resources/EN.json"));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& row = levels[i];
        const int level = static_cast<int>(i) + 1;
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
        if (level >= 2) {
            // Even a bot that draws its quickest wait on every letter leaves the player 1.8 s per letter.
            EXPECT_GE(FastestBotShare(level) * duration / static_cast<double>(letters), 1.8 - 1e-9)
                << "level " << level;
        }
    }
}

struct BrokenCase {
    const char* name;
    const char* table;  // "EN", "LETTERS" or a bot file code
    const char* text;
    const char* expected;
};

class BrokenTable : public ::testing::TestWithParam<BrokenCase> {};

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
    EXPECT_NE(all.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot:\n" << all;
}

#define LEVEL(id, w1, w2, w3, d)                                                                          \
    "{\"Id\":\"" id "\",\"Word1\":\"" w1 "\",\"Word2\":\"" w2 "\",\"Word3\":\"" w3 "\",\"Duration\":\"" d \
    "\"}"
#define BOT(name, gender, country)                                                                  \
    "{\"user_name\":\"" name "\",\"first_name\":\"Ann\",\"last_name\":\"Bee\",\"gender\":\"" gender \
    "\",\"country\":\"" country "\"}"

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

TEST(SmallTables, ValidTablesHaveNoProblems) {
    TableValidator validator = SmallValidator();
    EXPECT_TRUE(validator
                    .ValidateLevels("EN.json", "[" LEVEL("1", "cat", "", "", "9.5") "," LEVEL(
                                                   "2", "TOW", "COW", "TACO", "20") "]")
                    .empty());
    EXPECT_TRUE(validator.ValidateBots("USERS/TR.json", "[" BOT("a1", "male", "TR") "]", "TR").empty());
}

class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("wr_tables_" + std::to_string(std::random_device{}()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "USERS");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    std::filesystem::path root;
};

TEST_F(ResourceFolder, MissingTablesAreNamed) {
    TableValidator validator;
    const std::string all = Joined(validator.ValidateResources(root));
    for (const char* name :
         {"LETTERS.json: is missing", "EN.json: is missing", "USERS/MIX.json: is missing"}) {
        EXPECT_NE(all.find(name), std::string::npos) << all;
    }
}

TEST_F(ResourceFolder, EveryCountryFileIsCheckedAgainstItsName) {
    TableValidationOptions options;
    options.templateLetters = "ACTOW";
    Write("LETTERS.json", kLetters);
    Write("EN.json", "[" LEVEL("1", "CAT", "", "", "9") "]");
    Write("USERS/MIX.json", "[" BOT("m1", "male", "DE") "]");
    Write("USERS/FR.json", "[" BOT("f1", "female", "ES") "]");
    TableValidator validator(options);
    const auto problems = validator.ValidateResources(root);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_EQ(problems[0].ToString(),
              "USERS/FR.json: row 1, field country: must be FR in this file (found ES)");
    EXPECT_EQ(validator.levelCount, 1);
    EXPECT_EQ(validator.botFileCount, 2);
}

}  // namespace
