#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "framework/core/singleton.h"
#include "gameplay/word/letter_item.h"

// The word bar: one slot per letter of the current word, at most maxLetterCount shown at once, the
// window sliding right as letters are placed.
class WordCanvas : public Utilities::Singleton<WordCanvas> {
public:
    // Slots for the level manager's current word; the caption between words hidden; the bar shown.
    void Prepare();
    // Destroys every slot with the cube in it (and forgets those cubes in the level's list).
    void ClearLetters();
    void Show();
    void Hide();
    bool IsShown() const;
    // After placing letter number `placedCount` of a word of `wordLength`: the slot that falls out of
    // the window on the left is hidden, the next empty one shown on the right.
    void SlideWindow(int placedCount, int wordLength);
    // Which slots are shown (for the screens and tests).
    std::vector<bool> VisibleSlots() const;

    // fields: "maxLetterCount" (slots shown at once, at least 1)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override { spawnedLetterItems.clear(); }

    Engine::Ref<Engine::Object> rect;     // the visible bar
    Engine::Ref<Engine::Object> content;  // parent of the slots
    std::vector<Engine::Ref<LetterItem>> spawnedLetterItems;
    int maxLetterCount = 6;
    std::string whichWordText;
    bool whichWordTextVisible = false;
};
