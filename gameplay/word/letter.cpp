#include "gameplay/word/letter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/haptics.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_case.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/data/letter_data.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/race_tables.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/session/game_manager.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"
#include "gameplay/timer/game_timer.h"
#include "gameplay/word/score_manager.h"
#include "gameplay/word/word_canvas.h"
#include "progress/profile/player.h"

namespace {

constexpr float kPlaceSeconds = 0.5f;
constexpr float kStarSeconds = 0.25f;
constexpr float kPopSeconds = 0.1f;
constexpr float kSweepSeconds = 0.2f;
constexpr float kClosingSeconds = 0.5f;
constexpr float kNextWordCaptionSeconds = 2.0f;

void RefreshPlayerUI() {
    const PlayerManager* player = PlayerManager::ins();
    const LevelManager* level = LevelManager::ins();
    if (RaceLinks::screen && player) {
        RaceLinks::screen->UpdatePlayerScoreUI(player->gameScore);
        RaceLinks::screen->SetPlayerStarSlider(player->gameStar, level ? level->maxStar : 0);
    }
}

// "Star01" to "Star04"; later stars of one letter repeat the fourth.
// Any placed cube still sending stars. A letter with many stars placed just before the last one can
// still be flying when the last one's flight ends; its stars must land before the bar is cleared
// and before the win reads the race's stars.
bool AnyStarFlight() {
    const LevelManager* level = LevelManager::ins();
    if (!level) {
        return false;
    }
    for (const Engine::Ref<Letter>& letter : level->spawnedAllLetters) {
        if (letter && letter->starScoreVFXActive) {
            return true;
        }
    }
    return false;
}

}  // namespace

char Letter::UpperValue() const {
    if (value.empty()) {
        return 0;
    }
    return Engine::TextCase::ToUpperInvariant(value.substr(0, 1)).front();
}

void Letter::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("value"); it != fields.end()) {
        if (it->is_string()) {
            value = it->get<std::string>();
        } else {
            Engine::Logger::Warning("Letter: field \"value\" is not text; ignored.");
        }
    }
}

Engine::Rigidbody* Letter::Body() const {
    return Owner().GetComponent<Engine::Rigidbody>();
}

Engine::BoxCollider* Letter::Collider() const {
    return Owner().GetComponent<Engine::BoxCollider>();
}

void Letter::SetKinematic(bool kinematic) {
    if (Engine::Rigidbody* body = Body()) {
        body->SetKinematic(kinematic);
    }
}

void Letter::SetDefaultMaterial() {
    const LevelManager* level = LevelManager::ins();
    assignedMaterial = level ? level->letterDefaultMaterial : std::string();
}

void Letter::SetRandomMaterial() {
    const LevelManager* level = LevelManager::ins();
    if (!level || level->letterMaterials.empty()) {
        return;
    }
    const int count = static_cast<int>(level->letterMaterials.size());
    assignedMaterial =
        level->letterMaterials[static_cast<std::size_t>(Engine::Random::Default().Range(0, count))];
}

void Letter::SendGrabbedLetterBack() {
    if (RaceLinks::grabber) {
        RaceLinks::grabber->Clear();
    }
    SetKinematic(false);
}

void Letter::FlashWrong() {
    wrongFlashStart = Engine::Time::Elapsed();
    RaceLinks::PlaySound(RaceNames::Sounds::WrongCube);
    if (Player::HasInstance() && Player::ins().Settings.VibrationStatus) {
        Engine::Haptics::Impact(Engine::HapticStyle::Light);
    }
}

bool Letter::WrongFlashOn() const {
    if (wrongFlashStart < 0.0) {
        return false;
    }
    const double since = Engine::Time::Elapsed() - wrongFlashStart;
    if (since < 0.0 || since >= kWrongFlashSeconds) {
        return false;
    }
    // On for the first half of each blink.
    const double blink = kWrongFlashSeconds / kWrongBlinks;
    return std::fmod(since, blink) < blink / 2.0;
}

void Letter::OnTriggerEnter(Engine::Object* other) {
    LevelManager* level = LevelManager::ins();
    if (!level || level->endingGame || level->nextingWord || !other || !other->CompareTag(kDetectorTag)) {
        return;
    }
    if (!RaceLinks::grabber || RaceLinks::grabber->SelectedLetter() != this) {
        return;
    }
    const int wordIndex = level->currentWordIndex;
    const std::string word = level->currentLevel.GetWord(wordIndex);
    Check(word);
    if (level->currentLetterIndex == static_cast<int>(word.size())) {
        level->currentLetterIndex = 0;
        if (wordIndex == level->howManyWords) {
            StartCoroutine(EndGame());
        } else {
            level->currentWordIndex = wordIndex + 1;
            StartCoroutine(NextWord());
        }
    }
}

