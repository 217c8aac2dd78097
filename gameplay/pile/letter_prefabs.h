#pragma once

#include <vector>

#include "gameplay/word/letter_template.h"

// The level's letter templates read from the authored cubes "Letters/A" to "Letters/Z" (renderer,
// collider, body, Letter and look), in alphabet order. A letter whose template is missing or
// unreadable is left out with an error naming it, so the level manager's lookup reports it as absent.
std::vector<LetterTemplate> LoadLetterPrefabs();
