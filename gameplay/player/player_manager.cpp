#include "gameplay/player/player_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "engine/core/random.h"
#include "engine/core/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/session/race_links.h"
#include "gameplay/timer/game_timer.h"
#include "gameplay/word/word_canvas.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {

void PauseBot() {
    if (BotPlayer* bot = BotPlayer::ins()) {
        bot->pauseBot = true;
    }
}

void SetOutline(Letter* letter, bool on) {
    if (letter && RaceLinks::outlines) {
        RaceLinks::outlines->SetOutline(letter, on);
    }
}

void SetTrigger(Letter* letter, bool trigger) {
    if (Engine::BoxCollider* collider = letter ? letter->Collider() : nullptr) {
        collider->SetTrigger(trigger);
    }
}

void ClearGrabber() {
    if (RaceLinks::grabber) {
        RaceLinks::grabber->Clear();
    }
}

// The world position of word-bar slot `index`, if the bar has it.
bool SlotPosition(int index, glm::vec3& out) {
    const WordCanvas* canvas = WordCanvas::ins();
    if (!canvas || index < 0 || index >= static_cast<int>(canvas->spawnedLetterItems.size())) {
        return false;
    }
    const LetterItem* slot = canvas->spawnedLetterItems[static_cast<std::size_t>(index)].Get();
    if (!slot) {
        return false;
    }
    out = slot->Owner().Position();
    return true;
}

// A carried cube's moves stop once the letter check has placed it: the check then owns its pose.
void StopWhenPlaced(Engine::TweenHandle& handle, const Engine::Ref<Letter>& letter) {
    handle.SetAlive([letter] { return letter && !letter->used; });
}

}  // namespace

void PlayerManager::Awake() {
    RaceLinks::player = this;
}

void PlayerManager::OnDestroy() {
    if (RaceLinks::player == this) {
        RaceLinks::player = nullptr;
    }
}

void PlayerManager::ResetPlayer() {
    race.ResetPlayer();
    race.clueShowing = false;
    usingTutorialHint = false;
    usingHindsight = false;
    usingNewWord = false;
    usingRadar = false;
    usingSwap = false;
    recurseSwap = false;
    if (tutorialHintRoutine.IsRunning()) {
        StopCoroutine(tutorialHintRoutine);
    }
    tutorialHintRoutine = {};
}

bool PlayerManager::GameEnding() {
    const RaceState& race = RaceState::Current();
    return race.gameEnding || race.endingGame;
}

bool PlayerManager::ExclusiveBoosterFree() const {
    return !usingRadar && !usingHint && !usingSwap && !usingTutorialHint && !GameEnding();
}

// ---- starting the boosters

void PlayerManager::UseBooster(TokenType type) {
    switch (type) {
        case TokenType::Clue:
            UseHint();
            break;
        case TokenType::Swap:
            UseSwap();
            break;
        case TokenType::Hindsight:
            UseHindsight();
            break;
        case TokenType::NewWord:
            UseNewWord();
            break;
        case TokenType::Radar:
            UseRadar();
            break;
    }
}

void PlayerManager::UseHint() {
    const SettingsManager* settings = SettingsManager::ins();
    if (!ExclusiveBoosterFree() || !settings || settings->hintToken <= 0) {
        return;
    }
    StartCoroutine(UseHintRoutine());
}

void PlayerManager::UseSwap() {
    const SettingsManager* settings = SettingsManager::ins();
    if (!ExclusiveBoosterFree() || !settings || settings->swapToken <= 0) {
        return;
    }
    StartCoroutine(UseSwapRoutine());
}

void PlayerManager::UseRadar() {
    const SettingsManager* settings = SettingsManager::ins();
    if (!ExclusiveBoosterFree() || !settings || settings->radarToken <= 0) {
        return;
    }
    StartCoroutine(UseRadarRoutine());
}

void PlayerManager::UseHindsight() {
    if (usingHindsight || usingTutorialHint || GameEnding() || Player::ins().Tokens.hindsightToken <= 0) {
        return;
    }
    StartCoroutine(UseHindsightRoutine(kHindsightStepSeconds));
}

void PlayerManager::UseNewWord() {
    if (usingNewWord || usingTutorialHint || GameEnding() || Player::ins().Tokens.newWordToken <= 0) {
        return;
    }
    StartCoroutine(UseNewWordRoutine());
}

// ---- clue

