/*
 * Registers the economy components, then creates them by name through the component registry, as
 * scene data refers to them.
 */
#include <gtest/gtest.h>

#include "engine/assets/component_registry.h"
#include "progress/boosters/infinite_clue.h"
#include "progress/boosters/infinite_skip.h"
#include "progress/catalogue/db.h"
#include "progress/economy/economy_components.h"

namespace {

TEST(EconomyComponents, SceneDataNamesMakeTheirComponents) {
    RegisterEconomyComponents();
    for (const char* name : {"DB", "UsableItemRewardItem", "ChestRewards", "InfiniteClue", "InfiniteSkip"}) {
        EXPECT_NE(Engine::ComponentRegistry::Create(name), nullptr) << name;
    }
    // A non-null result could still be the wrong class, so two names are also checked for their
    // concrete type.
    EXPECT_NE(dynamic_cast<InfiniteSkip*>(Engine::ComponentRegistry::Create("InfiniteSkip").get()), nullptr);
    EXPECT_NE(dynamic_cast<DB*>(Engine::ComponentRegistry::Create("DB").get()), nullptr);
}

}  // namespace
