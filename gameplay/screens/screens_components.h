#pragma once

// Registers the in-game screens' components ("UIStartGame", "UIGame", "UIEndGame", "UIExitGame",
// "UIBoosters", "SkillButton") so their panels are templates. Safe to call again.
void RegisterScreenComponents();
