/*
 * Reads the race balance from JSON text and answers look-ups on it by level and by difficulty.
 * Parse walks the sections through one Reader, which records each fault with its field path and
 * lets the walk go on, so one run can report several mistakes. Fallback values put in for bad
 * required fields only keep the walk going, since Parse hands out a balance only when the Reader
 * has recorded nothing. ExtraLetters and PaceOf then lean on the ranges and table sizes that Parse
 * has established.
 */
#include "gameplay/level/race_balance.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Collects the faults of one parse; every reader names the field it looked at.
class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : problems(problems) {}

    void Fault(const std::string& field, const std::string& what) { problems.push_back(field + ": " + what); }
    // Compares with the size at construction, so entries the caller already had in the list do not
    // make this parse fail.
    bool Ok() const { return problems.size() == startCount; }

    // The pointer refers into the parsed document and is valid only while that lives. An absent
    // optional member gives nullptr without a fault, so callers can't take nullptr alone as an
    // error.
    const Json* Member(const Json& parent, const std::string& parentName, const char* key,
                       bool required = true) {
        const std::string field = parentName.empty() ? key : parentName + "." + key;
        if (!parent.is_object() || !parent.contains(key)) {
            if (required) {
                Fault(field, "is missing");
            }
            return nullptr;
        }
        return &parent.at(key);
    }

    std::optional<int> Int(const Json& parent, const std::string& parentName, const char* key,
                           bool required = true) {
        const Json* value = Member(parent, parentName, key, required);
        if (!value) {
            return std::nullopt;
        }
        // A number written as 5.0 is refused too, since the JSON library stores it as floating
        // point. An optional field that is present with the wrong type is still a fault.
        if (!value->is_number_integer()) {
            Fault(parentName + "." + key, "must be a whole number");
            return std::nullopt;
        }
        return value->get<int>();
    }

    std::optional<float> Number(const Json& parent, const std::string& parentName, const char* key,
                                bool required = true) {
        const Json* value = Member(parent, parentName, key, required);
        if (!value) {
            return std::nullopt;
        }
        if (!value->is_number()) {
            Fault(parentName + "." + key, "must be a number");
            return std::nullopt;
        }
        return value->get<float>();
    }

    std::optional<BotDifficulty> Difficulty(const Json& parent, const std::string& parentName,
                                            const char* key) {
        const Json* value = Member(parent, parentName, key);
        if (!value) {
            return std::nullopt;
        }
        // Matches by exact, case-sensitive name, relying on the difficulties being numbered from 0
        // without gaps. The names in the fault text below are written out by hand and need to
        // follow any change to the list.
        for (int i = 0; i < kBotDifficultyCount; ++i) {
            const auto difficulty = static_cast<BotDifficulty>(i);
            if (value->is_string() && value->get<std::string>() == BotDifficultyName(difficulty)) {
                return difficulty;
            }
        }
        Fault(parentName + "." + key,
              "must be one of Tutorial, Easy, Medium, Hard, Veteran (found " + value->dump() + ")");
        return std::nullopt;
    }

    // Both ends are optional, and a missing one leaves the range open on that side. The order is
    // tested only when both are there; equal ends make a band of a single level.
    RaceBalance::Range Levels(const Json& band, const std::string& name) {
        RaceBalance::Range range{Int(band, name, "from", false), Int(band, name, "to", false)};
        if (range.from && range.to && *range.from > *range.to) {
            Fault(name, "from " + std::to_string(*range.from) + " is above to " + std::to_string(*range.to));
        }
        return range;
    }

    // On nullptr the fault is already recorded, so callers just skip the section.
    const Json* Array(const Json& parent, const std::string& parentName, const char* key) {
        const Json* value = Member(parent, parentName, key);
        if (value && !value->is_array()) {
            Fault(parentName.empty() ? key : parentName + "." + key, "must be an array");
            return nullptr;
        }
        return value;
    }

private:
    std::vector<std::string>& problems;
    // Must stay declared after the reference: members are initialised in declaration order, and
    // this one reads the list through it.
    std::size_t startCount = problems.size();
};

std::string Indexed(const std::string& name, std::size_t i) {
    return name + "[" + std::to_string(i) + "]";
}