Engine::Routine PlayerManager::UseHintRoutine() {
    race.clueShowing = true;
    while (LevelManager::ins() && LevelManager::ins()->nextingWord) {
        co_await Engine::NextFrame();
    }
    PauseBot();
    if (SettingsManager* settings = SettingsManager::ins()) {
        settings->hintToken = 0;
    }
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateHintSkillUI();
    }
    if (!Player::ins().hasInfiniteClue) {
        Player::ins().Tokens.UseHintToken(1);  // saves the profile (cloud, not forced)
    }
    if (LevelManager* level = LevelManager::ins()) {
        co_await level->HintRoutine();
    }
    race.clueShowing = false;
}

// ---- swap

Engine::Routine PlayerManager::UseSwapRoutine() {
    usingSwap = true;
    while (LevelManager::ins() && LevelManager::ins()->nextingWord) {
        co_await Engine::NextFrame();
    }
    if (RaceLinks::panels) {
        RaceLinks::panels->SetEventSystemEnabled(false);
    }
    if (GameTimer* timer = GameTimer::ins()) {
        timer->StopGameTimer();
    }
    if (BotPlayer* bot = BotPlayer::ins()) {
        bot->StopBot();
    }
    RaceLinks::StopGrabbing();
    LevelManager* level = LevelManager::ins();
    const std::string word = level ? level->GetCurrentWord() : std::string();

    if (!recurseSwap) {
        if (SettingsManager* settings = SettingsManager::ins()) {
            settings->swapToken = 0;
        }
        if (RaceLinks::screen) {
            RaceLinks::screen->UpdateSwapSkillUI();
        }
        if (!Player::ins().hasInfSkip) {
            Player::ins().Tokens.UseSwapToken(1);
        }
    }
    recurseSwap = false;

    const int start = level ? level->currentLetterIndex : 0;
    for (int i = start; i < static_cast<int>(word.size()); ++i) {
        level = LevelManager::ins();
        if (!level || level->currentLetterIndex < 0 ||
            level->currentLetterIndex >= static_cast<int>(word.size())) {
            break;
        }
        const int index = level->currentLetterIndex;
        glm::vec3 slot{0.0f};
        const LetterTemplate* source = level->FindTemplate(word[static_cast<std::size_t>(index)]);
        Letter* spawned = source && SlotPosition(index, slot) ? source->Instantiate() : nullptr;
        Engine::Ref<Letter> cube = spawned;
        if (spawned) {
            Engine::Object& object = spawned->Owner();
            object.SetPosition(slot + glm::vec3(0.0f, kSwapRise, 0.0f));
            object.SetRotation(Engine::Random::Default().Rotation());
            if (RaceLinks::grabber) {
                RaceLinks::grabber->Grab(spawned, true);
            }
            SetTrigger(spawned, true);
            spawned->SetKinematic(true);  // carried: the tween moves it, not gravity
            level->spawnedAllLetters.push_back(cube);
            Engine::TweenHandle move = Engine::ObjectTweens::Move(object, slot, kSwapStepSeconds);
            StopWhenPlaced(move, cube);
            Engine::TweenHandle turn = Engine::ObjectTweens::LocalRotate(
                object, glm::quat(glm::radians(level->defaultLetterRotation)), kSwapStepSeconds);
            StopWhenPlaced(turn, cube);
        }
        // On its way the cube passes the detector and the letter check places it.
        co_await Engine::WaitForSeconds(kSwapStepSeconds);
        if (Letter* carried = cube.Get()) {
            if (RaceLinks::grabber && RaceLinks::grabber->SelectedLetter() == carried) {
                ClearGrabber();
            }
            SetTrigger(carried, false);
            if (!carried->used) {
                carried->SetKinematic(false);  // missed the detector: back into the pile
            }
        }
        while (LevelManager::ins() && LevelManager::ins()->nextingWord) {
            recurseSwap = true;
            co_await Engine::NextFrame();
        }
    }

    if (recurseSwap) {
        // The word is complete and the next one has begun: spell it too, without paying again.
        StartCoroutine(UseSwapRoutine());
        co_return;
    }
    if (RaceLinks::panels) {
        RaceLinks::panels->SetEventSystemEnabled(true);
    }
    RaceLinks::StartGrabbing();
    usingSwap = false;
}

// ---- hindsight

