/*
 * Turns the addresses from LetterPrefabAddress for 'A' to 'Z' into in-memory templates, each
 * pairing a one-letter string with its JSON tree; a failed load skips its letter, so the list can
 * be shorter than 26 and a position in it does not identify a letter.
 */
#include "gameplay/pile/letter_prefabs.h"

#include <nlohmann/json.hpp>

#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "gameplay/pile/playground_scene.h"

std::vector<LetterTemplate> LoadLetterPrefabs() {
    std::vector<LetterTemplate> letters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string address = LetterPrefabAddress(c);
        Engine::AssetHandle handle = Engine::Prefabs::Load(address);
        const nlohmann::json* tree = handle.Template();
        if (!tree) {
            Engine::Logger::Error("Letter template \"" + address +
                                  "\" could not be loaded: " + handle.Error());
            continue;
        }
        LetterTemplate letter;
        letter.value = std::string(1, c);
        // Taken by value because the handle that gives access to the tree ends with this pass of
        // the loop.
        letter.tree = *tree;
        letters.push_back(std::move(letter));
    }
    return letters;
}
