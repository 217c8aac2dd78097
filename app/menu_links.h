#pragma once

#include <string>

#include "progress/chests/chest_reward.h"
#include "progress/chests/chest_type.h"

// Connects the menu scene to the layers above it: the race's booster selection opens from the home
// screen's play button, and the tabs that wait for the social client ask its session.
namespace MenuLinks {

void Register();

// The line a claimed chest reports on stderr: chest: {"chest":"StarChest","coins":88,"tokens":{"Radar":1}}
std::string ChestLine(ChestType type, const ChestReward& reward);
// Reports each claimed chest of this run on stderr.
void ReportChests();

}  // namespace MenuLinks
