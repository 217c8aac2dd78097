/*
 * Runs a level from loading to its close. LoadLevel starts a coroutine that clears the old level,
 * previews the words one by one, then drops their cubes into the pile with random extras and
 * starts the timer and the bot. LetterPlaced later moves a placed cube into its slot and starts
 * NextWord or EndGame as the closing routine. The race object keeps the state of play, while
 * spawnedAllLetters tracks the cubes that ClearLevel destroys. The other systems are looked up
 * when needed and may be absent.
 */
#include "gameplay/level/level_manager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/logger.h"
#include "engine/core/object_tweens.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tweens.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_case.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/data/level_data.h"
#include "gameplay/level/extra_letters.h"
#include "gameplay/level/pile_spawn.h"
#include "gameplay/level/race_balance.h"
#include "gameplay/level/race_tables.h"
#include "gameplay/level/word_preview_fitter.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"
#include "gameplay/timer/game_timer.h"
#include "gameplay/word/letter_item.h"
#include "gameplay/word/score_manager.h"
#include "gameplay/word/word_canvas.h"
#include "progress/profile/player.h"

namespace {

constexpr float kReleaseScaleSeconds = 0.5f;
constexpr float kPlaceSeconds = 0.5f;
constexpr float kPopSeconds = 0.1f;
constexpr float kSweepSeconds = 0.2f;
constexpr float kClosingSeconds = 0.5f;
constexpr float kNextWordCaptionSeconds = 2.0f;
constexpr float kMusicFadeSeconds = 2.5f;
const glm::vec3 kExtraLetterSpawn{0.0f, 0.5f, -1.0f};
// The walls the pile is kept in, by the names the wall builder gives them.
constexpr const char* kWallNames[] = {"Border Left", "Border Right", "Border Bottom", "Border Top"};

// The inside of each wall of the scene: its box's inner face, facing the pile.
std::vector<PileSpawn::Bound> WallBounds() {
    std::vector<PileSpawn::Bound> bounds;
    for (const char* name : kWallNames) {
        const Engine::Object* wall = Engine::SceneManager::FindObject(name, true);
        if (!wall) {
            continue;
        }
        // The wall's local up axis is its facing, so the scale along y is its thickness.
        const glm::vec3 inward = glm::normalize(wall->Rotation() * glm::vec3(0.0f, 1.0f, 0.0f));
        const float half = wall->LossyScale().y / 2.0f;
        // A bound is a normal and an offset along it. A wall at x = -3 that faces +x with a
        // thickness of 1 gives -3 + 0.5 = -2.5, the x of its inner face.
        bounds.push_back({inward, glm::dot(inward, wall->Position()) + half});
    }
    return bounds;
}

void Localised(std::string& out, std::string_view term) {
    out = Engine::Localization::Main().Get(term);
}

}  // namespace

// Overrides the current values with the scene's fields. A missing key changes nothing, and an
// entry that is not text is logged and passed over, so one bad name does not cost the rest of its
// list.
void LevelManager::Deserialize(const nlohmann::json& fields) {
    const auto text = [](const nlohmann::json& value, std::string_view field, std::string& out) {
        if (value.is_string()) {
            out = value.get<std::string>();
            return true;
        }
        Engine::Logger::Warning("LevelManager: field \"" + std::string(field) + "\" needs text; ignored.");
        return false;
    };
    if (auto it = fields.find("letterDefaultMaterial"); it != fields.end()) {
        text(*it, "letterDefaultMaterial", letterDefaultMaterial);
    }
    if (auto it = fields.find("letterMaterials"); it != fields.end() && it->is_array()) {
        std::vector<std::string> looks;
        for (const nlohmann::json& look : *it) {
            if (std::string name; text(look, "letterMaterials", name)) {
                looks.push_back(name);
            }
        }
        // A list without a single usable name keeps the present looks.
        if (!looks.empty()) {
            letterMaterials = looks;
        }
    }
    if (auto it = fields.find("allLetters"); it != fields.end() && it->is_array()) {
        // Cleared before reading, unlike the looks: if no entry is usable the list stays empty,
        // and Awake fills an empty list with the alphabet.
        allLetters.clear();
        for (const nlohmann::json& address : *it) {
            if (std::string name; text(address, "allLetters", name)) {
                allLetters.push_back(LetterTemplate::FromAddress(name));
            }
        }
    }
}