// Serves both the bands and the overrides. Only with mixed set may a row carry a second
// difficulty; otherwise rollAbove is left unread.
std::vector<RaceBalance::DifficultyBand> ReadDifficultyBands(Reader& reader, const Json& parent,
                                                             const std::string& parentName, const char* key,
                                                             bool mixed) {
    std::vector<RaceBalance::DifficultyBand> bands;
    const Json* array = reader.Array(parent, parentName, key);
    if (!array) {
        return bands;
    }
    const std::string arrayName = parentName + "." + key;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const Json& row = (*array)[i];
        const std::string name = Indexed(arrayName, i);
        RaceBalance::DifficultyBand band;
        band.levels = reader.Levels(row, name);
        band.difficulty = reader.Difficulty(row, name, "difficulty").value_or(BotDifficulty::Easy);
        // rollAbove is what makes a row mixed, and once it is present difficultyAbove becomes
        // required.
        if (mixed && row.is_object() && row.contains("rollAbove")) {
            band.rollAbove = reader.Int(row, name, "rollAbove");
            band.difficultyAbove =
                reader.Difficulty(row, name, "difficultyAbove").value_or(BotDifficulty::Easy);
            if (band.rollAbove && (*band.rollAbove < 0 || *band.rollAbove >= 100)) {
                reader.Fault(name + ".rollAbove", "must be from 0 to 99");
            }
        }
        bands.push_back(band);
    }
    return bands;
}

// Bands in order, each starting right after the one before, so every level finds exactly one.
void CheckCover(Reader& reader, const std::string& name,
                const std::vector<RaceBalance::DifficultyBand>& bands) {
    if (bands.empty()) {
        reader.Fault(name, "has no bands");
        return;
    }
    // An open first band, an open last band and no step between neighbours together give full
    // cover. A lone band is both first and last, so it may have neither end.
    if (bands.front().levels.from) {
        reader.Fault(Indexed(name, 0), "must have no from, so every level below it is covered");
    }
    if (bands.back().levels.to) {
        reader.Fault(Indexed(name, bands.size() - 1), "must have no to, so every level above it is covered");
    }
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const auto& before = bands[i - 1].levels;
        const auto& band = bands[i].levels;
        // After a band ending at 5 the next has to start at 6: 5 would overlap and 7 would leave a
        // gap. The missing ends are tested first, so neither optional is read while empty.
        if (!before.to || !band.from || *band.from != *before.to + 1) {
            reader.Fault(Indexed(name, i), "must start right after the band before it");
        }
    }
}

}  // namespace

