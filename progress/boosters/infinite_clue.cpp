/*
 * Lets scene data create the clue timer by its name.
 */
#include "progress/boosters/infinite_clue.h"

#include "engine/assets/component_registry.h"

void InfiniteClue::Register() {
    Engine::ComponentRegistry::Register<InfiniteClue>("InfiniteClue");
}
