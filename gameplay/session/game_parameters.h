#pragma once

#include "gameplay/race/level_request.h"

// What a game is started with: the level request, under the name the session flow and the screens
// use for it.
using GameParameters = LevelRequest;