// Sets up what the loading routines rely on: a fresh race, the RaceLinks entry, the letter
// templates and a preview row with its fitter. References that are already set are kept; the
// others are looked up by name.
void LevelManager::Awake() {
    // A new game scene starts a new race.
    race.Reset();
    RaceLinks::level = this;
    if (allLetters.empty()) {
        allLetters = LetterTemplate::Alphabet();
    }
    if (!wordPreview) {
        wordPreview = Engine::SceneManager::FindObject("WordPreview", true);
    }
    if (!wordPreview) {
        // At the preview row's centre, so fitting shrinks the row about itself.
        wordPreview = &Engine::Object::Create("WordPreview", &Owner());
        wordPreview->SetPosition({0.0f, kPreviewY, kPreviewZ});
    }
    if (!wordPreview->GetComponent<WordPreviewFitter>()) {
        wordPreview->AddComponent<WordPreviewFitter>();
    }
    // Both wait hidden in the scene until a tutorial or the radar shows them.
    if (!tutorialHandGO) {
        tutorialHandGO = Engine::SceneManager::FindObject(kTutorialHandName, true);
    }
    if (!magnetGO) {
        magnetGO = Engine::SceneManager::FindObject(kMagnetName, true);
    }
}

// Grabbing is off from here until the race is started, so cubes cannot be picked during the
// previews.
void LevelManager::OnEnable() {
    RaceLinks::StopGrabbing();
}

void LevelManager::OnDestroy() {
    // Cleared only while it still points here, since another manager may have registered itself in
    // the meantime.
    if (RaceLinks::level == this) {
        RaceLinks::level = nullptr;
    }
    race.Reset();
}

void LevelManager::LoadLevel(const LevelRequest& request) {
    if (RaceLinks::analytics) {
        RaceLinks::analytics->LogEvent("PlayerInfo", "CurrentLevel", request.levelNumber);
    }
    // The routine takes its request by value, because it resumes after this call has returned and
    // the caller's object may be gone by then.
    StartCoroutine(LoadLevelRoutine(request));
}

// Takes a 0-based index, while requests count levels from 1: index 4 asks for level 5.
void LevelManager::LoadLevel(int levelIndex) {
    LoadLevel(LevelRequest::Fresh(levelIndex + 1));
}

std::string LevelManager::GetCurrentWord() const {
    return race.CurrentWord();
}

// The full teardown: resets those of the other race systems that exist, then lets ClearLevel
// remove the level's own cubes and state.
void LevelManager::EndLevel() {
    if (BotPlayer* botPlayer = BotPlayer::ins()) {
        botPlayer->ResetBot();
    }
    if (RaceLinks::player) {
        RaceLinks::player->ResetPlayer();
    }
    if (ScoreManager* score = ScoreManager::ins()) {
        score->ResetBonus();
    }
    if (WordCanvas* canvas = WordCanvas::ins()) {
        canvas->ClearLetters();
    }
    ClearLevel();
}

// Stopping the closing first matters: NextWord or EndGame would otherwise wake from a wait and act
// on the cubes and race of the next level. With nothing spawned the loop does nothing, so a second
// call in a row is fine, as when a load follows EndLevel.
void LevelManager::ClearLevel() {
    // A word's or the win's closing ends with the level it closed.
    if (closingRoutine) {
        StopCoroutine(closingRoutine);
        closingRoutine = {};
    }
    race.ClearLevel();
    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        if (letter) {
            Engine::Destroy(&letter->Owner());
        }
    }
    spawnedAllLetters.clear();
    spawnedLetters.clear();
    if (WordCanvas* canvas = WordCanvas::ins()) {
        canvas->Hide();
    }
}

