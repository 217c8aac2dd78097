/*
 * Checks the balance, letter, level and bot tables and returns what is wrong as a list of problems
 * with file, row and field. ValidateResources loads the files and runs the validators in a fixed
 * order: ValidateBalance and ValidateLetters leave their results in the members balance and
 * letters, which ValidateLevels then reads. The bot tables do not depend on the others. Most row
 * checks go on after a fault, so one run can show several problems in the same row.
 */
#include "tools/validate/table_validator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/localization/text_case.h"

namespace {

using Json = nlohmann::json;
using Problems = std::vector<TableProblem>;

// Binds a file name to a problem list so that the checks need not repeat it. The list is held by
// reference and must outlive the reporter. Row 0 stands for the table as a whole; real rows count
// from 1.
class Reporter {
public:
    Reporter(std::string_view file, Problems& out) : file(file), out(out) {}
    void File(std::string message) { out.push_back({file, 0, "", std::move(message)}); }
    void Row(int row, std::string field, std::string message) {
        out.push_back({file, row, std::move(field), std::move(message)});
    }

private:
    std::string file;
    Problems& out;
};

// The table as a JSON array, or null after reporting why it is not one.
const Json* ParseTable(std::string_view text, Json& storage, Reporter& report) {
    // This parse may throw, because the exception's text says where the error sits and goes into
    // the problem.
    try {
        storage = Json::parse(text);
    } catch (const Json::parse_error& error) {
        report.File(std::string("not valid JSON: ") + error.what());
        return nullptr;
    }
    if (!storage.is_array()) {
        report.File("must be a JSON array of rows");
        return nullptr;
    }
    // Points into the caller's storage, so that value must stay alive and unchanged while the rows
    // are read.
    return &storage;
}

// The field's text; reports a value that is not text. Missing keys read as empty, as the game reads them.
std::string Text(const Json& row, const char* key, int rowNumber, Reporter& report) {
    const auto found = row.find(key);
    // Null is treated like a missing key: empty text and no report. Whether empty is allowed is up
    // to the caller.
    if (found == row.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        report.Row(rowNumber, key,
                   "must be text (found " + std::string(found->type_name()) + " " + found->dump() + ")");
        // A bare number is reported for its type, but its digits are still returned so that the
        // later checks can run. A Score of 5 without quotes gives one problem, not a second one
        // about a missing integer.
        return found->is_number() ? found->dump() : std::string();
    }
    return found->get<std::string>();
}

// A misspelt key would be ignored by the game and leave its field empty, so every key must be known.
void CheckKeys(const Json& row, std::initializer_list<const char*> known, int rowNumber, Reporter& report) {
    for (const auto& [key, value] : row.items()) {
        bool found = false;
        for (const char* name : known) {
            // Keys must match exactly, including case: "word1" is reported in a table that knows
            // "Word1".
            found = found || key == name;
        }
        if (!found) {
            report.Row(rowNumber, key, "is not a field of this table; the game ignores it");
        }
    }
}

// Accepts a whole decimal number, with a sign if there is one, that fills the entire text.
// Negative values parse too and are left to the callers' own range tests.
bool ParseInt(const std::string& text, int& value) {
    if (text.empty()) {
        return false;
    }
    std::size_t used = 0;
    try {
        const long parsed = std::stol(text, &used, 10);
        // stol stops at the first character it cannot use, so "12x" gives 12 with used at 2 of 3
        // and is refused here. The range test is needed where long is wider than 32 bits.
        if (used != text.size() || parsed < INT32_MIN || parsed > INT32_MAX) {
            return false;
        }
        // Written before the leading space test at the end, so " 5" sets value to 5 and still
        // returns false.
        value = static_cast<int>(parsed);
    } catch (const std::exception&) {
        return false;
    }
    // stol skips leading spaces; the game's reader allows them too, but our tables do not have any.
    return !std::isspace(static_cast<unsigned char>(text.front()));
}

bool ParseNumber(const std::string& text, double& value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) {
        return false;
    }
    std::size_t used = 0;
    try {
        // Throws on text that does not start with a number and on values out of range; both end as
        // false.
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    // stod also reads "inf" and "nan", which the isfinite test refuses. Text after the number, as
    // in "60s", fails the length test.
    return used == text.size() && std::isfinite(value);
}

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ReadFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    // ok tells a file that cannot be opened from one that is empty, since both return empty text.
    ok = static_cast<bool>(in);
    std::ostringstream text;
    if (ok) {
        text << in.rdbuf();
    }
    return text.str();
}

