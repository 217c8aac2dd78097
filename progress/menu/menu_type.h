#pragma once

// The tabs of the menu's bottom bar, in their order on screen.
enum class MenuType { Market = 0, Leaderboard = 1, Main = 2, Social = 3, Profile = 4 };