// Compares the first byte of the upper-cased values, so 'e' finds a template whose value is "E".
// The first match in allLetters wins; null when there is none.
const LetterTemplate* LevelManager::FindTemplate(char character) const {
    const char wanted = Engine::TextCase::ToUpperInvariant(std::string_view(&character, 1)).front();
    for (const LetterTemplate& letter : allLetters) {
        const std::string upper = Engine::TextCase::ToUpperInvariant(letter.value);
        if (!upper.empty() && upper.front() == wanted) {
            return &letter;
        }
    }
    return nullptr;
}

// Builds the row of cubes for a word, inactive and kinematic so that physics does not move them.
// The caller shows them and sees to their removal: PreviewWordRoutine adds them to
// spawnedAllLetters, HintRoutine destroys its own.
std::vector<Engine::Ref<Letter>> LevelManager::SpawnPreviewCubes(const std::string& word) {
    std::vector<Engine::Ref<Letter>> cubes;
    if (wordPreview) {
        // An earlier Fit may have left the row scaled, so it goes back to 1 before new cubes are
        // placed under it.
        wordPreview->localScale = glm::vec3(1.0f);
    }
    const int n = static_cast<int>(word.size());
    for (int i = 0; i < n; ++i) {
        const LetterTemplate* source = FindTemplate(word[static_cast<std::size_t>(i)]);
        if (!source) {
            // A character without a template leaves a gap: positions and the count given to Fit go
            // by the whole word.
            continue;
        }
        Letter* letter = source->Instantiate();
        if (!letter) {
            continue;
        }
        Engine::Object& cube = letter->Owner();
        letter->SetDefaultMaterial();
        letter->SetKinematic(true);
        cube.SetActive(false);
        // Screen-right is world -x for the camera looking down the pile, so the word runs that way.
        cube.SetPosition({-PreviewLetterX(n, i), kPreviewY, kPreviewZ});
        cube.SetLocalEulerAngles(defaultLetterRotation);
        cube.SetParent(wordPreview.Get(), true);
        // Set after parenting, so it is relative to the row and the cube shrinks with the row when
        // Fit scales it.
        cube.localScale = defaultLocalScale;
        cubes.emplace_back(letter);
    }
    if (wordPreview) {
        if (auto* fitter = wordPreview->GetComponent<WordPreviewFitter>()) {
            fitter->Fit(n);
        }
    }
    return cubes;
}

// Finds the first unused, active cube that carries the letter the race needs next. The words' own
// cubes are listed before the extras, so they are found first. Null when no letter is needed or no
// cube fits.
Letter* LevelManager::NextNeededLetter() const {
    const char needed = race.NeededLetter();
    if (needed == 0) {
        return nullptr;
    }
    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        Letter* cube = letter.Get();
        if (cube && !cube->used && cube->Owner().ActiveInHierarchy() && cube->UpperValue() == needed) {
            return cube;
        }
    }
    return nullptr;
}

// Without a manager, before a level is loaded or with an unreadable id, the number is 0 and the
// profile's level is used.
int LevelManager::PlayedLevel() {
    const LevelManager* level = ins();
    const int played = level ? level->currentLevel.GetIdNumber() : 0;
    return played > 0 ? played : Player::GetLevel();
}

std::string LevelManager::PreviewCaption(int wordIndex) const {
    if (howManyWords == 1) {
        return Engine::Localization::Main().Get(RaceNames::Terms::Word);
    }
    return Engine::Localization::Main().GetFormat(RaceNames::Terms::WordNumber, {std::to_string(wordIndex)});
}

