#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "gameplay/data/bot.h"
#include "gameplay/data/level.h"
#include "gameplay/race/level_request.h"
#include "gameplay/race/race_state.h"
#include "gameplay/session/end_game_type.h"
#include "gameplay/session/race_level.h"
#include "gameplay/word/letter.h"
#include "gameplay/word/letter_template.h"

// Owns one level from loading to clean-up: the word previews, the cubes of the words and the extra
// letters, the race start, the placing of each right cube in the word bar and the closing of each
// word. The race's counters live in the race state; its fields here show them under the names the
// screens and the boosters read.
class LevelManager : public Utilities::Singleton<LevelManager>, public IRaceLevel {
public:
    static constexpr float kPreviewSeconds = 4.0f;
    static constexpr float kClueSeconds = 3.0f;
    static constexpr float kPreviewY = 3.0f;
    static constexpr float kPreviewZ = -3.0f;

    // Starts loading the requested race (the matchmaking screen hands on the request it was given).
    void LoadLevel(const LevelRequest& request);
    // A fresh game of the level of a 0-based index.
    void LoadLevel(int levelIndex);
    // `row` becomes the level and the race of `request` begins on its words (the load does this
    // before the previews).
    void BeginRace(const Level& row, const LevelRequest& request);
    // The word of currentWordIndex in upper case.
    std::string GetCurrentWord() const;
    // Resets bot, player, bonus and word bar, then ClearLevel.
    void EndLevel();
    // Counters back to the start, every cube of the level destroyed, the word bar hidden.
    void ClearLevel();
    // Drops the preview cubes of all words into the pile.
    void ReleaseWords();
    // The clue: shows the current word again for 3 seconds with the race paused.
    Engine::Routine HintRoutine();

    // The first template showing this character (upper case), or nullptr.
    const LetterTemplate* FindTemplate(char character) const override;
    // the level as its cubes and the word bar reach it
    void LetterPlaced(Letter& letter, const RaceState::DropResult& placed) override;
    std::string DefaultLook() const override { return letterDefaultMaterial; }
    std::string RandomLook() const override;
    void ForgetCube(const Letter* cube) override;
    // Closing effects of a completed word, then the bar of the next one.
    Engine::Routine NextWord();
    // Closing effects of the last word (the clock and the bot stopped at once), then the player's win.
    Engine::Routine EndGame();
    // Any placed cube still sending stars: they land before a bar is cleared and before the win reads
    // the race's stars.
    bool AnyStarFlight() const;
    // A preview cube of every character of `word` that has a template, at its preview place under
    // wordPreview, inactive and kinematic.
    std::vector<Engine::Ref<Letter>> SpawnPreviewCubes(const std::string& word);
    // A cube in the pile showing the next letter the word needs (not placed, active), or nullptr when
    // none is there or the race is between words. For autoplay and the tutorials' hand.
    Letter* NextNeededLetter() const;
    // The number of the level this scene plays (or last played), for every screen that names it;
    // the profile's level while none has loaded. A replay of an earlier level is that level, not the
    // profile's.
    static int PlayedLevel();
    // The caption of word k's preview: "Word" for a one-word level, else "Word0" with k.
    std::string PreviewCaption(int wordIndex) const;

    // fields: "allLetters" (template addresses, "Letters/A" ...), "letterDefaultMaterial",
    // "letterMaterials" (look names)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // scene content
    Engine::Ref<Engine::Object> blackout;
    std::string letterDefaultMaterial = "letter default";
    std::vector<std::string> letterMaterials{"letter yellow", "letter blue", "letter green", "letter red"};
    std::vector<LetterTemplate> allLetters;
    Engine::Ref<Engine::Object> wordPreview;

    // the level
    Level currentLevel;
    // The race of this scene; the counters below are its.
    RaceState& race = RaceState::Current();
    const int& currentWordIndex = race.currentWordIndex;
    const int& currentLetterIndex = race.currentLetterIndex;
    const int& howManyWords = race.howManyWords;
    // Faces a cube's letter upright towards the camera looking down at the pile (our world is
    // right-handed, so the turn is about the vertical rather than the view axis).
    const glm::vec3 defaultLetterRotation{-90.0f, 180.0f, 0.0f};
    const glm::vec3 defaultCanvasLetterRotation{180.0f, 0.0f, 180.0f};
    const glm::vec3 defaultCanvasLocalScale{0.008f, 0.008f, 0.008f};
    const glm::vec3 defaultLocalScale{0.7f, 0.7f, 0.7f};
    const glm::vec3 defaultCanvasLetterLocalScale{0.9f, 0.9f, 0.9f};
    std::vector<Engine::Ref<Letter>> spawnedLetters;
    std::vector<Engine::Ref<Letter>> spawnedAllLetters;

    // the preview display (the screens draw these)
    std::string loadingWordText;
    bool loadingWordTextVisible = false;
    std::string loadingTimerText;
    bool loadingTimerVisible = false;
    bool loadingSliderVisible = false;
    bool loadingBackgroundVisible = false;
    float loadingRadialFill = 0.0f;

    const int& maxStar = race.maxStar;
    const int& maxScore = race.maxScore;
    const std::string& totalWord = race.totalWord;
    std::string currentWord;
    const bool& endingGame = race.endingGame;
    const bool& nextingWord = race.nextingWord;
    // the race being played (or last played) and whether it is a replay, and of what
    const LevelRequest& playing = race.request;
    const bool& restarted = race.restarted;
    const RestartType& restartType = race.restartType;
    // the opponent's identity (the bot picks it)
    const Bot& bot = race.opponent;
    Engine::RoutineHandle loadingRoutine;
    // the closing of a word or of the win, if one runs
    Engine::RoutineHandle closingRoutine;

    // the tutorials' pointing hand and the radar's magnet (its first child carries the cube); when
    // the scene sets none, Awake looks them up by the names kTutorialHandName and kMagnetName
    static constexpr const char* kTutorialHandName = "Tutorial Hand";
    static constexpr const char* kMagnetName = "Magnet";
    Engine::Ref<Engine::Object> tutorialHandGO;
    Engine::Ref<Engine::Object> magnetGO;

private:
    Engine::Routine LoadLevelRoutine(LevelRequest request);
    Engine::Routine LoadingRoutine();
    Engine::Routine PreviewWordRoutine();
    Engine::Routine PrepareLevelRoutine();
    void SpawnExtraLetters(int count);
    // Every cube of the level to its own place over the pile area, mixed.
    void SpreadOverPile();
    void StartRace(int levelId);
};