std::optional<RaceBalance> RaceBalance::Parse(std::string_view text, std::vector<std::string>& problems) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test turns into an ordinary problem entry.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("must be a JSON object");
        return std::nullopt;
    }
    Reader reader(problems);
    RaceBalance balance;

    if (const Json* bot = reader.Member(root, "", "botDifficulty")) {
        balance.difficultyBands = ReadDifficultyBands(reader, *bot, "botDifficulty", "bands", true);
        CheckCover(reader, "botDifficulty.bands", balance.difficultyBands);
        // Overrides get no cover check, so they may leave levels out.
        balance.difficultyOverrides = ReadDifficultyBands(reader, *bot, "botDifficulty", "overrides", false);
    }

    // One entry per difficulty, made before any row is read, so the enum value can serve as the
    // index here and in PaceOf.
    balance.paces.resize(kBotDifficultyCount);
    if (const Json* paces = reader.Member(root, "", "botPaces")) {
        for (int i = 0; i < kBotDifficultyCount; ++i) {
            const std::string key(BotDifficultyName(static_cast<BotDifficulty>(i)));
            const std::string name = "botPaces." + key;
            const Json* row = reader.Member(*paces, "botPaces", key.c_str());
            if (!row) {
                continue;
            }
            Pace& pace = balance.paces[static_cast<std::size_t>(i)];
            // A fixed time takes precedence: with seconds present, min and max are not read and
            // need not be there.
            if (row->is_object() && row->contains("seconds")) {
                pace.fixedSeconds = reader.Number(*row, name, "seconds");
                if (pace.fixedSeconds && *pace.fixedSeconds <= 0.0f) {
                    reader.Fault(name + ".seconds", "must be above 0");
                }
                continue;
            }
            pace.minShare = reader.Number(*row, name, "min").value_or(1.0f);
            pace.maxShare = reader.Number(*row, name, "max").value_or(1.0f);
            // A positive max needs no test of its own, as it follows from min being above 0 and
            // not above max.
            if (pace.minShare <= 0.0f || pace.minShare > pace.maxShare) {
                reader.Fault(name, "needs 0 < min <= max");
            }
        }
    }

    if (const Json* extra = reader.Member(root, "", "extraLetters")) {
        if (const Json* array = reader.Array(*extra, "extraLetters", "bands")) {
            for (std::size_t i = 0; i < array->size(); ++i) {
                const std::string name = Indexed("extraLetters.bands", i);
                const Json& row = (*array)[i];
                ExtraLetterBand band;
                band.levels = reader.Levels(row, name);
                band.count = reader.Int(row, name, "count").value_or(0);
                // Without ofLevel the count is a fixed number; with it, the count is what the
                // level of that number gets, and others scale in proportion.
                band.ofLevel = reader.Int(row, name, "ofLevel", false);
                if (band.count < 0 || (band.ofLevel && *band.ofLevel <= 0)) {
                    reader.Fault(name, "count must be 0 or more and ofLevel above 0");
                }
                if (!balance.extraLetterBands.empty()) {
                    const Range& before = balance.extraLetterBands.back().levels;
                    // Looser than CheckCover: after a band ending at 10 the next may start at 11
                    // or at 15, but not at 10. A band without an upper end can only be the last,
                    // and gaps are allowed because ExtraLetters answers 0 there.
                    if (!before.to || !band.levels.from || *band.levels.from <= *before.to) {
                        reader.Fault(name, "must start after the band before it ends");
                    }
                }
                balance.extraLetterBands.push_back(band);
            }
        }
    }

    if (const Json* tutorial = reader.Member(root, "", "tutorialLevels")) {
        balance.tutorialLevels.hand = reader.Int(*tutorial, "tutorialLevels", "hand").value_or(0);
        balance.tutorialLevels.prompt = reader.Int(*tutorial, "tutorialLevels", "prompt").value_or(0);
        balance.tutorialLevels.swap = reader.Int(*tutorial, "tutorialLevels", "swap").value_or(0);
        const TutorialLevels& t = balance.tutorialLevels;
        // A missing number has become 0 above, which fails this chain as well, so it is reported
        // twice: once as missing and once here.
        if (!(t.hand >= 1 && t.hand < t.prompt && t.prompt < t.swap)) {
            reader.Fault("tutorialLevels", "needs 1 <= hand < prompt < swap");
        }
    }

    if (const Json* levels = reader.Member(root, "", "levels")) {
        if (const Json* points = reader.Array(*levels, "levels", "botSecondsPerLetter")) {
            for (std::size_t i = 0; i < points->size(); ++i) {
                const Json& point = (*points)[i];
                const std::string name = Indexed("levels.botSecondsPerLetter", i);
                // The order of the tests matters: the size is known to be 2 before either element
                // is touched, and the second is known to be a number before it is converted.
                if (!point.is_array() || point.size() != 2 || !point[0].is_number_integer() ||
                    !point[1].is_number() || point[1].get<float>() <= 0.0f) {
                    reader.Fault(name, "must be [level, seconds above 0]");
                    continue;
                }
                if (!balance.botSecondsPerLetter.empty() &&
                    point[0].get<int>() <= balance.botSecondsPerLetter.back().first) {
                    // The point is still appended after this fault, so the next one is compared
                    // with it: levels 1, 20, 10, 15 give one fault, at 10.
                    reader.Fault(name, "levels must rise from point to point");
                }
                balance.botSecondsPerLetter.emplace_back(point[0].get<int>(), point[1].get<float>());
            }
            if (balance.botSecondsPerLetter.empty()) {
                reader.Fault("levels.botSecondsPerLetter", "has no points");
            }
        }
        balance.fastestBotSecondsPerLetter =
            reader.Number(*levels, "levels", "fastestBotSecondsPerLetter").value_or(0.0f);
        balance.minDurationSeconds = reader.Number(*levels, "levels", "minDurationSeconds").value_or(0.0f);
        balance.tutorialDurationSeconds =
            reader.Number(*levels, "levels", "tutorialDurationSeconds").value_or(0.0f);
    }

    // All sections have been read by now, so the list is as complete as one pass can make it; a
    // partly filled balance is dropped.
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return balance;
}

// The first band holding the level decides, and a level that no band holds gets none.
int RaceBalance::ExtraLetters(int levelId) const {
    for (const ExtraLetterBand& band : extraLetterBands) {
        if (!band.levels.Contains(levelId)) {
            continue;
        }
        if (!band.ofLevel) {
            return band.count;
        }
        // Both numbers become float before the division, as whole-number division would give 0
        // below ofLevel. Parse has ensured the divisor is above 0. The result is not capped: with
        // count 10 and ofLevel 100, level 200 gives 20.
        const float value =
            static_cast<float>(levelId) / static_cast<float>(*band.ofLevel) * static_cast<float>(band.count);
        // In the default rounding mode halves go to the even neighbour: with count 10 and ofLevel
        // 100, level 25 gives 2.5 and so 2, level 75 gives 7.5 and so 8.
        return static_cast<int>(std::nearbyint(value));
    }
    return 0;
}

// Returns a reference into this balance, so it must not outlive it. The fallback is static so that
// a reference to it stays valid after the call.
const RaceBalance::Pace& RaceBalance::PaceOf(BotDifficulty difficulty) const {
    static const Pace kEven;  // an unknown difficulty waits duration / letters
    // A negative enum value turns into a huge index here, so the single upper bound test catches
    // it too.
    const auto index = static_cast<std::size_t>(difficulty);
    return index < paces.size() ? paces[index] : kEven;
}