// Hands the race the words without the empty fields. With "cat", "" and "dog", upper holds "CAT"
// and "DOG", and joined is "catdog", spelled as in the table. A Duration that is not a number is
// passed on as nullopt.
void LevelManager::BeginRace(const Level& row, const LevelRequest& request) {
    // Copied first, because the word pointers below refer to currentLevel and not to the caller's
    // row.
    currentLevel = row;
    const std::string* words[] = {&currentLevel.Word1, &currentLevel.Word2, &currentLevel.Word3};
    std::string joined;
    std::vector<std::string> upper;
    for (int k = 0; k < 3; ++k) {
        if (!words[k]->empty()) {
            joined += *words[k];
            upper.push_back(currentLevel.GetWord(k + 1));
        }
    }
    const std::optional<double> duration = currentLevel.GetDurationSeconds();
    race.Begin(request, std::move(upper), std::move(joined),
               duration ? std::optional<float>(static_cast<float>(*duration)) : std::nullopt,
               RaceTables::LetterValueOf);
}

// Loads a level in fixed steps: clear, find the row, begin the race, preview the words, prepare
// the pile. Each preview is awaited before the next one starts, so two words are not shown at
// once.
Engine::Routine LevelManager::LoadLevelRoutine(LevelRequest request) {
    co_await Engine::WaitForEndOfFrame();
    RaceLinks::StopGrabbing();
    // LoadLevel can be called with a level still up, so its cubes and closing routine have to go
    // first.
    ClearLevel();
    if (BotPlayer* botPlayer = BotPlayer::ins()) {
        botPlayer->ResetBot();
    }
    if (RaceLinks::player) {
        RaceLinks::player->ResetPlayer();
    }

    const LevelData* levels = RaceTables::Levels();
    const Level* row = levels ? levels->GetLevel(request.LevelIndex()) : nullptr;
    // Leaves before BeginRace, so no race is begun on a missing row.
    if (!row) {
        Engine::Logger::Error("LevelManager: no level row " + std::to_string(request.levelNumber) +
                              " in the levels table; the level is not loaded, back to the menu.");
        if (RaceLinks::panels) {
            RaceLinks::panels->ReturnToMenu();
        }
        co_return;
    }
    BeginRace(*row, request);
    if (WordCanvas* canvas = WordCanvas::ins()) {
        // EndGame shrinks the canvas to zero, so without this the slots of the next race would
        // stay invisible.
        canvas->Owner().localScale = defaultCanvasLocalScale;
    }
    spawnedAllLetters.clear();

    const std::string* words[] = {&currentLevel.Word1, &currentLevel.Word2, &currentLevel.Word3};

    for (int k = 1; k <= 3; ++k) {
        if (words[k - 1]->empty()) {
            continue;
        }
        spawnedLetters.clear();
        currentWord = currentLevel.GetWord(k);
        loadingWordText = PreviewCaption(k);
        loadingWordTextVisible = true;
        // A countdown still running for the word before would write the same timer text and fill
        // as the new one.
        if (loadingRoutine) {
            StopCoroutine(loadingRoutine);
        }
        // The countdown runs beside the preview and is not awaited; kPreviewSeconds alone sets the
        // pace of the words.
        loadingRoutine = StartCoroutine(LoadingRoutine());
        co_await PreviewWordRoutine();
    }
    loadingWordTextVisible = false;
    co_await Engine::WaitForSeconds(0.5);
    loadingBackgroundVisible = false;
    co_await PrepareLevelRoutine();
}

// Counts 3, 2, 1, 0 in steps of one second while the radial fill is tweened towards 1, 2/3, 1/3
// and 0. At 0 the timer and slider are hidden, but the background stays up for LoadLevelRoutine to
// remove.
Engine::Routine LevelManager::LoadingRoutine() {
    loadingTimerVisible = true;
    loadingBackgroundVisible = true;
    loadingSliderVisible = true;
    for (int i = 0; i < 4; ++i) {
        loadingTimerText = std::to_string(3 - i);
        if (i == 3) {
            loadingTimerVisible = false;
            loadingSliderVisible = false;
        }
        // The callbacks capture this, so the tween is tied to the object's LifeToken.
        Engine::Tween::To<float>([this] { return loadingRadialFill; },
                                 [this](float v) { loadingRadialFill = v; },
                                 1.0f - static_cast<float>(i) / 3.0f, 1.0f)
            .SetTarget(LifeToken(), this);
        co_await Engine::WaitForSeconds(1.0);
    }
    // Emptied at the end, so the next word does not try to stop a routine that has finished.
    loadingRoutine = {};
}

