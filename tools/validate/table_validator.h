#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/race_balance.h"

// One thing wrong with a data table. row is 1-based (0: the file as a whole); field may be empty.
struct TableProblem {
    std::string file;
    int row = 0;
    std::string field;
    std::string message;

    // "EN.json: row 12, field Word2: ..." or "EN.json: ..." for the whole file.
    std::string ToString() const;
};

struct TableValidationOptions {
    // Letters that have a cube template in the game scene; every letter of every word needs one.
    std::string templateLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Words (any case) that must not appear in a level, nor their plain inflections (see IsBlocked);
    // an entry starting with '*' is a fragment that must not appear anywhere in a word.
    std::set<std::string> blocklist;
    int minWordLength = 3;
    int maxWordLength = 10;
    int minStar = 1;
    int maxStar = 3;
};

// Checks the levels, letters and bot tables: their JSON shape, that every field is text, the
// invariants the game relies on (ordered level ids, words filled in order, numbers that parse,
// a row and a template for every letter of every word, a non-empty mixed bot table) and our
// content rules (word lengths, blocklist, star range, genders, country codes).
class TableValidator {
public:
    explicit TableValidator(TableValidationOptions options = {});

    // Each returns the problems of one table given its text; `file` names it in the messages.
    // ValidateLetters also records the letters for the level checks that follow.
    std::vector<TableProblem> ValidateLetters(std::string_view file, std::string_view text);
    std::vector<TableProblem> ValidateLevels(std::string_view file, std::string_view text) const;
    // The balance table (BALANCE.json): its shape and ranges. A good table is kept, and
    // ValidateLevels then also checks that the bot's quickest draws respect its floor.
    std::vector<TableProblem> ValidateBalance(std::string_view file, std::string_view text);
    // countryCode: the code the file is named after, or "MIX" for the mixed table.
    std::vector<TableProblem> ValidateBots(std::string_view file, std::string_view text,
                                           std::string_view countryCode) const;

    // BALANCE.json, LETTERS.json, EN.json, USERS/MIX.json and every other USERS/<code>.json under the root.
    std::vector<TableProblem> ValidateResources(const std::filesystem::path& root);

    // Reads a blocklist file: whole words separated by spaces or lines, '#' starts a comment line.
    static bool ReadBlocklist(const std::filesystem::path& path, std::set<std::string>& words,
                              std::string& error);
    // True when the lower-case word is listed, is a listed word with -s, -es, -d, -ed or -ing (the last
    // letter doubled or a final e dropped as English spells them), or holds a listed '*' fragment.
    static bool IsBlocked(const std::set<std::string>& blocklist, std::string_view lowerWord);

    // Counts seen by the last ValidateResources, for the summary line of the tool.
    int levelCount = 0;
    int letterCount = 0;
    int botFileCount = 0;
    int botCount = 0;

private:
    TableValidationOptions options;
    std::set<std::string> letters;  // invariant upper case
    std::optional<RaceBalance> balance;
};