// Even a bot that draws its quickest wait on every letter must leave the player the balance table's
// floor per letter; a mixed band is checked at its quicker side.
void CheckQuickestBot(const RaceBalance& balance, int level, double seconds, const std::string (&words)[3],
                      int rowNumber, Reporter& report) {
    std::size_t letters = 0;
    for (const std::string& word : words) {
        // Counts characters, not bytes, so a letter stored in several UTF-8 bytes counts once.
        letters += Engine::TextCase::Characters(word).size();
    }
    // Guards the division below. A level without words is reported by the Word1 check instead.
    if (letters == 0) {
        return;
    }
    double share = 1.0;
    bool paced = false;
    // Tries both ends of the roll, 0 and 100, as a level may give a different difficulty at each,
    // and keeps the smaller minShare.
    for (const int roll : {0, 100}) {
        const RaceBalance::Pace& pace = balance.PaceOf(balance.DifficultyFor(level, [roll] { return roll; }));
        // A pace with fixedSeconds does not scale with the level's duration and is left out. If
        // both rolls give such a pace, paced stays false and nothing is reported.
        if (!pace.fixedSeconds) {
            share = std::min(share, static_cast<double>(pace.minShare));
            paced = true;
        }
    }
    // With a share of 0.5, 60 seconds and 12 letters, the quickest pace is 0.5 * 60 / 12 = 2.5
    // seconds per letter.
    const double quickest = share * seconds / static_cast<double>(letters);
    // The small margin keeps a pace that equals the floor from failing through floating point
    // rounding.
    if (paced && quickest < balance.fastestBotSecondsPerLetter - 1e-6) {
        std::ostringstream message;
        message << "the bot's quickest draws take " << quickest
                << " s per letter, under the balance floor of " << balance.fastestBotSecondsPerLetter << " s";
        report.Row(rowNumber, "Duration", message.str());
    }
}

}  // namespace

// Builds the place from the parts that are set, as in "EN.json: row 3, field Word2: " before the
// message. Row 0 and an empty field are left out.
std::string TableProblem::ToString() const {
    std::string where;
    if (row > 0) {
        where = "row " + std::to_string(row);
    }
    if (!field.empty()) {
        where += (where.empty() ? "" : ", ") + std::string("field ") + field;
    }
    return file + ": " + (where.empty() ? "" : where + ": ") + message;
}

TableValidator::TableValidator(TableValidationOptions options) : options(std::move(options)) {}