// Shows the current word for kPreviewSeconds, then hides its cubes instead of destroying them:
// ReleaseWords later drops these same cubes into the pile.
Engine::Routine LevelManager::PreviewWordRoutine() {
    spawnedLetters = SpawnPreviewCubes(currentWord);
    // Listed before the wait, so that a ClearLevel during the preview finds and destroys them.
    spawnedAllLetters.insert(spawnedAllLetters.end(), spawnedLetters.begin(), spawnedLetters.end());
    for (const Engine::Ref<Letter>& letter : spawnedLetters) {
        if (letter) {
            letter->Owner().SetActive(true);
        }
    }
    co_await Engine::WaitForSeconds(kPreviewSeconds);
    for (const Engine::Ref<Letter>& letter : spawnedLetters) {
        if (letter) {
            letter->Owner().SetActive(false);
        }
    }
}

// Turns the hidden preview cubes of the words into loose ones: active, moved by physics, without a
// parent and tweened to the default scale, since the fitted row may have made them smaller.
void LevelManager::ReleaseWords() {
    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        if (!letter) {
            continue;
        }
        Engine::Object& cube = letter->Owner();
        cube.SetActive(true);
        letter->SetKinematic(false);
        cube.SetParent(nullptr, true);
        Engine::ObjectTweens::Scale(cube, defaultLocalScale, kReleaseScaleSeconds);
    }
    // Reset after the cubes have left the row, so the change does not resize them.
    if (wordPreview) {
        wordPreview->localScale = glm::vec3(1.0f);
    }
}

// Draws templates uniformly and with repeats, so an extra may match a letter of the words. The
// early return keeps the draw from indexing an empty list.
void LevelManager::SpawnExtraLetters(int count) {
    if (allLetters.empty()) {
        return;
    }
    Engine::Random& random = Engine::Random::Default();
    for (int i = 0; i < count; ++i) {
        const LetterTemplate& source =
            allLetters[static_cast<std::size_t>(random.Range(0, static_cast<int>(allLetters.size())))];
        Letter* letter = source.Instantiate();
        if (!letter) {
            continue;
        }
        // A shared starting point only; SpreadOverPile then hands out the real places.
        letter->Owner().SetPosition(kExtraLetterSpawn);
        letter->SetKinematic(false);
        spawnedAllLetters.emplace_back(letter);
    }
}

void LevelManager::SpreadOverPile() {
    // The word's cubes and the extras take shuffled places over the whole walled area, so the word
    // is searched for among the others rather than read off a row.
    Engine::Random& random = Engine::Random::Default();
    const std::vector<glm::vec3> places = PileSpawn::Places(
        WallBounds(), static_cast<int>(spawnedAllLetters.size()), random, kExtraLetterSpawn);
    std::size_t next = 0;
    // Each live cube takes the next place. If there are fewer places than cubes, the remaining
    // ones stay where they are.
    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        if (!letter || next >= places.size()) {
            continue;
        }
        Engine::Object& cube = letter->Owner();
        cube.SetPosition(places[next++]);
        cube.SetRotation(random.Rotation());
        // The cube has been jumped to a new place, so speed from before must not carry over.
        if (Engine::Rigidbody* body = letter->Body()) {
            body->SetVelocity(glm::vec3(0.0f));
        }
    }
}

