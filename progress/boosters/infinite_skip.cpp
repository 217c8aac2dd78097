/*
 * Lets scene data create the swap timer by its name.
 */
#include "progress/boosters/infinite_skip.h"

#include "engine/assets/component_registry.h"

void InfiniteSkip::Register() {
    Engine::ComponentRegistry::Register<InfiniteSkip>("InfiniteSkip");
}