Engine::Routine PlayerManager::UseHindsightRoutine(float stepTime) {
    const LevelManager* level = LevelManager::ins();
    const std::string word = level ? level->GetCurrentWord() : std::string();
    const int start = level ? level->currentLetterIndex : 0;
    usingHindsight = true;
    PauseBot();
    Player::ins().Tokens.UseHindsightToken(1);
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateHindsightSkillUI();
    }

    std::vector<Engine::Ref<Letter>> highlighted;
    for (int i = std::max(start, 0); i < static_cast<int>(word.size()); ++i) {
        level = LevelManager::ins();
        if (!level) {
            break;
        }
        const char wanted = word[static_cast<std::size_t>(i)];
        Engine::Ref<Letter> found;
        for (const Engine::Ref<Letter>& candidate : level->spawnedAllLetters) {
            Letter* cube = candidate.Get();
            if (!cube || cube->used || cube->UpperValue() != wanted ||
                std::find(highlighted.begin(), highlighted.end(), candidate) != highlighted.end()) {
                continue;
            }
            found = candidate;
            break;
        }
        if (!found) {
            break;
        }
        highlighted.push_back(found);
        SetOutline(found.Get(), true);
        PulseDilation(1, stepTime / 2.0f);
        co_await Engine::WaitForSeconds(stepTime);
        RestoreDilation();
        SetOutline(found.Get(), false);
    }
    usingHindsight = false;
}

// ---- new word

Engine::Routine PlayerManager::UseNewWordRoutine() {
    usingNewWord = true;
    PauseBot();
    Player::ins().Tokens.UseNewWordToken(1);
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateNewWordSkillUI();
    }
    LevelManager* level = LevelManager::ins();
    const std::string word = level ? level->GetCurrentWord() : std::string();
    const int start = level ? level->currentLetterIndex : 0;

    std::vector<Engine::Ref<Letter>> dropped;
    for (int i = std::max(start, 0); i < static_cast<int>(word.size()); ++i) {
        if (i > start) {
            co_await Engine::NextFrame();
        }
        level = LevelManager::ins();
        const LetterTemplate* source =
            level ? level->FindTemplate(word[static_cast<std::size_t>(i)]) : nullptr;
        Letter* cube = source ? source->Instantiate() : nullptr;
        if (!cube) {
            continue;
        }
        cube->Owner().SetPosition(kNewWordSpawn);
        cube->Owner().SetRotation(Engine::Random::Default().Rotation());
        cube->SetRandomMaterial();
        cube->SetKinematic(false);
        level->spawnedAllLetters.emplace_back(cube);
        if (Engine::Rigidbody* body = cube->Body()) {
            body->AddForce(glm::vec3(0.0f, -kNewWordForce, 0.0f), Engine::ForceMode::Force);
        }
        dropped.emplace_back(cube);
    }

    co_await Engine::WaitForSeconds(1.0);
    for (const Engine::Ref<Letter>& cube : dropped) {
        SetOutline(cube.Get(), true);
    }
    PulseDilation(2, 0.5f);
    co_await Engine::WaitForSeconds(2.0);
    RestoreDilation();
    bool allThere = true;
    for (const Engine::Ref<Letter>& cube : dropped) {
        if (cube) {
            SetOutline(cube.Get(), false);
        } else {
            allThere = false;
        }
    }
    // A cube placed and cleared with its word meanwhile ends the routine here: the booster stays
    // spent for the rest of the level.
    if (allThere) {
        usingNewWord = false;
    }
}

// ---- radar