// Turns the previewed words into a running race. The words are released and the extras spawned
// before the spread, so that both are mixed over the pile, and looks are then drawn for the whole
// list. The game panel, canvas and race follow once the music has had its 2.5 seconds to fade.
Engine::Routine LevelManager::PrepareLevelRoutine() {
    ReleaseWords();
    const int levelId = currentLevel.GetIdNumber();
    SpawnExtraLetters(ExtraLetterCount(levelId));
    SpreadOverPile();
    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        if (letter) {
            letter->SetRandomMaterial();
        }
    }
    if (RaceLinks::sounds) {
        RaceLinks::sounds->FadeMusic(0.0f, kMusicFadeSeconds);
    }
    RaceLinks::PlaySound(RaceNames::Sounds::Combo);
    co_await Engine::WaitForSeconds(kMusicFadeSeconds);

    RaceLinks::PlaySound(RaceNames::Sounds::GameStart);
    if (RaceLinks::panels) {
        RaceLinks::panels->ShowGame();
    }
    if (WordCanvas* canvas = WordCanvas::ins()) {
        // The canvas is readied before StartRace can let the player grab a cube.
        canvas->Prepare();
    }
    StartRace(levelId);
    if (BotPlayer* botPlayer = BotPlayer::ins()) {
        botPlayer->StartBot();
    }
}

// Chooses how play opens from the level number. If prompt were 3 and hand 1, level 1 would get
// TutorialHint(true) and no bonus, level 3 TutorialHint(false) with the bonus, and level 4 plain
// grabbing. Without a player even the first levels go straight to grabbing.
void LevelManager::StartRace(int levelId) {
    IRacePlayer* player = RaceLinks::player;
    const RaceBalance::TutorialLevels& tutorial = RaceTables::Balance().tutorialLevels;
    // The first levels open with the tutorial prompt, which switches grabbing on itself; the swap
    // level points at the swap button when the profile has a swap to try.
    if (levelId <= tutorial.prompt && player) {
        player->TutorialHint(levelId <= tutorial.hand);
    } else {
        if (levelId == tutorial.swap && player && Player::ins().Tokens.swapToken >= 1) {
            player->UseHintTutorial();
        }
        RaceLinks::StartGrabbing();
    }
    if (GameTimer* timer = GameTimer::ins()) {
        timer->StartGameTimer();
    }
    if (levelId > tutorial.hand) {
        if (ScoreManager* score = ScoreManager::ins()) {
            score->StartBonus();
        }
    }
}

// Shows the current word again for kClueSeconds while the race is held. What is switched off
// before the wait has to be switched on again after it; grabbing goes off first and comes back
// last, so no cube can be picked while the pile is hidden.
Engine::Routine LevelManager::HintRoutine() {
    RaceLinks::StopGrabbing();
    GameTimer* timer = GameTimer::ins();
    if (timer) {
        timer->pauseGameTimer = true;
    }
    ScoreManager* score = ScoreManager::ins();
    if (score && score->bonusValue > 1) {
        score->SetBadgeVisible(false);
    }
    if (WordCanvas* canvas = WordCanvas::ins()) {
        canvas->Hide();
    }
    if (RaceLinks::screen) {
        RaceLinks::screen->SetVisible(false);
    }
    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        if (letter) {
            // The cubes stay active and keep their places and state; only this flag changes,
            // unlike the previews, which are deactivated.
            letter->visible = false;
        }
    }
    Localised(loadingWordText, RaceNames::Terms::Clue);
    loadingWordTextVisible = true;
    loadingBackgroundVisible = true;

    // The clue uses new cubes that are kept out of spawnedAllLetters, so the race's own cubes stay
    // untouched and NextNeededLetter does not offer a clue cube.
    std::vector<Engine::Ref<Letter>> clueCubes = SpawnPreviewCubes(GetCurrentWord());
    for (const Engine::Ref<Letter>& letter : clueCubes) {
        if (letter) {
            letter->Owner().SetActive(true);
        }
    }
    co_await Engine::WaitForSeconds(kClueSeconds);

    for (const Engine::Ref<Letter>& letter : clueCubes) {
        if (letter) {
            Engine::Destroy(&letter->Owner());
        }
    }
    loadingWordTextVisible = false;
    loadingBackgroundVisible = false;
    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        if (letter) {
            letter->visible = true;
        }
    }
    if (RaceLinks::screen) {
        RaceLinks::screen->SetVisible(true);
    }
    if (WordCanvas* canvas = WordCanvas::ins()) {
        canvas->Show();
    }
    // Looked up again, as the object found before the wait may be gone. The badge returns only if
    // the bonus is still above 1.
    score = ScoreManager::ins();
    if (score && score->bonusValue > 1) {
        score->SetBadgeVisible(true);
    }
    timer = GameTimer::ins();
    if (timer) {
        timer->pauseGameTimer = false;
    }
    RaceLinks::StartGrabbing();
}

