#pragma once

// The two chests of the main menu.
enum class ChestType { LevelChest = 0, StarChest = 1 };
