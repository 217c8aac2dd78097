#pragma once

// Registers every component the game scene's data names (engine controls, physics, drawing, the
// framework's panels, sounds and scene helpers, the pile, the race, its screens and the scene glue)
// and the scene "Game" itself, read from assets/Scenes/Game.json. Safe to call more than once.
void RegisterGameSceneComponents();
