#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "framework/core/singleton.h"
#include "gameplay/word/letter_item.h"

// Something that scales a world-space panel to the screen (the word bar's camera fitter). The word
// bar finds it on its own object; the pile's CameraFitter is the one the game scene uses.
class IPanelFitter {
public:
    virtual ~IPanelFitter() = default;
    // Tweens the panel's scale to the screen's fit in `duration` seconds, never above a non-zero
    // maxSize.
    virtual void Fit(float duration, float maxSize) = 0;
};

// The word bar: one slot per letter of the current word, at most maxLetterCount shown at once, the
// window sliding right as letters are placed. The bar is a flat panel in the world scaled by 0.008,
// so its units are a hundredth of a cube: its +x runs to the screen's left, +y up the screen and +z
// away from the camera (the bar lies turned to face the camera the way a held cube does).
class WordCanvas : public Utilities::Singleton<WordCanvas> {
public:
    // Fit of the bar to the screen when a word's slots are built.
    static constexpr float kFitSeconds = 0.25f;
    static constexpr float kMaxFitScale = 0.008f;

    // Slots for the race's current word; the caption between words hidden; the bar shown.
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
    // Puts the shown slots in a row centred on the bar, in reading order on the screen, and sizes the
    // backing to them.
    void LayoutSlots();

    // fields: "maxLetterCount" (slots shown at once, at least 1), "letterItemPrefab" (address of the
    // slot template), "slotSpacing" (bar units between slot centres), "backingPadding" (bar units
    // the backing reaches past the outer slots)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override { spawnedLetterItems.clear(); }

    IPanelFitter* cameraFitter = nullptr;
    Engine::Ref<Engine::Object> rect;     // the visible bar ("Rect" child when authored)
    Engine::Ref<Engine::Object> content;  // parent of the slots ("Content" under the bar)
    Engine::Ref<Engine::Object> backing;  // the bar's plate behind the slots ("Backing"), if any
    std::string letterItemPrefab;         // empty: bare slots without a look
    std::vector<Engine::Ref<LetterItem>> spawnedLetterItems;
    int maxLetterCount = 6;
    float slotSpacing = 110.0f;
    float backingPadding = 24.0f;
    std::string whichWordText;
    bool whichWordTextVisible = false;

private:
    Engine::Object& MakeSlot(Engine::Object& parent, std::size_t index);
    // The backing's authored depth and height, kept when its width follows the slots.
    glm::vec3 backingScale{0.0f};
};