// Checks the letter table and rebuilds the letters member from it, which ValidateLevels needs.
// Call it first, or every letter of every word will be reported as having no row.
std::vector<TableProblem> TableValidator::ValidateLetters(std::string_view file, std::string_view text) {
    Problems problems;
    Reporter report(file, problems);
    // Cleared before parsing, so a broken table does not leave the letters of an earlier one in
    // use.
    letters.clear();
    Json storage;
    const Json* table = ParseTable(text, storage, report);
    if (table == nullptr) {
        return problems;
    }
    // An empty table is not the end: the loop at the bottom still names each template letter that
    // has no row.
    if (table->empty()) {
        report.File("has no rows: no letter would have a value");
    }
    std::map<std::string, int> firstRow;
    int number = 0;
    for (const Json& row : *table) {
        // Counted before any check, so a skipped row does not shift the numbers of the rows after
        // it.
        ++number;
        if (!row.is_object()) {
            report.Row(number, "", "must be an object");
            continue;
        }
        CheckKeys(row, {"Letter", "Score", "Star"}, number, report);
        const std::string letter = Text(row, "Letter", number, report);
        const auto characters = Engine::TextCase::Characters(letter);
        if (characters.size() != 1) {
            report.Row(number, "Letter", "must be exactly one character (found " + Quote(letter) + ")");
        } else {
            const std::string upper = Engine::TextCase::ToUpperInvariant(letter);
            // emplace keeps the first row of a letter. If "A" stands in rows 2, 5 and 9, both
            // later rows are said to repeat row 2. Upper-casing first makes "a" and "A" the same
            // letter.
            if (auto [at, added] = firstRow.emplace(upper, number); !added) {
                report.Row(number, "Letter",
                           Quote(letter) + " repeats row " + std::to_string(at->second) +
                               "; only the first row is ever used");
            }
            // Added even when Score or Star turns out wrong below, so a bad value is reported here
            // and not again for each level that uses the letter.
            letters.insert(upper);
        }
        // Shared by Score and Star; each range test is reached only after its own parse has
        // succeeded, so neither sees the other's number.
        int value = 0;
        const std::string score = Text(row, "Score", number, report);
        if (!ParseInt(score, value)) {
            report.Row(number, "Score", "must be an integer (found " + Quote(score) + ")");
        } else if (value < 1) {
            report.Row(number, "Score", "must be at least 1 (found " + score + ")");
        }
        const std::string star = Text(row, "Star", number, report);
        // Both ends of the star range are allowed.
        if (!ParseInt(star, value)) {
            report.Row(number, "Star", "must be an integer (found " + Quote(star) + ")");
        } else if (value < options.minStar || value > options.maxStar) {
            report.Row(number, "Star",
                       "must be " + std::to_string(options.minStar) + " to " +
                           std::to_string(options.maxStar) + " (found " + star + ")");
        }
    }
    // Extra cubes can be any template letter, so each one needs a value too.
    for (const std::string& templateLetter : Engine::TextCase::Characters(options.templateLetters)) {
        if (!letters.contains(Engine::TextCase::ToUpperInvariant(templateLetter))) {
            report.File("has no row for the letter " + Quote(templateLetter));
        }
    }
    return problems;
}

