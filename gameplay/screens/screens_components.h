#pragma once

// Registers the in-game screens' components ("UIStartGame", "UIGame", "UIEndGame", "UIExitGame",
// "UIBoosters", "SkillButton", "RaceScreensLink") so their panels are templates. Safe to call again.
void RegisterScreenComponents();