Engine::Routine PlayerManager::UseRadarRoutine() {
    usingRadar = true;
    while (LevelManager::ins() && LevelManager::ins()->nextingWord) {
        co_await Engine::NextFrame();
    }
    PauseBot();
    if (SettingsManager* settings = SettingsManager::ins()) {
        settings->radarToken = 0;
    }
    Player::ins().Tokens.UseRadarToken(1);
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateRadarSkillUI();
    }
    RaceLinks::StopGrabbing();

    Engine::Ref<Letter> cube = GetNextLetterInScene();
    LevelManager* level = LevelManager::ins();
    Engine::Ref<Engine::Object> magnet = level ? level->magnetGO : Engine::Ref<Engine::Object>();
    if (!cube || !level) {
        // Nothing to fetch: the race goes on as it was.
        RaceLinks::StartGrabbing();
        usingRadar = false;
        co_return;
    }

    Engine::Object& carried = cube->Owner();
    // Without a magnet in the scene the cube travels on its own along the same path.
    Engine::Object* holder = nullptr;
    if (magnet) {
        magnet->SetPosition(carried.Position() + kMagnetOverCube);
        magnet->SetActive(true);
        holder = magnet->ChildCount() > 0 ? magnet->GetChild(0) : magnet.Get();
    }
    cube->SetKinematic(true);  // hanging from the magnet, not falling
    Engine::TweenHandle turn = Engine::ObjectTweens::LocalRotate(
        carried, glm::quat(glm::radians(level->defaultLetterRotation)), 0.5f);
    StopWhenPlaced(turn, cube);
    if (holder) {
        carried.SetParent(holder, true);
        Engine::TweenHandle lift = Engine::ObjectTweens::LocalMove(carried, glm::vec3(0.0f), 0.5f);
        StopWhenPlaced(lift, cube);
    } else {
        Engine::TweenHandle lift =
            Engine::ObjectTweens::Move(carried, carried.Position() + kMagnetOverCube, 0.5f);
        StopWhenPlaced(lift, cube);
    }
    co_await Engine::WaitForSeconds(0.25);

    if (cube) {
        SetTrigger(cube.Get(), true);
        glm::vec3 slot{0.0f};
        level = LevelManager::ins();
        if (level && SlotPosition(level->currentLetterIndex, slot)) {
            if (magnet) {
                Engine::ObjectTweens::Move(*magnet, slot + kMagnetOverSlot, kMagnetCarrySeconds);
            } else {
                Engine::TweenHandle carry =
                    Engine::ObjectTweens::Move(cube->Owner(), slot + kMagnetOverSlot, kMagnetCarrySeconds);
                StopWhenPlaced(carry, cube);
            }
        }
        if (RaceLinks::grabber) {
            RaceLinks::grabber->Grab(cube.Get(), true);
        }
    }
    // The cube passes the detector on the way and the letter check places it.
    while (cube && !cube->used) {
        co_await Engine::NextFrame();
    }
    if (!cube) {
        // The level was cleared under the magnet.
        if (magnet) {
            magnet->SetActive(false);
        }
        usingRadar = false;
        co_return;
    }
    co_await Engine::WaitForSeconds(0.25);

    ClearGrabber();
    SetTrigger(cube.Get(), false);
    if (magnet) {
        magnet->SetActive(false);
    }
    RaceLinks::StartGrabbing();
    usingRadar = false;
}

// ---- highlighting

Letter* PlayerManager::GetNextLetterInScene() const {
    const LevelManager* level = LevelManager::ins();
    if (!level) {
        return nullptr;
    }
    const std::string word = level->GetCurrentWord();
    const int index = level->currentLetterIndex;
    if (index < 0 || index >= static_cast<int>(word.size())) {
        return nullptr;
    }
    const char wanted = word[static_cast<std::size_t>(index)];
    for (const Engine::Ref<Letter>& letter : level->spawnedAllLetters) {
        Letter* cube = letter.Get();
        if (cube && !cube->used && cube->UpperValue() == wanted) {
            return cube;
        }
    }
    return nullptr;
}

void PlayerManager::PulseDilation(int times, float seconds) {
    if (!RaceLinks::outlines) {
        return;
    }
    if (dilationTween.IsActive()) {
        dilationTween.Kill();
    } else {
        baseDilation = RaceLinks::outlines->Dilation();
    }
    RaceLinks::outlines->SetDilation(baseDilation);
    // Read the link on every step: the scene that installed it may go while a pulse runs.
    dilationTween =
        Engine::Tween::To<int>([] { return RaceLinks::outlines ? RaceLinks::outlines->Dilation() : 0; },
                               [](int value) {
                                   if (RaceLinks::outlines) {
                                       RaceLinks::outlines->SetDilation(value);
                                   }
                               },
                               kPulseDilation, seconds)
            .SetLoops(times * 2, Engine::LoopType::Yoyo)
            .SetTarget(LifeToken(), this);
}

void PlayerManager::RestoreDilation() {
    if (dilationTween.IsActive()) {
        dilationTween.Kill();
    }
    if (RaceLinks::outlines) {
        RaceLinks::outlines->SetDilation(baseDilation);
    }
}

Engine::Routine PlayerManager::FlashLetterRoutine(Engine::Ref<Letter> letterInScene, float delayTime) {
    if (!letterInScene) {
        co_return;
    }
    SetOutline(letterInScene.Get(), true);
    PulseDilation(1, delayTime / 2.0f);
    co_await Engine::WaitForSeconds(delayTime);
    RestoreDilation();
    SetOutline(letterInScene.Get(), false);
}

// ---- tutorial prompts

void PlayerManager::TutorialHint(bool showHand) {
    tutorialHintRoutine = StartCoroutine(TutorialHintRoutine(showHand));
}

void PlayerManager::UseHintTutorial() {
    StartCoroutine(UseHintTutorialRoutine());
}