// Compares the levels with the letters and balance members, so ValidateLetters and ValidateBalance
// should have run before it. It changes neither of them.
std::vector<TableProblem> TableValidator::ValidateLevels(std::string_view file, std::string_view text) const {
    Problems problems;
    Reporter report(file, problems);
    Json storage;
    const Json* table = ParseTable(text, storage, report);
    if (table == nullptr) {
        return problems;
    }
    if (table->empty()) {
        report.File("has no rows: the game would have no levels");
    }
    std::set<std::string> templates;
    // Upper-cased like the words and the letters member, so all three can be compared directly.
    for (const std::string& c : Engine::TextCase::Characters(options.templateLetters)) {
        templates.insert(Engine::TextCase::ToUpperInvariant(c));
    }
    int number = 0;
    for (const Json& row : *table) {
        ++number;
        if (!row.is_object()) {
            report.Row(number, "", "must be an object");
            continue;
        }
        CheckKeys(row, {"Id", "Word1", "Word2", "Word3", "Duration"}, number, report);
        const std::string id = Text(row, "Id", number, report);
        int idValue = 0;
        // The third row must have the Id 3. A gap, a repeat or a swapped pair therefore shows up
        // without comparing rows with each other.
        if (!ParseInt(id, idValue)) {
            report.Row(number, "Id", "must be a whole number (found " + Quote(id) + ")");
        } else if (idValue != number) {
            report.Row(
                number, "Id",
                "must be " + std::to_string(number) + ": rows are ordered by level (found " + id + ")");
        }
        // All three are read before any rule is applied. A braced list is evaluated from left to
        // right, so type problems come out in the order of the words.
        const std::string words[3] = {Text(row, "Word1", number, report), Text(row, "Word2", number, report),
                                      Text(row, "Word3", number, report)};
        if (words[0].empty()) {
            report.Row(number, "Word1", "must not be empty");
        }
        if (words[1].empty() && !words[2].empty()) {
            report.Row(number, "Word3", "is set while Word2 is empty: words are filled in order");
        }
        // Made anew for each row: a word may not repeat within a level, but the same word in two
        // levels is not reported.
        std::set<std::string> seen;
        for (int k = 0; k < 3; ++k) {
            const std::string& word = words[k];
            if (word.empty()) {
                continue;
            }
            const std::string field = "Word" + std::to_string(k + 1);
            // The length, the letters and the repeat test all use the upper-case form, so "Cat"
            // and "CAT" in one level count as the same word.
            const std::string upper = Engine::TextCase::ToUpperInvariant(word);
            const auto characters = Engine::TextCase::Characters(upper);
            const int length = static_cast<int>(characters.size());
            if (length < options.minWordLength || length > options.maxWordLength) {
                report.Row(number, field,
                           Quote(word) + " must have " + std::to_string(options.minWordLength) + " to " +
                               std::to_string(options.maxWordLength) + " letters (has " +
                               std::to_string(length) + ")");
            }
            // Keeps a letter from being reported again in the same word: "HELLO" without a
            // template for L gives one problem, not two. A letter that lacks both a template and a
            // row still gets both messages, because the set is looked at before the two tests.
            std::set<std::string> reported;
            for (const std::string& c : characters) {
                if (reported.contains(c)) {
                    continue;
                }
                if (!templates.contains(c)) {
                    report.Row(number, field,
                               Quote(word) + ": the letter " + Quote(c) + " has no letter template");
                    reported.insert(c);
                }
                if (!letters.contains(c)) {
                    report.Row(number, field,
                               Quote(word) + ": the letter " + Quote(c) + " has no row in LETTERS");
                    reported.insert(c);
                }
            }
            // The blocklist is stored in lower case by ReadBlocklist, so the word must be lowered
            // the same way to match.
            std::string lower = Engine::TextCase::ToLower(word, "en");
            if (IsBlocked(options.blocklist, lower)) {
                report.Row(number, field, Quote(word) + " is on the blocklist");
            }
            if (!seen.insert(upper).second) {
                report.Row(number, field, Quote(word) + " appears twice in the level");
            }
        }
        const std::string duration = Text(row, "Duration", number, report);
        double seconds = 0;
        if (!ParseNumber(duration, seconds)) {
            report.Row(number, "Duration", "must be a number of seconds (found " + Quote(duration) + ")");
        } else if (seconds <= 0) {
            report.Row(number, "Duration", "must be more than 0 seconds (found " + duration + ")");
        } else if (balance && idValue > balance->tutorialLevels.hand) {
            // Reached for a positive duration on a level whose number is above
            // balance->tutorialLevels.hand. Without a balance table there is no floor to compare
            // with, and the step is skipped.
            CheckQuickestBot(*balance, idValue, seconds, words, number, report);
        }
    }
    // Needs at least tutorialLevels.swap rows in the table; rows with faults count too.
    if (balance && static_cast<int>(table->size()) < balance->tutorialLevels.swap) {
        report.File("has fewer levels than the balance table's tutorial levels");
    }
    return problems;
}

// Stores the parsed balance in the member that ValidateLevels uses and turns the parser's fault
// lines into problems. The member is replaced on each call, whether or not there were faults.
std::vector<TableProblem> TableValidator::ValidateBalance(std::string_view file, std::string_view text) {
    Problems problems;
    std::vector<std::string> faults;
    balance = RaceBalance::Parse(text, faults);
    for (const std::string& fault : faults) {
        // Splits at the first ": ", so "a.b: too low: 3" gives the field "a.b" and the message
        // "too low: 3". A fault without that mark is kept whole, as a problem of the file.
        const std::size_t colon = fault.find(": ");
        if (colon == std::string::npos) {
            problems.push_back({std::string(file), 0, "", fault});
        } else {
            problems.push_back({std::string(file), 0, fault.substr(0, colon), fault.substr(colon + 2)});
        }
    }
    return problems;
}

