#include "gameplay/session/race_components.h"

#include "engine/assets/component_registry.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/word_preview_fitter.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/session/game_manager.h"
#include "gameplay/timer/game_timer.h"
#include "gameplay/word/letter_item.h"
#include "gameplay/word/letter_template.h"
#include "gameplay/word/score_manager.h"
#include "gameplay/word/word_canvas.h"

namespace {

template <class T>
void RegisterOnce(const char* name) {
    if (!Engine::ComponentRegistry::Has(name)) {
        Engine::ComponentRegistry::Register<T>(name);
    }
}

}  // namespace

void RegisterRaceComponents() {
    RegisterLetterComponents();
    RegisterOnce<GameManager>("GameManager");
    RegisterOnce<LevelManager>("LevelManager");
    RegisterOnce<BotPlayer>("BotPlayer");
    RegisterOnce<GameTimer>("GameTimer");
    RegisterOnce<ScoreManager>("ScoreManager");
    RegisterOnce<PlayerManager>("PlayerManager");
    RegisterOnce<WordCanvas>("WordCanvas");
    RegisterOnce<WordPreviewFitter>("WordPreviewFitter");
    RegisterOnce<LetterItem>("LetterItem");
}