Engine::Routine PlayerManager::TutorialHintRoutine(bool showHand) {
    usingTutorialHint = true;
    Engine::Ref<Letter> first = GetNextLetterInScene();
    const LevelManager* level = LevelManager::ins();
    // The hand's demonstration needs the hand; a scene without one gets the prompt without it.
    if (showHand && level && level->tutorialHandGO) {
        co_await HandGrabAndMoveRoutine(first);
    } else {
        RaceLinks::StartGrabbing();
    }
    co_await Engine::WaitForSeconds(1.0);

    constexpr int kFlashes = 3;
    for (int flash = 0; flash < kFlashes; ++flash) {
        level = LevelManager::ins();
        const int placedAt = level ? level->currentLetterIndex : 0;
        Engine::Ref<Letter> next = GetNextLetterInScene();
        co_await FlashLetterRoutine(next, 1.0f);
        if (flash + 1 < kFlashes) {
            while (LevelManager::ins() && LevelManager::ins()->currentLetterIndex == placedAt) {
                co_await Engine::NextFrame();
            }
        }
        co_await Engine::WaitForSeconds(1.0);
    }
    usingTutorialHint = false;
}

Engine::Routine PlayerManager::HandGrabAndMoveRoutine(Engine::Ref<Letter> toGrabLetter) {
    co_await Engine::WaitForSeconds(1.0);
    co_await FlashLetterRoutine(toGrabLetter, 1.0f);
    if (!toGrabLetter) {
        // No cube to show: leave the player to it rather than with grabbing off.
        RaceLinks::StartGrabbing();
        co_return;
    }
    RaceLinks::StopGrabbing();

    LevelManager* level = LevelManager::ins();
    Engine::Ref<Engine::Object> hand = level ? level->tutorialHandGO : Engine::Ref<Engine::Object>();
    if (hand) {
        hand->SetPosition(toGrabLetter->Owner().Position() + glm::vec3(0.0f, 1.0f, 0.0f) +
                          glm::vec3(0.6f, 0.0f, -2.3f));
        hand->SetActive(true);  // its animator plays the hand's entry animation
    }
    co_await Engine::WaitForSeconds(1.5);

    Engine::TweenHandle move;
    level = LevelManager::ins();
    glm::vec3 slot{0.0f};
    if (toGrabLetter && level && SlotPosition(level->currentLetterIndex, slot)) {
        SetTrigger(toGrabLetter.Get(), true);
        if (hand) {
            Engine::ObjectTweens::Move(
                *hand, slot + glm::vec3(0.0f, 4.0f, 0.0f) + glm::vec3(0.6f, 0.0f, -3.82f), kHandMoveSeconds);
        }
        if (RaceLinks::grabber) {
            RaceLinks::grabber->Grab(toGrabLetter.Get(), true);
        }
        Engine::Object& cube = toGrabLetter->Owner();
        move = Engine::ObjectTweens::Move(cube, slot + glm::vec3(0.0f, 3.0f, 0.0f), kHandMoveSeconds);
        StopWhenPlaced(move, toGrabLetter);
        Engine::TweenHandle turn = Engine::ObjectTweens::LocalRotate(
            cube, glm::quat(glm::radians(level->defaultLetterRotation)), kHandMoveSeconds);
        StopWhenPlaced(turn, toGrabLetter);
    }
    // It passes the detector on the way and the letter check places it.
    while (toGrabLetter && !toGrabLetter->used) {
        co_await Engine::NextFrame();
    }
    move.Kill();
    ClearGrabber();
    SetTrigger(toGrabLetter.Get(), false);
    if (hand) {
        hand->SetActive(false);
    }
    RaceLinks::StartGrabbing();
}

Engine::Routine PlayerManager::UseHintTutorialRoutine() {
    while (!RaceLinks::screen) {
        co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(1.0);
    LevelManager* level = LevelManager::ins();
    Engine::Ref<Engine::Object> hand = level ? level->tutorialHandGO : Engine::Ref<Engine::Object>();
    Engine::Object* button = RaceLinks::screen ? RaceLinks::screen->SwapSkillButtonObject() : nullptr;
    if (!hand || !button) {
        co_return;
    }
    hand->SetParent(button, false);
    hand->localPosition = kSwapPointerPosition;
    hand->SetLocalEulerAngles(kSwapPointerRotation);
    hand->SetActive(true);
    co_await Engine::WaitForSeconds(2.5);
    if (hand) {
        hand->SetParent(nullptr, false);
        hand->localPosition = glm::vec3(0.0f);
        hand->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        hand->SetActive(false);
    }
}