std::vector<TableProblem> TableValidator::ValidateBots(std::string_view file, std::string_view text,
                                                       std::string_view countryCode) const {
    Problems problems;
    Reporter report(file, problems);
    Json storage;
    const Json* table = ParseTable(text, storage, report);
    if (table == nullptr) {
        return problems;
    }
    // The code "MIX" lets rows have different countries; with any other code, each row must carry
    // exactly that one.
    const bool mixed = countryCode == "MIX";
    if (table->empty()) {
        // A country without bots falls back to the mixed table; the mixed table has nothing to fall back to.
        report.File(mixed
                        ? "has no rows: the mixed bot table must never be empty"
                        : "has no rows: remove the file, the mixed table is used for countries without one");
    }
    std::map<std::string, int> names;
    int number = 0;
    for (const Json& row : *table) {
        ++number;
        if (!row.is_object()) {
            report.Row(number, "", "must be an object");
            continue;
        }
        CheckKeys(row, {"user_name", "first_name", "last_name", "gender", "country"}, number, report);
        const std::string userName = Text(row, "user_name", number, report);
        if (userName.empty()) {
            // An empty name is reported here and is not entered in names, so several empty ones
            // are not called repeats of each other. Names are compared in lower case: "Max1" and
            // "max1" clash.
            report.Row(number, "user_name", "must not be empty");
        } else if (auto [at, added] = names.emplace(Engine::TextCase::ToLower(userName, "en"), number);
                   !added) {
            report.Row(number, "user_name", Quote(userName) + " repeats row " + std::to_string(at->second));
        }
        for (const char* key : {"first_name", "last_name"}) {
            if (Text(row, key, number, report).empty()) {
                report.Row(number, key, "must not be empty");
            }
        }
        const std::string gender = Text(row, "gender", number, report);
        if (gender != "male" && gender != "female") {
            report.Row(number, "gender", "must be \"male\" or \"female\" (found " + Quote(gender) + ")");
        }
        const std::string country = Text(row, "country", number, report);
        // The length is tested first so that both characters exist. The casts are needed because
        // isupper is undefined for negative char values.
        const bool code = country.size() == 2 && std::isupper(static_cast<unsigned char>(country[0])) &&
                          std::isupper(static_cast<unsigned char>(country[1]));
        // The form of the code comes before its value. In a file checked as "TR", "tr" is reported
        // as malformed and "DE" as the wrong country; with "MIX" both "TR" and "DE" pass.
        if (!code) {
            report.Row(number, "country",
                       "must be a two-letter upper-case country code (found " + Quote(country) + ")");
        } else if (!mixed && country != countryCode) {
            report.Row(number, "country",
                       "must be " + std::string(countryCode) + " in this file (found " + country + ")");
        }
    }
    return problems;
}

// Runs every table under root in the order the checks depend on: balance and letters before
// levels, then the mixed bots and the country files. A missing file becomes a problem and the rest
// is still checked.
std::vector<TableProblem> TableValidator::ValidateResources(const std::filesystem::path& root) {
    Problems problems;
    // Reset here because the bot counts are added up file by file; a second run would otherwise
    // count on from the first.
    levelCount = letterCount = botFileCount = botCount = 0;
    const auto load = [&](const std::string& name, std::string& text) {
        bool ok = false;
        // Replaces text on each call, so one string can serve all the files. Its content matters
        // only when load returns true.
        text = ReadFile(root / name, ok);
        if (!ok) {
            problems.push_back({name, 0, "", "is missing (looked in " + root.string() + ")"});
        }
        return ok;
    };
    const auto append = [&](Problems more) { problems.insert(problems.end(), more.begin(), more.end()); };
    const auto rows = [](const std::string& text) {
        // Parses again just to count, without exceptions, as the validator has already reported
        // broken text. Anything but an array counts as 0, and rows with faults are included.
        const Json parsed = Json::parse(text, nullptr, false);
        return parsed.is_array() ? static_cast<int>(parsed.size()) : 0;
    };

    std::string text;
    if (load("BALANCE.json", text)) {
        append(ValidateBalance("BALANCE.json", text));
    } else {
        // Drops a balance left by an earlier call, so the levels are not measured against a table
        // that is no longer there.
        balance.reset();
    }
    if (load("LETTERS.json", text)) {
        append(ValidateLetters("LETTERS.json", text));
        letterCount = rows(text);
    } else {
        // Has the same purpose for letters. With it empty, the level check reports the letters it
        // meets as having no row.
        letters.clear();
    }
    if (load("EN.json", text)) {
        append(ValidateLevels("EN.json", text));
        levelCount = rows(text);
    }
    if (load("USERS/MIX.json", text)) {
        append(ValidateBots("USERS/MIX.json", text, "MIX"));
        botCount += rows(text);
        ++botFileCount;
    }
    std::error_code error;
    std::vector<std::filesystem::path> countryFiles;
    // The error code form keeps a missing USERS folder from throwing; there are then simply no
    // country files to add.
    for (const auto& entry : std::filesystem::directory_iterator(root / "USERS", error)) {
        // The mixed table has been checked above and would be counted twice here.
        if (entry.path().extension() == ".json" && entry.path().stem() != "MIX") {
            countryFiles.push_back(entry.path());
        }
    }
    // Gives the country files a fixed order, since the directory listing does not promise one.
    std::sort(countryFiles.begin(), countryFiles.end());
    for (const auto& path : countryFiles) {
        const std::string name = "USERS/" + path.filename().string();
        if (load(name, text)) {
            // The file name without its extension is the country code, so the rows of
            // USERS/TR.json must all say "TR".
            append(ValidateBots(name, text, path.stem().string()));
            botCount += rows(text);
            ++botFileCount;
        }
    }
    return problems;
}

