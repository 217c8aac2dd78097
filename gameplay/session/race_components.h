#pragma once

// Makes the race's components known to scenes and templates by their type names ("GameManager",
// "LevelManager", "BotPlayer", "GameTimer", "ScoreManager", "PlayerManager", "WordCanvas",
// "WordPreviewFitter", "Letter", "LetterItem"). Safe to call more than once.
void RegisterRaceComponents();
