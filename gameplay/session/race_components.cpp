/*
 * Binds each race component class to the type name under which scenes and templates ask for it,
 * through the engine's component registry.
 */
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

void RegisterRaceComponents() {
    // The lines below do not register "Letter", one of the names the header promises, so it has to
    // come from this call.
    RegisterLetterComponents();
    // Each string is a key that authored data refers to: renaming a class must leave its string
    // unchanged, or scenes naming it no longer find the component.
    Engine::ComponentRegistry::RegisterOnce<GameManager>("GameManager");
    Engine::ComponentRegistry::RegisterOnce<LevelManager>("LevelManager");
    Engine::ComponentRegistry::RegisterOnce<BotPlayer>("BotPlayer");
    Engine::ComponentRegistry::RegisterOnce<GameTimer>("GameTimer");
    Engine::ComponentRegistry::RegisterOnce<ScoreManager>("ScoreManager");
    Engine::ComponentRegistry::RegisterOnce<PlayerManager>("PlayerManager");
    Engine::ComponentRegistry::RegisterOnce<WordCanvas>("WordCanvas");
    Engine::ComponentRegistry::RegisterOnce<WordPreviewFitter>("WordPreviewFitter");
    Engine::ComponentRegistry::RegisterOnce<LetterItem>("LetterItem");
}