// Carries out the visible side of a drop whose result is already decided. Without a canvas, or
// with a slot index past its items, the cube is not moved, but the sound and the closing still
// follow.
void LevelManager::LetterPlaced(Letter& letter, const RaceState::DropResult& placed) {
    WordCanvas* canvas = WordCanvas::ins();
    if (canvas && placed.slot < static_cast<int>(canvas->spawnedLetterItems.size())) {
        if (LetterItem* slot = canvas->spawnedLetterItems[static_cast<std::size_t>(placed.slot)].Get()) {
            Engine::Object& cube = letter.Owner();
            slot->letterInside = &letter;
            // Parented before the rest, so rotation, scale and the move to zero are relative to
            // the slot and the cube glides to the slot's origin.
            cube.SetParent(&slot->Owner(), true);
            cube.SetLocalEulerAngles(defaultCanvasLetterRotation);
            Engine::ObjectTweens::Scale(cube, defaultCanvasLetterLocalScale * 100.0f, kPlaceSeconds);
            Engine::ObjectTweens::LocalMove(cube, glm::vec3(0.0f), kPlaceSeconds);
        }
    }
    // After a word's last letter there is nothing to slide to: NextWord rebuilds the canvas and
    // EndGame shrinks it.
    if (canvas && !placed.wordDone && !placed.raceWon) {
        canvas->SlideWindow(currentLetterIndex, static_cast<int>(GetCurrentWord().size()));
    }
    RaceLinks::PlaySound(RaceNames::Sounds::BoosterAward);
    // The win is tested first, so a letter that ends both the word and the race runs EndGame
    // alone. The handle is kept so ClearLevel can stop the closing.
    if (placed.raceWon) {
        closingRoutine = StartCoroutine(EndGame());
    } else if (placed.wordDone) {
        closingRoutine = StartCoroutine(NextWord());
    }
}

// A uniform draw from letterMaterials. The upper end of the range is exclusive, so count itself is
// not drawn; an empty list gives an empty name.
std::string LevelManager::RandomLook() const {
    if (letterMaterials.empty()) {
        return {};
    }
    const int count = static_cast<int>(letterMaterials.size());
    return letterMaterials[static_cast<std::size_t>(Engine::Random::Default().Range(0, count))];
}

// Removes the entry but does not destroy the cube. From then on ClearLevel and the win's closing
// no longer reach it.
void LevelManager::ForgetCube(const Letter* cube) {
    std::erase_if(spawnedAllLetters,
                  [cube](const Engine::Ref<Letter>& letter) { return letter.Get() == cube; });
}

// NextWord and EndGame wait on this, so that cubes are not shrunk while one of them still has its
// star effect running.
bool LevelManager::AnyStarFlight() const {
    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        if (letter && letter->starScoreVFXActive) {
            return true;
        }
    }
    return false;
}

