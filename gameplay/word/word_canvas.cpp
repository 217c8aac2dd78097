/*
 * Builds and arranges the word bar. Awake finds or creates the bar's objects, Prepare adds one
 * slot per letter of the current word and hides those past maxLetterCount, and SlideWindow shifts
 * the shown range as letters are placed. A slot's active state is the only record of what is in
 * the window, so LayoutSlots has to run after each change to it. ClearLetters removes the slots
 * together with their cubes.
 */
#include "gameplay/word/word_canvas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "gameplay/race/race_state.h"
#include "gameplay/session/race_links.h"
#include "gameplay/word/letter.h"
#include "gameplay/word/letter_template.h"

void WordCanvas::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("maxLetterCount"); it != fields.end()) {
        // Only JSON integers pass, so 6.0 is refused as well as 0; a refused value leaves the
        // current one in place.
        if (it->is_number_integer() && it->get<int>() >= 1) {
            maxLetterCount = it->get<int>();
        } else {
            Engine::Logger::Warning(
                "WordCanvas: field \"maxLetterCount\" needs a whole number of at least 1; kept " +
                std::to_string(maxLetterCount) + ".");
        }
    }
    if (auto it = fields.find("letterItemPrefab"); it != fields.end()) {
        if (it->is_string()) {
            letterItemPrefab = it->get<std::string>();
        } else {
            Engine::Logger::Warning(
                "WordCanvas: field \"letterItemPrefab\" needs a template address; ignored.");
        }
    }
    // Shared by both lengths. Zero is accepted, and a negative or non-numeric value leaves the
    // member untouched.
    const auto readLength = [&](const char* key, float& value) {
        if (auto it = fields.find(key); it != fields.end()) {
            if (it->is_number() && it->get<float>() >= 0.0f) {
                value = it->get<float>();
            } else {
                Engine::Logger::Warning(std::string("WordCanvas: field \"") + key +
                                        "\" needs a number of at least 0; ignored.");
            }
        }
    };
    readLength("slotSpacing", slotSpacing);
    readLength("backingPadding", backingPadding);
}

// The bar is settled first because the content and the backing are looked up beneath it.
// References already set are kept.
void WordCanvas::Awake() {
    cameraFitter = Owner().GetComponent<IPanelFitter>();
    // The authored bar is found by name; a scene without one still gets a working bar.
    if (!rect) {
        rect = Owner().FindChild("Rect");
    }
    if (!rect) {
        rect = &Engine::Object::Create("WordCanvas Rect", &Owner());
    }
    if (!content) {
        content = rect->FindChild("Content");
    }
    if (!content) {
        content = &Engine::Object::Create("Content", rect.Get());
    }
    if (!backing) {
        backing = rect->FindChild("Backing");
    }
    if (backing) {
        // Taken once, before any layout, because LayoutSlots overwrites the plate's width and
        // needs the authored height and depth to put back beside it.
        backingScale = backing->localScale;
    }
}

Engine::Object& WordCanvas::MakeSlot(Engine::Object& parent, std::size_t index) {
    const std::string name = "LetterItem " + std::to_string(index + 1);
    Engine::Object* slot = nullptr;
    if (!letterItemPrefab.empty()) {
        slot = Engine::Prefabs::Instantiate(letterItemPrefab, &parent);
        if (!slot) {
            Engine::Logger::Error("WordCanvas: slot template \"" + letterItemPrefab +
                                  "\" could not be built; the slot has no look.");
            // Emptying the address makes the remaining slots bare straight away, so a broken
            // template is tried and logged once rather than for each letter.
            letterItemPrefab.clear();
        }
    }
    if (!slot) {
        slot = &Engine::Object::Create(name, &parent);
    }
    // A slot built from the template carries the template's name until here; index 0 becomes
    // "LetterItem 1" either way.
    slot->name = name;
    return *slot;
}

