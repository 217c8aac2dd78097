#include "gameplay/word/word_canvas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"

#include "gameplay/level/level_manager.h"
#include "gameplay/word/letter.h"

void WordCanvas::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("maxLetterCount"); it != fields.end()) {
        if (it->is_number_integer() && it->get<int>() >= 1) {
            maxLetterCount = it->get<int>();
        } else {
            Engine::Logger::Warning(
                "WordCanvas: field \"maxLetterCount\" needs a whole number of at least 1; kept " +
                std::to_string(maxLetterCount) + ".");
        }
    }
}

void WordCanvas::Awake() {
    // A scene without authored bar objects still gets a working bar.
    if (!rect) {
        rect = &Engine::Object::Create("WordCanvas Rect", &Owner());
    }
    if (!content) {
        content = &Engine::Object::Create("Content", rect.Get());
    }
}

void WordCanvas::Prepare() {
    whichWordTextVisible = false;
    const LevelManager* level = LevelManager::ins();
    const std::string word = level ? level->GetCurrentWord() : std::string();
    Engine::Object* parent = content ? content.Get() : &Owner();
    for (std::size_t i = 0; i < word.size(); ++i) {
        Engine::Object& slot = Engine::Object::Create("LetterItem " + std::to_string(i + 1), parent);
        LetterItem& item = slot.AddComponent<LetterItem>();
        if (level) {
            if (const LetterTemplate* letter = level->FindTemplate(word[i])) {
                item.assignedLetter = letter->value;
            }
        }
        spawnedLetterItems.emplace_back(item);
        if (static_cast<int>(i) + 1 > maxLetterCount) {
            slot.SetActive(false);
        }
    }
    Show();
}

void WordCanvas::ClearLetters() {
    LevelManager* level = LevelManager::ins();
    for (const Engine::Ref<LetterItem>& item : spawnedLetterItems) {
        if (!item) {
            continue;
        }
        if (Letter* inside = item->letterInside.Get(); inside && level) {
            std::erase_if(level->spawnedAllLetters,
                          [inside](const Engine::Ref<Letter>& letter) { return letter.Get() == inside; });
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
    if (placedCount >= wordLength || wordLength <= maxLetterCount || placedCount < maxLetterCount) {
        return;
    }
    const auto slot = [this](int index) -> Engine::Object* {
        if (index < 0 || index >= static_cast<int>(spawnedLetterItems.size())) {
            return nullptr;
        }
        LetterItem* item = spawnedLetterItems[static_cast<std::size_t>(index)].Get();
        return item ? &item->Owner() : nullptr;
    };
    if (Engine::Object* leaving = slot(placedCount - maxLetterCount)) {
        leaving->SetActive(false);
    }
    if (Engine::Object* next = slot(placedCount)) {
        next->SetActive(true);
    }
}

std::vector<bool> WordCanvas::VisibleSlots() const {
    std::vector<bool> visible;
    for (const Engine::Ref<LetterItem>& item : spawnedLetterItems) {
        visible.push_back(item && item->Owner().ActiveSelf());
    }
    return visible;
}