// Closes a finished word: waits for the star effects, bursts and shrinks the slots, sweeps, shows
// the caption and rebuilds the canvas. FinishWordChange comes last, so the race is told of the
// change only when the canvas is ready for the new word.
Engine::Routine LevelManager::NextWord() {
    RaceLinks::PlaySound(RaceNames::Sounds::ReachedGoal);
    co_await Engine::WaitForSeconds(kClosingSeconds);
    co_await Engine::WaitWhile([this] { return AnyStarFlight(); });

    if (WordCanvas* canvas = WordCanvas::ins()) {
        for (const Engine::Ref<LetterItem>& slot : canvas->spawnedLetterItems) {
            if (!slot) {
                continue;
            }
            if (const Letter* inside = slot->letterInside.Get(); inside && RaceLinks::effects) {
                RaceLinks::effects->LetterExplosion("yellow", inside->Owner().Position());
            }
            // Placed cubes are children of their slots, so they shrink along with them; an empty
            // slot shrinks without a burst.
            Engine::ObjectTweens::Scale(slot->Owner(), glm::vec3(0.0f), kPopSeconds);
        }
    }
    if (RaceLinks::effects) {
        RaceLinks::effects->LineSweep();
    }
    RaceLinks::PlaySound(RaceNames::Sounds::Bomb);
    co_await Engine::WaitForSeconds(kSweepSeconds);

    RaceLinks::PlaySound(RaceNames::Sounds::GameStart);
    WordCanvas* canvas = WordCanvas::ins();
    if (canvas) {
        canvas->whichWordText = Engine::Localization::Main().GetFormat(RaceNames::Terms::WordNumber,
                                                                       {std::to_string(currentWordIndex)});
        canvas->whichWordTextVisible = true;
    }
    co_await Engine::WaitForSeconds(kNextWordCaptionSeconds);

    // Fetched anew, because the pointer from before the wait may no longer be valid.
    if ((canvas = WordCanvas::ins())) {
        canvas->ClearLetters();
        canvas->Prepare();
    }
    race.FinishWordChange();
    closingRoutine = {};
}

// Plays the closing of a won race. The bot and the timer are stopped before the first wait, so
// neither runs on during the effects. Unlike NextWord, it bursts the cubes of the whole level, the
// unused ones in the pile included.
Engine::Routine LevelManager::EndGame() {
    if (BotPlayer* bot = BotPlayer::ins()) {
        bot->StopBot();
    }
    if (GameTimer* timer = GameTimer::ins()) {
        timer->StopGameTimer();
    }
    RaceLinks::PlaySound(RaceNames::Sounds::ReachedGoal);
    co_await Engine::WaitForSeconds(kClosingSeconds);
    co_await Engine::WaitWhile([this] { return AnyStarFlight(); });

    for (const Engine::Ref<Letter>& letter : spawnedAllLetters) {
        if (!letter) {
            continue;
        }
        // A look without an explosion colour gives no burst, but its cube still shrinks.
        const std::string_view colour = ExplosionColourFor(letter->assignedMaterial);
        if (!colour.empty() && RaceLinks::effects) {
            RaceLinks::effects->LetterExplosion(colour, letter->Owner().Position());
        }
        Engine::ObjectTweens::Scale(letter->Owner(), glm::vec3(0.0f), kPopSeconds);
    }
    if (RaceLinks::effects) {
        RaceLinks::effects->LineSweep();
    }
    RaceLinks::PlaySound(RaceNames::Sounds::Bomb);
    co_await Engine::WaitForSeconds(kSweepSeconds);

    if (ScoreManager* score = ScoreManager::ins()) {
        score->SetBadgeVisible(false);
    }
    if (WordCanvas* canvas = WordCanvas::ins()) {
        Engine::ObjectTweens::Scale(canvas->Owner(), glm::vec3(0.0f), kSweepSeconds);
    }
    // Emptied before the end is reported: if the report leads to ClearLevel, a handle still set
    // would make it stop this very routine, and FinishClosing might not be reached.
    closingRoutine = {};
    // The session flow plays the win out (and clears the level a second later).
    race.ReportEnd(EndGameType::PlayerWins);
    race.FinishClosing();
}