// Adds to words without clearing it, so several lists can be read into one set. It returns false
// only when the file cannot be opened.
bool TableValidator::ReadBlocklist(const std::filesystem::path& path, std::set<std::string>& words,
                                   std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path.string() + ": cannot open the blocklist";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Only a "#" in the first column makes a comment line; after a space or a word it is read
        // as text.
        if (line.starts_with("#")) {
            continue;
        }
        std::istringstream parts(line);
        std::string word;
        // Splits at white space, so a line may hold several words and blank lines add nothing.
        while (parts >> word) {
            words.insert(Engine::TextCase::ToLower(word, "en"));
        }
    }
    return true;
}

// Expects word in lower case, like the entries. It looks for the word itself, then for its stem
// without a common ending, and last for entries with a leading "*" anywhere inside it.
bool TableValidator::IsBlocked(const std::set<std::string>& blocklist, std::string_view word) {
    const auto listed = [&](std::string_view stem) {
        // Stems of one byte never match, so stripping a short word down to a single letter cannot
        // block it.
        return stem.size() >= 2 && blocklist.contains(std::string(stem));
    };
    if (listed(word)) {
        return true;
    }
    const auto strip = [&](std::string_view suffix) -> std::optional<std::string_view> {
        // The word must be longer than the suffix, so a stem is never empty and "ing" itself is
        // not stripped.
        if (word.size() > suffix.size() && word.ends_with(suffix)) {
            return word.substr(0, word.size() - suffix.size());
        }
        return std::nullopt;
    };
    // Each ending is tried by itself, since more than one can fit: "boxes" gives "boxe" for "s"
    // and "box" for "es".
    for (const std::string_view suffix : {"s", "es", "d", "ed", "ing"}) {
        const auto stem = strip(suffix);
        if (!stem) {
            continue;
        }
        if (listed(*stem)) {
            return true;
        }
        // betting -> bet, hoping -> hope
        const std::string_view s = *stem;
        // Undoes a doubled last letter: "betting" loses "ing", and "bett" loses one t. The length
        // test also keeps both index reads inside the stem.
        if (suffix != "s" && suffix != "d" && s.size() >= 3 && s[s.size() - 1] == s[s.size() - 2] &&
            listed(s.substr(0, s.size() - 1))) {
            return true;
        }
        // Puts back an e dropped before the ending, so "hoping" is also looked up as "hope".
        if ((suffix == "ing" || suffix == "ed") && listed(std::string(s) + "e")) {
            return true;
        }
    }
    for (const std::string& entry : blocklist) {
        // An entry "*abc" blocks any word with "abc" in it. A lone "*" is skipped, because the
        // empty text after it would be found in every word.
        if (entry.size() > 1 && entry.front() == '*' &&
            word.find(std::string_view(entry).substr(1)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}