// Slots are appended to spawnedLetterItems, so those of the previous word must be gone
// (ClearLetters) before this runs; SlideWindow relies on a slot's index being its letter's
// position in the word.
void WordCanvas::Prepare() {
    whichWordTextVisible = false;
    const std::string word = RaceState::Current().CurrentWord();
    Engine::Object* parent = content ? content.Get() : &Owner();
    for (std::size_t i = 0; i < word.size(); ++i) {
        Engine::Object& slot = MakeSlot(*parent, i);
        LetterItem* item = slot.GetComponent<LetterItem>();
        if (!item) {
            item = &slot.AddComponent<LetterItem>();
        }
        // Without a level, or without a template for this character, the slot is still made and
        // its assignedLetter stays as it was, which keeps the indexes in step with the word.
        if (const LetterTemplate* letter =
                RaceLinks::level ? RaceLinks::level->FindTemplate(word[i]) : nullptr) {
            item->assignedLetter = letter->value;
        }
        spawnedLetterItems.emplace_back(*item);
        // With a limit of 6, an 8-letter word starts with slots 0 to 5 shown and 6 and 7 hidden.
        if (static_cast<int>(i) + 1 > maxLetterCount) {
            slot.SetActive(false);
        }
    }
    // Runs after the loop because it counts only active slots, both for centring and for the
    // backing's width.
    LayoutSlots();
    if (cameraFitter) {
        cameraFitter->Fit(kFitSeconds, kMaxFitScale);
    }
    Show();
}

void WordCanvas::ClearLetters() {
    for (const Engine::Ref<LetterItem>& item : spawnedLetterItems) {
        if (!item) {
            continue;
        }
        // The level drops the cube from its list before the slot is destroyed with the cube in it,
        // while the pointer is still good.
        if (const Letter* inside = item->letterInside.Get(); inside && RaceLinks::level) {
            RaceLinks::level->ForgetCube(inside);
        }
        Engine::Destroy(&item->Owner());
    }
    spawnedLetterItems.clear();
}

void WordCanvas::Show() {
    if (rect) {
        rect->SetActive(true);
    }
}

void WordCanvas::Hide() {
    if (rect) {
        rect->SetActive(false);
    }
}

bool WordCanvas::IsShown() const {
    return rect && rect->ActiveSelf();
}

void WordCanvas::SlideWindow(int placedCount, int wordLength) {
    // Nothing moves when the word is complete, when it fits the window whole, or while the first
    // window is still being filled.
    if (placedCount >= wordLength || wordLength <= maxLetterCount || placedCount < maxLetterCount) {
        return;
    }
    // Gives null for an index outside the list and for a slot that has been destroyed, so the
    // callers below just skip it.
    const auto slot = [this](int index) -> Engine::Object* {
        if (index < 0 || index >= static_cast<int>(spawnedLetterItems.size())) {
            return nullptr;
        }
        LetterItem* item = spawnedLetterItems[static_cast<std::size_t>(index)].Get();
        return item ? &item->Owner() : nullptr;
    };
    // With a limit of 6 and 8 letters, the 6th placement hides slot 0 and shows slot 6, the 7th
    // hides 1 and shows 7, and the 8th returns above.
    if (Engine::Object* leaving = slot(placedCount - maxLetterCount)) {
        leaving->SetActive(false);
    }
    if (Engine::Object* next = slot(placedCount)) {
        next->SetActive(true);
    }
    LayoutSlots();
}

void WordCanvas::LayoutSlots() {
    std::vector<Engine::Object*> shown;
    for (const Engine::Ref<LetterItem>& item : spawnedLetterItems) {
        if (item && item->Owner().ActiveSelf()) {
            shown.push_back(&item->Owner());
        }
    }
    // The bar's +x is the screen's left, so the first shown slot gets the largest x.
    const float middle = (static_cast<float>(shown.size()) - 1.0f) / 2.0f;
    // Six slots at spacing 110 give a middle of 2.5 and x from 275 down to -275; a single slot
    // sits at 0.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->localPosition = glm::vec3((middle - static_cast<float>(i)) * slotSpacing, 0.0f, 0.0f);
    }
    // Six slots at 110 with padding 24 make a width of 708. With no slot shown the plate keeps its
    // last size.
    if (Engine::Object* plate = backing.Get(); plate && !shown.empty()) {
        glm::vec3 scale = backingScale;
        scale.x = static_cast<float>(shown.size()) * slotSpacing + 2.0f * backingPadding;
        plate->localScale = scale;
    }
}

// A destroyed slot still yields an entry, false, so positions in the result match positions in
// spawnedLetterItems.
std::vector<bool> WordCanvas::VisibleSlots() const {
    std::vector<bool> visible;
    for (const Engine::Ref<LetterItem>& item : spawnedLetterItems) {
        visible.push_back(item && item->Owner().ActiveSelf());
    }
    return visible;
}