bool Letter::Check(const std::string& currentWord) {
    LevelManager* level = LevelManager::ins();
    WordCanvas* canvas = WordCanvas::ins();
    if (!level || level->currentLetterIndex < 0 ||
        level->currentLetterIndex >= static_cast<int>(currentWord.size())) {
        SendGrabbedLetterBack();
        return false;
    }
    const int index = level->currentLetterIndex;
    const char expected = currentWord[static_cast<std::size_t>(index)];
    if (expected != UpperValue()) {
        SendGrabbedLetterBack();
        FlashWrong();
        return false;
    }
    if (RaceLinks::grabber) {
        RaceLinks::grabber->Clear();
    }
    used = true;
    if (Engine::BoxCollider* collider = Collider()) {
        collider->SetEnabled(false);
    }
    SetKinematic(true);
    SetDefaultMaterial();

    if (canvas && index < static_cast<int>(canvas->spawnedLetterItems.size())) {
        if (LetterItem* slot = canvas->spawnedLetterItems[static_cast<std::size_t>(index)].Get()) {
            slot->letterInside = this;
            Owner().SetParent(&slot->Owner(), true);
            Owner().SetLocalEulerAngles(level->defaultCanvasLetterRotation);
            Engine::ObjectTweens::Scale(Owner(), level->defaultCanvasLetterLocalScale * 100.0f,
                                        kPlaceSeconds);
            Engine::ObjectTweens::LocalMove(Owner(), glm::vec3(0.0f), kPlaceSeconds);
        }
    }
    level->currentLetterIndex = index + 1;
    PlayerManager* player = PlayerManager::ins();
    if (player) {
        ++player->usedLetterCount;
    }

    const ScoreManager* score = ScoreManager::ins();
    const int multiplier = score ? score->bonusValue : 1;
    const LetterData* letters = RaceTables::Letters();
    const LetterDTO* row = letters ? letters->FindLetter(expected) : nullptr;
    if (row && player) {
        player->gameScore += row->GetScore().value_or(LetterData::kFallbackScore) * multiplier;
        RefreshPlayerUI();
        if (EarnsProgress(level->restarted, level->restartType)) {
            StartCoroutine(StarScoreVFXRoutine(row->GetStar().value_or(LetterData::kFallbackStar), index));
        }
    } else if (player) {
        player->gameScore += multiplier;
        player->gameStar += 1;
        RefreshPlayerUI();
    }

    if (canvas) {
        canvas->SlideWindow(level->currentLetterIndex, static_cast<int>(currentWord.size()));
    }
    RaceLinks::PlaySound(RaceNames::Sounds::BoosterAward);
    return true;
}

Engine::Routine Letter::StarScoreVFXRoutine(int stars, int /*slotIndex: the cube sits in it*/) {
    starScoreVFXActive = true;
    co_await Engine::WaitForSeconds(kStarSeconds);
    if (Player::ins().Settings.VibrationStatus) {
        Engine::Haptics::Impact(Engine::HapticStyle::Medium);
    }
    for (int i = 0; i < stars; ++i) {
        if (PlayerManager* player = PlayerManager::ins()) {
            ++player->gameStar;
        }
        if (RaceLinks::effects) {
            RaceLinks::effects->StarFlight(Owner().Position());
        }
        co_await Engine::WaitForSeconds(kStarSeconds);
        RaceLinks::PlaySound(RaceNames::Sounds::StarSound(i + 1));
        RefreshPlayerUI();
    }
    starScoreVFXActive = false;
}

Engine::Routine Letter::NextWord() {
    LevelManager* level = LevelManager::ins();
    if (!level) {
        co_return;
    }
    level->nextingWord = true;
    RaceLinks::PlaySound(RaceNames::Sounds::ReachedGoal);
    co_await Engine::WaitForSeconds(kClosingSeconds);
    co_await Engine::WaitWhile(AnyStarFlight);

    if (WordCanvas* canvas = WordCanvas::ins()) {
        for (const Engine::Ref<LetterItem>& slot : canvas->spawnedLetterItems) {
            if (!slot) {
                continue;
            }
            if (const Letter* inside = slot->letterInside.Get(); inside && RaceLinks::effects) {
                RaceLinks::effects->LetterExplosion("yellow", inside->Owner().Position());
            }
            Engine::ObjectTweens::Scale(slot->Owner(), glm::vec3(0.0f), kPopSeconds);
        }
    }
    if (RaceLinks::effects) {
        RaceLinks::effects->LineSweep();
    }
    RaceLinks::PlaySound(RaceNames::Sounds::Bomb);
    co_await Engine::WaitForSeconds(kSweepSeconds);

    RaceLinks::PlaySound(RaceNames::Sounds::GameStart);
    level = LevelManager::ins();
    WordCanvas* canvas = WordCanvas::ins();
    if (canvas && level) {
        canvas->whichWordText = Engine::Localization::Main().GetFormat(
            RaceNames::Terms::WordNumber, {std::to_string(level->currentWordIndex)});
        canvas->whichWordTextVisible = true;
    }
    co_await Engine::WaitForSeconds(kNextWordCaptionSeconds);

    // This cube sits in a slot that ClearLetters destroys: finish the switch before returning.
    canvas = WordCanvas::ins();
    if (canvas) {
        canvas->ClearLetters();
        canvas->Prepare();
    }
    if ((level = LevelManager::ins())) {
        level->nextingWord = false;
    }
}

Engine::Routine Letter::EndGame() {
    LevelManager* level = LevelManager::ins();
    if (!level) {
        co_return;
    }
    level->endingGame = true;
    if (BotPlayer* bot = BotPlayer::ins()) {
        bot->StopBot();
    }
    if (GameTimer* timer = GameTimer::ins()) {
        timer->StopGameTimer();
    }
    RaceLinks::PlaySound(RaceNames::Sounds::ReachedGoal);
    co_await Engine::WaitForSeconds(kClosingSeconds);
    co_await Engine::WaitWhile(AnyStarFlight);

    if ((level = LevelManager::ins())) {
        for (const Engine::Ref<Letter>& letter : level->spawnedAllLetters) {
            if (!letter) {
                continue;
            }
            const std::string_view colour = ExplosionColourFor(letter->assignedMaterial);
            if (!colour.empty() && RaceLinks::effects) {
                RaceLinks::effects->LetterExplosion(colour, letter->Owner().Position());
            }
            Engine::ObjectTweens::Scale(letter->Owner(), glm::vec3(0.0f), kPopSeconds);
        }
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
    if (GameManager* game = GameManager::ins()) {
        game->EndGame(EndGameType::PlayerWins);
    }
    if ((level = LevelManager::ins())) {
        level->endingGame = false;
    }
}
